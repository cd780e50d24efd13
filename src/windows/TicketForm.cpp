// SPDX-License-Identifier: MIT
#include "windows/TicketForm.h"

#include "context/modKestrowMsg.h"
#include "data/Conversions.h"
#include "platform/core/Clock.h"
#include "platform/core/MessageBox.h"
#include "platform/gui/Accessible.h"
#include "platform/gui/DateBox.h"
#include "play/CheckReport.h"
#include "play/CheckSetup.h"
#include "play/DateForm.h"
#include "windows/CheckPanel.h"
#include "windows/TicketListModel.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

namespace {
// Lets the player enter or change a lottery ticket and turns the controls into a Ticket. Tips come
// from the text field, the keypad, the Favorites or the "6 From 49" window, and all are added to
// the list through appendTips, which keeps the limit. The text field is the one source for the tip
// being typed: the keys rewrite its text, and its change signal sets the bold keys. showTicket
// fills the controls from a ticket, clear does so with a new one, and ticket reads them back,
// checks them and returns nothing when a check fails.
QLabel* label(QWidget* parent, const char* caption, QWidget* buddy)
{
    auto* l = new QLabel(TicketForm::tr(caption), parent);
    l->setBuddy(buddy);
    return l;
}

// The numbers of 1 to 49 in a typed text, each once, in their order; anything else left out.
QList<int> keyNumbers(const QString& text)
{
    QList<int> numbers;
    // Blanks, commas and semicolons separate, in any run: "7, 3;7 x 50" gives 7 and 3. The second
    // 7 is a repeat, x is no number and 50 is out of range.
    for (const QString& part :
         text.split(QRegularExpression(QStringLiteral("[\\s,;]+")), Qt::SkipEmptyParts)) {
        bool ok = false;
        const int n = part.toInt(&ok);
        if (ok && n >= 1 && n <= Keypad::Keys && !numbers.contains(n))
            numbers << n;
    }
    return numbers;
}

} // namespace

TicketForm::TicketForm(WindowEnv env, QWidget* parent) : QGroupBox(tr("Ticket"), parent), m_env(env)
{
    setObjectName(QStringLiteral("fraTicketForm"));
    QWidget* form = this;
    // Kept as a member because addButtonRow appends to it: a button row lands below whatever the
    // layout holds at the time of the call.
    m_layout = new QVBoxLayout(this);
    QVBoxLayout* layout = m_layout;

    m_txtTip = new QLineEdit(form);
    m_txtTip->setObjectName(QStringLiteral("txtTicketTip"));
    m_txtTip->setToolTip(tr("6 to 26 different numbers from 1 to 49, separated by blanks"));
    // The signal also comes when the program sets or clears the text, so toggle, addTip and
    // showTicket need not update the keypad themselves. The keypad is built further down, so the
    // text must stay untouched until then.
    connect(m_txtTip, &QLineEdit::textChanged, this, &TicketForm::typedTipEdited);
    connect(m_txtTip, &QLineEdit::returnPressed, this, &TicketForm::addTip);
    auto* tipRow = new QHBoxLayout;
    tipRow->addWidget(label(form, QT_TR_NOOP("Tip (&1 to 49)"), m_txtTip));
    tipRow->addWidget(m_txtTip, 1);
    layout->addLayout(tipRow);

    m_lstTips = new QListWidget(form);
    m_lstTips->setObjectName(QStringLiteral("lstTicketTips"));
    m_lstTips->setAccessibleName(tr("The ticket's tips"));
    QWidget* keys = buildKeypad(form);
    // The list is made as high as the keypad beside it, which therefore has to be built first.
    m_lstTips->setFixedHeight(keys->sizeHint().height());
    // Room for seven two-digit numbers, the frame and a scroll bar. A longer tip does not widen
    // the form.
    m_lstTips->setMaximumWidth(
        m_lstTips->fontMetrics().horizontalAdvance(QStringLiteral("00 00 00 00 00 00 00")) +
        m_lstTips->frameWidth() * 2 + style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    auto* tipsRow = new QHBoxLayout;
    tipsRow->addWidget(keys);
    tipsRow->addWidget(m_lstTips, 1);
    layout->addLayout(tipsRow);

    // The captions are only marked for translation here; addButtonRow translates them.
    addButtonRow({{"cmdAddTicketTip", QT_TR_NOOP("&Add Tip"), [this] { addTip(); }},
                  {"cmdRemoveTicketTip", QT_TR_NOOP("Re&move Tip"), [this] { removeTip(); }},
                  {"cmdFavoriteTips", QT_TR_NOOP("Fa&vorites"), [this] { addFavoriteTips(); }},
                  {"cmdLottoTip", QT_TR_NOOP("\"&6 From 49\""), [this] { addLottoTip(); }}});
    // Found by the name given in the row above. The pointer is used at once, so a renamed button
    // has to be renamed here and in tabStops too.
    findChild<QPushButton*>(QStringLiteral("cmdFavoriteTips"))
        ->setToolTip(tr("Adds the Favorites rows that hold six numbers"));
    findChild<QPushButton*>(QStringLiteral("cmdLottoTip"))
        ->setToolTip(tr("Adds the tip shown in the \"6 From 49\" window"));

    m_spnSuperzahl = new QSpinBox(form);
    m_spnSuperzahl->setObjectName(QStringLiteral("spnTicketSuperzahl"));
    // -1 shows as blank: not entered.
    m_spnSuperzahl->setRange(-1, 9);
    // A spin box shows this text at its minimum, here -1. It is a blank because an empty text
    // would switch the feature off and show -1.
    m_spnSuperzahl->setSpecialValueText(QStringLiteral(" "));
    Accessible::markEmptySpin(m_spnSuperzahl);
    m_spnSuperzahl->setToolTip(tr("The Superzahl of the ticket, 0 to 9"));
    m_cboDays = new QComboBox(form);
    m_cboDays->setObjectName(QStringLiteral("cboTicketDays"));
    // Each entry carries its Days value as data, so that the code finds and reads days by value,
    // whatever the order or wording.
    for (const Ticket::Days d : {Ticket::Days::Saturday, Ticket::Days::Wednesday, Ticket::Days::Both})
        m_cboDays->addItem(TicketListModel::daysText(d), static_cast<int>(d));
    m_dtpFirst = new DateBox(form);
    m_dtpFirst->setObjectName(QStringLiteral("dtpTicketFirst"));
    m_dtpFirst->setCalendarPopup(true);
    m_dtpFirst->setDisplayFormat(DateForm::pattern(m_env.ctx.state));
    // A draw day that does not fit the first date moves it to the next day the ticket plays.
    connect(m_cboDays, &QComboBox::activated, this, [this] {
        // A scratch ticket, needed only to ask playsOn about the chosen days. The activated signal
        // comes from the user's choice alone, so showTicket can select the days without moving a
        // stored first date.
        Ticket t;
        t.days = static_cast<Ticket::Days>(m_cboDays->currentData().toInt());
        QDate d = m_dtpFirst->date();
        // Moves forward only, and not at all when the date already fits: with Wednesday chosen, a
        // Saturday becomes the Wednesday four days later.
        while (!t.playsOn(d))
            d = d.addDays(1);
        m_dtpFirst->setDate(d);
    });
    m_spnWeeks = new QSpinBox(form);
    m_spnWeeks->setObjectName(QStringLiteral("spnTicketWeeks"));
    // Starts at 0 because the special text replaces the minimum: 0 weeks is what reads as open.
    m_spnWeeks->setRange(0, Ticket::MaxWeeks);
    m_spnWeeks->setSpecialValueText(QStringLiteral("open"));
    m_spnWeeks->setToolTip(tr("1 to 52 weeks, or open until you end the ticket"));
    m_txtStake = new QLineEdit(form);
    m_txtStake->setObjectName(QStringLiteral("txtTicketStake"));
    m_txtStake->setToolTip(tr("The stake per row"));
    m_txtStake->setMaximumWidth(m_txtStake->fontMetrics().horizontalAdvance(QStringLiteral("0,000.00")) + 16);

    auto* fields = new QFormLayout;
    fields->addRow(label(form, QT_TR_NOOP("Super&zahl"), m_spnSuperzahl), m_spnSuperzahl);
    fields->addRow(label(form, QT_TR_NOOP("Dra&w days"), m_cboDays), m_cboDays);
    fields->addRow(label(form, QT_TR_NOOP("Fir&st draw"), m_dtpFirst), m_dtpFirst);
    fields->addRow(label(form, QT_TR_NOOP("Weeks (&0 = open)"), m_spnWeeks), m_spnWeeks);
    fields->addRow(label(form, QT_TR_NOOP("Stake &per row"), m_txtStake), m_txtStake);
    fields->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    layout->addLayout(fields);
}

QWidget* TicketForm::buildKeypad(QWidget* parent)
{
    auto* keys = new QWidget(parent);
    keys->setObjectName(QStringLiteral("fraTicketKeys"));
    Accessible::markGroup(keys, tr("Numbers of the tip"));
    auto* grid = new QGridLayout(keys);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(1);
    // Small keys, as on the check page: the page shares the window with the draw list.
    const QFontMetrics metrics = fontMetrics();
    const QSize size(metrics.horizontalAdvance(QStringLiteral("49")) + 10, metrics.height() + 4);
    QList<QWidget*> widgets;
    for (qint16 n = 1; n <= Keypad::Keys; ++n) {
        auto* key = new QPushButton(QString::number(n), keys);
        key->setObjectName(QStringLiteral("cmdTicketKey_%1").arg(n));
        // Reached by Tab but not focused by a click, so the cursor stays in the text field while
        // numbers are clicked.
        key->setFocusPolicy(Qt::TabFocus);
        key->setFixedSize(size);
        // The number is captured by value; a reference to the loop variable would be dead by the
        // time of the click.
        connect(key, &QPushButton::clicked, this, [this, n] { toggle(n); });
        grid->addWidget(key, (n - 1) / 7, (n - 1) % 7);
        widgets << key;
    }
    // Handed over in the order 1 to 49, since the calls with a key number count on that order.
    m_keypad.setKeys(widgets);
    return keys;
}

QList<QPushButton*> TicketForm::addButtonRow(const QList<FormButton>& buttons)
{
    // Rows of at most three buttons, so that the form stays narrow.
    auto* rows = new QGridLayout;
    QList<QPushButton*> made;
    for (const FormButton& b : buttons) {
        auto* button = new QPushButton(tr(b.caption), this);
        button->setObjectName(QString::fromLatin1(b.name));
        connect(button, &QPushButton::clicked, this, b.click);
        // The buttons made so far give the place: the fourth finds three made and goes to row 1,
        // column 0.
        rows->addWidget(button, static_cast<int>(made.size()) / 3, static_cast<int>(made.size()) % 3);
        made << button;
    }
    m_layout->addLayout(rows);
    return made;
}

QList<QWidget*> TicketForm::tabStops() const
{
    QList<QWidget*> order{m_txtTip};
    for (qint16 k = 1; k <= Keypad::Keys; ++k)
        order << m_keypad.widget(k);
    // These are local to the constructor and not kept as members, or are looked up alike, by
    // object name. A name that matches no child would put a null pointer in the order.
    for (const char* name :
         {"lstTicketTips", "cmdAddTicketTip", "cmdRemoveTicketTip", "cmdFavoriteTips", "cmdLottoTip"})
        order << findChild<QWidget*>(QString::fromLatin1(name));
    order << QList<QWidget*>{m_spnSuperzahl, m_cboDays, m_dtpFirst, m_spnWeeks, m_txtStake};
    return order;
}

int TicketForm::say(const QString& name, const QString& text, int style)
{
    return modKestrowMsg::msgCheck(m_env.ctx, name, text, style);
}

void TicketForm::showTicket(const Ticket& t)
{
    m_lstTips->clear();
    for (const NumberSet tip : t.tips)
        m_lstTips->addItem(TipChecker::text(tip));
    // Text left here would count as one more tip, because ticket adds what is still typed.
    m_txtTip->clear();
    m_spnSuperzahl->setValue(t.superzahl);
    m_cboDays->setCurrentIndex(m_cboDays->findData(static_cast<int>(t.days)));
    m_dtpFirst->setDate(t.first);
    m_spnWeeks->setValue(t.weeks);
    // Written with the same locale that ticket uses to read the amount back.
    m_txtStake->setText(CheckReport::amount(t.stakeCents, m_env.ctx.state.locale));
}

void TicketForm::clear()
{
    Ticket t;
    // Without a stored Superzahl the field gets -1 and shows blank.
    t.superzahl = CheckSetup::storedSuperzahl(m_env.ctx.svc.settings, m_env.ctx.reporter).value_or(-1);
    t.first = m_env.ctx.svc.clock.today();
    // Today itself is kept when the ticket plays today, else the next day it plays is taken.
    while (!t.playsOn(t.first))
        t.first = t.first.addDays(1);
    t.weeks = 1;
    t.stakeCents = CheckSetup::stakeCents(m_env.ctx.svc.settings, m_env.ctx.reporter);
    showTicket(t);
}

void TicketForm::typedTipEdited()
{
    // Each typed number from 1 to 49 is bold on the keypad, whatever else the text holds.
    const QList<int> typed = keyNumbers(m_txtTip->text());
    // Sets every key, not just the typed ones, so that a number deleted from the text loses its
    // bold.
    for (qint16 k = 1; k <= Keypad::Keys; ++k)
        m_keypad.setFontBold(k, typed.contains(k));
}

void TicketForm::toggle(qint16 number)
{
    // The text is read and then written anew, so a click also sorts it and drops what is not a
    // number from 1 to 49: "7 x 3" and key 12 leave 3, 7 and 12. At MaxNumbers a further number is
    // ignored, while one already there can still be taken out.
    QList<int> numbers = keyNumbers(m_txtTip->text());
    if (numbers.contains(number))
        numbers.removeAll(number);
    else if (numbers.size() < TipChecker::MaxNumbers)
        numbers << number;
    std::sort(numbers.begin(), numbers.end());
    m_txtTip->setText(TipChecker::text(TipChecker::setOf(numbers)));
}

bool TicketForm::appendTips(const QList<NumberSet>& tips)
{
    // All or none: with room for two, three tips add nothing and the list stays as it was.
    const int room = Ticket::MaxTips - m_lstTips->count();
    if (tips.size() > room) {
        say(QStringLiteral("msgTooManyTips"),
            tr("A ticket holds at most %1 tips; this one has room for %2 more.")
                .arg(Ticket::MaxTips)
                .arg(room),
            MsgBox::OKOnly | MsgBox::Exclamation);
        return false;
    }
    for (const NumberSet tip : tips)
        m_lstTips->addItem(TipChecker::text(tip));
    return true;
}

void TicketForm::addTip()
{
    // The text is cleared only once the tip is in the list; a refused one stays in the field to be
    // corrected.
    if (const std::optional<NumberSet> tip = CheckPanel::typedTip(m_env.ctx, m_txtTip);
        tip && appendTips({*tip}))
        m_txtTip->clear();
}

void TicketForm::removeTip()
{
    // Deleting an item also takes it out of its list. With no current item the pointer is null and
    // nothing happens.
    delete m_lstTips->currentItem();
}

void TicketForm::addFavoriteTips()
{
    QList<NumberSet> tips;
    for (const CheckTip& tip : CheckSetup::favoriteTips(m_env.data.FavoriteRows))
        tips << tip.numbers;
    if (tips.isEmpty()) {
        say(QStringLiteral("msgNoFavoriteTips"), tr("No Favorites row holds six numbers."),
            MsgBox::OKOnly | MsgBox::Information);
        return;
    }
    // The result is not needed, as appendTips has already told the player when there was no room.
    appendTips(tips);
}

void TicketForm::addLottoTip()
{
    const std::optional<NumberSet> tip = CheckPanel::lottoTip(m_env.host);
    if (!tip) {
        say(QStringLiteral("msgNoLottoTip"), tr("The \"6 From 49\" window must be open with a tip drawn."),
            MsgBox::OKOnly | MsgBox::Information);
        return;
    }
    appendTips({*tip});
}

std::optional<Ticket> TicketForm::ticket()
{
    // A tip typed and not yet added is part of the ticket.
    if (!m_txtTip->text().trimmed().isEmpty()) {
        // addTip returns nothing, so an unchanged count is the sign that the tip was refused. An
        // accepted one stays in the list even if a later check fails.
        const int before = m_lstTips->count();
        addTip();
        if (m_lstTips->count() == before)
            return std::nullopt;
    }
    const std::optional<int> superzahl = CheckPanel::enteredSuperzahl(m_env.ctx, m_spnSuperzahl);
    if (!superzahl)
        return std::nullopt;
    const std::optional<qint64> stake = Conversions::TypedCents(m_txtStake->text(), m_env.ctx.state.locale);
    // A stake of zero is accepted; an unreadable or negative one is not.
    if (!stake || *stake < 0) {
        modKestrowMsg::msgEnterNumeric(m_env.ctx);
        m_txtStake->setFocus();
        return std::nullopt;
    }
    Ticket t;
    for (int i = 0; i < m_lstTips->count(); ++i) {
        QList<int> numbers;
        QString why;
        // The list's texts are the form's only store of the tips, so what TipChecker::text writes
        // must stay readable to parseTip.
        if (TipChecker::parseTip(m_lstTips->item(i)->text(), numbers, why))
            t.tips << TipChecker::setOf(numbers);
    }
    t.superzahl = *superzahl;
    t.days = static_cast<Ticket::Days>(m_cboDays->currentData().toInt());
    t.first = m_dtpFirst->date();
    t.weeks = m_spnWeeks->value();
    t.stakeCents = *stake;
    // Comes last because it judges the ticket as a whole; an empty reason means it is accepted.
    if (const QString why = Tickets::whyNot(t); !why.isEmpty()) {
        say(QStringLiteral("msgBadTicket"), why, MsgBox::OKOnly | MsgBox::Exclamation);
        return std::nullopt;
    }
    return t;
}
