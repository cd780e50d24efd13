// SPDX-License-Identifier: MIT
#include "windows/frmBankroll.h"

#include "context/modKestrowMsg.h"
#include "data/Conversions.h"
#include "diagnostics/Procedure.h"
#include "platform/core/Clock.h"
#include "platform/core/Shell.h"
#include "platform/core/Units.h"
#include "platform/gui/Accessible.h"
#include "windows/Look.h"
#include "windows/WindowServices.h"

#include <QEvent>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace {
constexpr int InsideWidth = 6135;
constexpr int InsideHeight = 3105;

QLabel* arialLabel(QWidget* parent, const QString& name, const QString& text, const QRect& geometry)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(geometry);
    label->setFont(Look::designFont(9));
    // Read without the caption's trailing blanks ("Winnings  ").
    if (text.trimmed() != text)
        label->setAccessibleName(text.trimmed());
    return label;
}
} // namespace

const QStringList frmBankroll::Calculators{
    QStringLiteral("gnome-calculator"), QStringLiteral("kcalc"),     QStringLiteral("galculator"),
    QStringLiteral("qalculate-gtk"),    QStringLiteral("mate-calc"), QStringLiteral("xcalc")};

frmBankroll::frmBankroll(WindowEnv env, QWidget* parent) : ChildWindow(WindowKind::Bankroll, env, parent)
{
    setObjectName(QStringLiteral("frmBankroll"));
    buildControls();
    buildMenus({});
    setWindowTitle(m_env.ctx.state.AppTitle + tr(" - Bankroll"));
    SetFormProperties();
    // Built as designed, then drawn as large as the desktop's font asks.
    Look::followDesktopFont(this);
}

void frmBankroll::buildControls()
{
    auto* frame = new QGroupBox(tr("Bankroll"), this);
    frame->setObjectName(QStringLiteral("fraBankroll"));
    frame->setGeometry(Twips::rect(120, 120, 5895, 2355));
    const struct
    {
        int index;
        const char* label;
        const char* tip;
        int left, top;
    } boxes[] = {{0, QT_TR_NOOP("Date Started"), QT_TR_NOOP("Date Started"), 120, 240},
                 {2, QT_TR_NOOP("Total Amount of Bets"), QT_TR_NOOP("Total Amount Played"), 3000, 240},
                 {1, QT_TR_NOOP("Winnings  "), QT_TR_NOOP("Total amount won"), 120, 960},
                 {3, QT_TR_NOOP("Largest Win"), QT_TR_NOOP("Largest win to date"), 3000, 960}};
    QWidget* previous = nullptr;
    for (const auto& box : boxes) {
        QLabel* caption = arialLabel(frame, QStringLiteral("lblWin_%1").arg(box.index), tr(box.label),
                                     Twips::rect(box.left, box.top, 2655, 255));
        auto* edit = new QLineEdit(frame);
        // The caption above names the box for a screen reader.
        caption->setBuddy(edit);
        edit->setAccessibleName(tr(box.label).trimmed());
        edit->setObjectName(QStringLiteral("txtWin_%1").arg(box.index));
        edit->setToolTip(tr(box.tip));
        edit->setGeometry(Twips::rect(box.left, box.top + 255, 2655, 345));
        edit->installEventFilter(this);
        m_txtWin[static_cast<std::size_t>(box.index)] = edit;
        if (previous)
            setTabOrder(previous, edit);
        previous = edit;
    }
    arialLabel(frame, QStringLiteral("lblBalanceCaption"), tr("Balance"), Twips::rect(120, 1800, 1200, 345));
    // As wide as the frame allows: a balance of billions still shows whole.
    m_lblBalance =
        arialLabel(frame, QStringLiteral("lblBalance"), QString(), Twips::rect(1320, 1800, 4455, 345));
    m_lblBalance->setFont(Look::designFont(10, true));
    m_lblBalance->setAccessibleName(tr("Balance"));

    auto* cmdCancel =
        addButton(this, QStringLiteral("cmdCancel"), tr("Close"), Twips::rect(120, 2610, 1215, 375));
    connect(cmdCancel, &QPushButton::clicked, this, &ChildWindow::closeWindow);
    m_cmdCalc =
        addButton(this, QStringLiteral("cmdCalc"), tr("Calculator"), Twips::rect(4800, 2610, 1215, 375));
    connect(m_cmdCalc, &QPushButton::clicked, this, &frmBankroll::cmdCalc_Click);
    setTabOrder(previous, cmdCancel);
    setTabOrder(cmdCancel, m_cmdCalc);
    setFixedSize(Twips::size(InsideWidth, InsideHeight));
}

QString frmBankroll::today() const
{
    return Conversions::FormatPattern(m_env.ctx.svc.clock.now(), m_env.ctx.state.ShortDateFormat,
                                      m_env.ctx.state.locale);
}

void frmBankroll::SetFormProperties()
{
    Procedure p(QStringLiteral("frmBankroll.SetFormProperties"), m_env.ctx.reporter);
    const BankrollRecord& totals = m_env.data.BankrollTotals;
    const QLocale& locale = m_env.ctx.state.locale;
    // The calculator is the desktop's own, found on the search path.
    p.step([&] { m_calculatorPath = m_env.ctx.svc.shell.findProgram(Calculators); });
    p.step([&] { m_cmdCalc->setVisible(!m_calculatorPath.isEmpty()); });
    // The window stores what it shows: the amounts to the cent and the balance made of them. A box the
    // player typed into stores what it shows when it is left; closing the window stores every box.
    p.step([&] {
        m_txtWin[0]->setText(totals.Date);
        m_txtWin[2]->setText(Conversions::FormatAmount(totals.Loss, locale));
        m_txtWin[1]->setText(Conversions::FormatAmount(totals.Win, locale));
        m_txtWin[3]->setText(Conversions::FormatAmount(totals.Large, locale));
    });
    if (!p.aborted())
        storeShownAmounts(p);
    if (!p.aborted())
        p.step([&] { showBalance(); });
}

void frmBankroll::txtWin_GotFocus(qint16 index)
{
    WindowServices::SelectAllText();
    QLineEdit* box = m_txtWin[static_cast<std::size_t>(index)];
    if (index == 0 && box->text().isEmpty()) {
        box->setText(today());
        box->selectAll();
    }
}

void frmBankroll::txtWin_LostFocus(qint16 index)
{
    if (!closingDown())
        storeBox(index, true);
}

void frmBankroll::unload()
{
    // The window stores what it shows when it closes; opening it changed nothing.
    storePendingEdits();
}

void frmBankroll::storePendingEdits()
{
    storeBox(0, false);
    Procedure p(QStringLiteral("frmBankroll.txtWin_LostFocus"), SilentReporter::instance());
    storeShownAmounts(p);
}

// The amounts as the boxes show them, together, and the balance made of them once. An empty box, one
// left unreadable, or an amount beyond cents stays as it is; where no balance can be made (error 6),
// nothing is stored.
void frmBankroll::storeShownAmounts(Procedure& p)
{
    BankrollRecord& totals = m_env.data.BankrollTotals;
    BankrollRecord after = totals;
    for (qint16 i = 1; i < 4; ++i) {
        const std::optional<qint64> shown = Conversions::TypedCents(
            m_txtWin[static_cast<std::size_t>(i)]->text(), m_env.ctx.state.locale, Conversions::TypedForm::AnyNumber);
        Money::Amount& value = i == 1 ? after.Win : i == 2 ? after.Loss : after.Large;
        if (shown)
            value = Money::Amount(*shown);
    }
    p.step([&] {
        after.updateBalance();
        totals = after;
    });
}

// A box's entry into the bankroll. With tell, an entry that is not valid is answered with its message
// and the box is put right; without, it is only left out. An amount box the player did not type into
// waits for the window to close (storePendingEdits).
void frmBankroll::storeBox(qint16 index, bool tell)
{
    Procedure p(QStringLiteral("frmBankroll.txtWin_LostFocus"),
                tell ? static_cast<ErrorReporter&>(m_env.ctx.reporter) : SilentReporter::instance());
    QLineEdit* box = m_txtWin[static_cast<std::size_t>(index)];
    if (box->text().isEmpty())
        return;
    BankrollRecord& totals = m_env.data.BankrollTotals;
    const QLocale& locale = m_env.ctx.state.locale;
    if (index == 0) {
        // The start date as stored stands as it is, in whatever form the file holds it; only a date
        // the player typed is checked, and kept so it reaches the data file.
        if (box->text() != totals.Date) {
            const bool valid = Conversions::IsDate(box->text(), locale, m_env.ctx.state.ShortDateFormat,
                                                   m_env.ctx.svc.clock.now().date().year());
            if (!valid && !tell)
                return;
            p.step([&] {
                if (!valid) {
                    modKestrowMsg::msgEnterDate(m_env.ctx);
                    box->setText(today());
                }
                totals.Date = box->text();
            });
        }
    } else {
        if (!box->isModified())
            return;
        bool tooLarge = false;
        const std::optional<qint64> typed =
            Conversions::TypedCents(box->text(), locale, Conversions::TypedForm::AnyNumber, &tooLarge);
        if (!typed && !tooLarge) {
            if (tell) {
                modKestrowMsg::msgEnterNumeric(m_env.ctx);
                box->clear();
                QTimer::singleShot(0, box, [box] { box->setFocus(Qt::OtherFocusReason); });
            }
            return;
        }
        Money::Amount& stored = index == 1 ? totals.Win : index == 2 ? totals.Loss : totals.Large;
        bool taken = false;
        p.step([&] {
            // An amount beyond 64-bit cents, or a balance that does not fit, keeps the amounts and the
            // balance as they were (error 6).
            if (!typed)
                throw RuntimeError(Err::Overflow);
            BankrollRecord after = totals;
            Money::Amount& value = index == 1 ? after.Win : index == 2 ? after.Loss : after.Large;
            value = Money::Amount(*typed);
            after.updateBalance();
            totals = after;
            taken = true;
        });
        // The box shows what is stored: the amount taken, or the one kept when it was not.
        if (tell)
            box->setText(taken ? Conversions::FormatCents(*typed, locale) : Conversions::FormatAmount(stored, locale));
        if (!taken)
            box->setModified(false);
    }
    if (!p.aborted())
        p.step([&] { showBalance(); });
}

void frmBankroll::showBalance()
{
    // Only Win minus Loss is ever shown; where it cannot be made, nothing.
    const std::optional<Money::Amount> made = m_env.data.BankrollTotals.balanceAmount();
    const Money::Amount balance = made.value_or(Money::Amount());
    Accessible::showValue(m_lblBalance, made ? Conversions::FormatAmount(balance, m_env.ctx.state.locale) : QString());
    QPalette palette = m_lblBalance->palette();
    palette.setColor(
        QPalette::WindowText,
        Look::readable(!balance.negative() ? QColor(0, 0, 255) : QColor(255, 0, 0), m_lblBalance->parentWidget()));
    m_lblBalance->setPalette(palette);
}

void frmBankroll::cmdCalc_Click()
{
    // A calculator that does not start is passed over.
    Procedure p(QStringLiteral("frmBankroll.cmdCalc_Click"), SilentReporter::instance());
    p.step([&] { m_env.ctx.svc.shell.startDetached(m_calculatorPath); });
}

bool frmBankroll::eventFilter(QObject* watched, QEvent* event)
{
    for (qint16 i = 0; i < 4; ++i) {
        if (watched != m_txtWin[static_cast<std::size_t>(i)])
            continue;
        if (event->type() == QEvent::FocusIn) {
            QTimer::singleShot(0, this, [this, i] { txtWin_GotFocus(i); });
        } else if (event->type() == QEvent::FocusOut) {
            // A box or menu taking the focus for a moment is not the player leaving the box.
            const auto reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
                txtWin_LostFocus(i);
        }
    }
    return ChildWindow::eventFilter(watched, event);
}
