#include "windows/frmDraws.h"

#include "data/Conversions.h"
#include "data/DrawCsv.h"
#include "data/DrawStore.h"
#include "diagnostics/Procedure.h"
#include "platform/Clock.h"
#include "platform/FileDialogs.h"
#include "windows/CheckPanel.h"
#include "windows/DrawFrequencyPage.h"
#include "windows/DrawListModel.h"

#include <QAction>
#include <QDateEdit>
#include <QFileInfo>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {
constexpr int ListedNotes = 15;

// "line 3: why" for the first few notes, and how many more there are.
QStringList listed(const QList<DrawCsvNote>& notes, const QString& kind)
{
    QStringList out;
    for (qsizetype i = 0; i < notes.size() && i < ListedNotes; ++i)
        out << QStringLiteral("line %1: %2%3").arg(notes[i].line).arg(kind, notes[i].reason);
    if (notes.size() > ListedNotes)
        out << QStringLiteral("... and %1 more").arg(notes.size() - ListedNotes);
    return out;
}
} // namespace

frmDraws::frmDraws(WindowEnv env, QWidget* parent)
    : ChildWindow(WindowKind::Draws, env, parent), m_store(env.host.drawStore())
{
    setObjectName(QStringLiteral("frmDraws"));
    buildControls();
    buildOwnMenus();
    // Load
    setWindowTitle(m_env.ctx.state.AppTitle + QStringLiteral(" - Draws"));
    cmdNew_Click();
    loadDraws();
}

void frmDraws::buildControls()
{
    const QLocale& locale = m_env.ctx.state.locale;
    m_model = new DrawListModel(locale, this);
    m_grdDraws = new QTableView(this);
    m_grdDraws->setObjectName(QStringLiteral("grdDraws"));
    m_grdDraws->setModel(m_model);
    m_grdDraws->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grdDraws->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grdDraws->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grdDraws->setAlternatingRowColors(true);
    m_grdDraws->setWordWrap(false);
    // Fixed sizes: nothing measures the rows, so thousands of draws load and scroll at once.
    const QFontMetrics metrics = m_grdDraws->fontMetrics();
    m_grdDraws->verticalHeader()->hide();
    m_grdDraws->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_grdDraws->verticalHeader()->setDefaultSectionSize(metrics.height() + 6);
    QHeaderView* columns = m_grdDraws->horizontalHeader();
    columns->setSectionResizeMode(QHeaderView::Fixed);
    columns->setHighlightSections(false);
    const int numberWidth = metrics.horizontalAdvance(QStringLiteral("49")) + 14;
    const QString widestDate = locale.toString(QDate(2088, 12, 28), DrawCsv::shortDateFormat(locale));
    columns->resizeSection(DrawListModel::DateColumn, metrics.horizontalAdvance(widestDate) + 16);
    for (int c = DrawListModel::FirstNumberColumn; c <= DrawListModel::SuperzahlColumn; ++c)
        columns->resizeSection(c, numberWidth);
    m_grdDraws->setMinimumWidth(columns->length() + m_grdDraws->frameWidth() * 2 +
                                style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    connect(m_grdDraws->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &frmDraws::selectionChanged);

    m_lblEmpty = new QLabel(this);
    m_lblEmpty->setObjectName(QStringLiteral("lblEmpty"));
    m_lblEmpty->setWordWrap(true);
    m_lblEmpty->hide();

    auto* listPage = new QWidget(this);
    auto* listColumn = new QVBoxLayout;
    listColumn->addWidget(m_lblEmpty);
    listColumn->addWidget(m_grdDraws, 1);
    auto* listLayout = new QHBoxLayout(listPage);
    listLayout->setContentsMargins(6, 6, 6, 6);
    listLayout->addLayout(listColumn, 1);
    listLayout->addWidget(buildEditor());

    m_frequencies = new DrawFrequencyPage(locale, this);
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("tabDraws"));
    m_tabs->addTab(listPage, QStringLiteral("&List"));
    m_tabs->addTab(m_frequencies, QStringLiteral("Fre&quencies"));
    m_check = new CheckPanel(
        m_env, m_store,
        [this]() -> std::optional<Draw> { return m_selected ? m_store.draw(*m_selected) : std::nullopt; }, this);
    m_tabs->addTab(m_check, QStringLiteral("Chec&k"));

    auto* cmdImport = new QPushButton(QStringLiteral("&Import..."), this);
    cmdImport->setObjectName(QStringLiteral("cmdImport"));
    connect(cmdImport, &QPushButton::clicked, this, &frmDraws::cmdImport_Click);
    auto* cmdExport = new QPushButton(QStringLiteral("E&xport..."), this);
    cmdExport->setObjectName(QStringLiteral("cmdExport"));
    connect(cmdExport, &QPushButton::clicked, this, &frmDraws::cmdExport_Click);
    m_lblStatus = new QLabel(this);
    m_lblStatus->setObjectName(QStringLiteral("lblStatus"));
    auto* cmdCancel = new QPushButton(QStringLiteral("Cl&ose"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    connect(cmdCancel, &QPushButton::clicked, this, &ChildWindow::closeWindow);
    m_editButtons << cmdImport << cmdExport;

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(cmdImport);
    bottom->addWidget(cmdExport);
    bottom->addWidget(m_lblStatus, 1);
    bottom->addWidget(cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(m_tabs, 1);
    layout->addLayout(bottom);

    setTabOrder(m_tabs, m_grdDraws);
    setTabOrder(m_grdDraws, m_dtpDate);
    setTabOrder(m_dtpDate, m_txtNumbers);
    QWidget* previous = m_txtNumbers;
    for (qint16 k = 1; k <= Keypad::Keys; ++k) {
        setTabOrder(previous, m_cmdKey.widget(k));
        previous = m_cmdKey.widget(k);
    }
    setTabOrder(previous, m_txtSuperzahl);
    previous = m_txtSuperzahl;
    for (QLineEdit* quote : m_txtQuote) {
        setTabOrder(previous, quote);
        previous = quote;
    }
    for (QPushButton* button : m_editButtons) {
        setTabOrder(previous, button);
        previous = button;
    }
    setTabOrder(previous, cmdCancel);
}

QWidget* frmDraws::buildEditor()
{
    auto* fraDraw = new QFrame(this);
    fraDraw->setFrameShape(QFrame::StyledPanel);
    fraDraw->setObjectName(QStringLiteral("fraDraw"));
    const QLocale& locale = m_env.ctx.state.locale;

    m_dtpDate = new QDateEdit(fraDraw);
    m_dtpDate->setObjectName(QStringLiteral("dtpDate"));
    m_dtpDate->setLocale(locale);
    m_dtpDate->setDisplayFormat(DrawCsv::shortDateFormat(locale));
    m_dtpDate->setCalendarPopup(true);
    m_dtpDate->setDateRange(QDate(1955, 1, 1), QDate(2199, 12, 31));

    m_txtNumbers = new QLineEdit(fraDraw);
    m_txtNumbers->setObjectName(QStringLiteral("txtNumbers"));
    m_txtNumbers->setToolTip(
        QStringLiteral("The six numbers, typed with blanks between them or picked below"));
    connect(m_txtNumbers, &QLineEdit::textChanged, this, &frmDraws::numbersEdited);

    auto* fraKeys = new QFrame(fraDraw);
    fraKeys->setFrameShape(QFrame::StyledPanel);
    fraKeys->setObjectName(QStringLiteral("fraKeys"));
    auto* keyGrid = new QGridLayout(fraKeys);
    keyGrid->setSpacing(1);
    keyGrid->setContentsMargins(4, 4, 4, 4);
    QList<QWidget*> keys;
    const QSize keySize(fontMetrics().horizontalAdvance(QStringLiteral("499")) + 10,
                        fontMetrics().height() + 4);
    for (qint16 k = 1; k <= Keypad::Keys; ++k) {
        QPushButton* key = addKeypadKey(fraKeys, k, [this](qint16 number) { cmdKey_Click(number); });
        key->setFixedSize(keySize);
        keyGrid->addWidget(key, (k - 1) / 7, (k - 1) % 7);
        keys << key;
    }
    m_cmdKey.setKeys(keys);

    m_txtSuperzahl = new QLineEdit(fraDraw);
    m_txtSuperzahl->setObjectName(QStringLiteral("txtSuperzahl"));
    m_txtSuperzahl->setMaximumWidth(keySize.width());

    auto* fraQuotes = new QGroupBox(QStringLiteral("Quotes per winning row"), fraDraw);
    fraQuotes->setObjectName(QStringLiteral("fraQuotes"));
    auto* quoteGrid = new QGridLayout(fraQuotes);
    for (int c = 0; c < Draw::Classes; ++c) {
        auto* edit = new QLineEdit(fraQuotes);
        edit->setObjectName(QStringLiteral("txtQuote_%1").arg(c + 1));
        edit->setMaximumWidth(fontMetrics().horizontalAdvance(QStringLiteral("1,234,567.89")));
        edit->setToolTip(QStringLiteral("Class %1, in the form %2")
                             .arg(DrawRules::className(c), Conversions::FormatAmount(1234.5, locale)));
        auto* label = new QLabel(DrawRules::className(c), fraQuotes);
        label->setBuddy(edit);
        quoteGrid->addWidget(label, c / 3, (c % 3) * 2);
        quoteGrid->addWidget(edit, c / 3, (c % 3) * 2 + 1);
        m_txtQuote[c] = edit;
    }

    const struct
    {
        const char* name;
        const char* caption;
        void (frmDraws::*click)();
    } buttons[] = {{"cmdNew", "&New", &frmDraws::cmdNew_Click},
                   {"cmdAdd", "&Add", &frmDraws::cmdAdd_Click},
                   {"cmdChange", "&Change", &frmDraws::cmdChange_Click},
                   {"cmdDelete", "&Delete", &frmDraws::cmdDelete_Click}};
    auto* buttonRow = new QHBoxLayout;
    for (const auto& b : buttons) {
        auto* button = new QPushButton(QString::fromLatin1(b.caption), fraDraw);
        button->setObjectName(QString::fromLatin1(b.name));
        connect(button, &QPushButton::clicked, this, b.click);
        buttonRow->addWidget(button);
        m_editButtons << button;
    }

    auto* form = new QFormLayout;
    const auto caption = [fraDraw](const QString& text, QWidget* buddy) {
        auto* label = new QLabel(text, fraDraw);
        label->setBuddy(buddy);
        return label;
    };
    form->addRow(caption(QStringLiteral("Dat&e:"), m_dtpDate), m_dtpDate);
    auto* numbersRow = new QHBoxLayout;
    numbersRow->addWidget(m_txtNumbers, 1);
    numbersRow->addWidget(caption(QStringLiteral("&Superzahl:"), m_txtSuperzahl));
    numbersRow->addWidget(m_txtSuperzahl);
    form->addRow(caption(QStringLiteral("N&umbers:"), m_txtNumbers), numbersRow);
    form->addRow(fraKeys);
    form->addRow(fraQuotes);
    auto* layout = new QVBoxLayout(fraDraw);
    // The list takes what room there is; the editor keeps its own size.
    fraDraw->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    layout->setSpacing(4);
    layout->setContentsMargins(6, 6, 6, 6);
    form->setVerticalSpacing(4);
    layout->addLayout(form);
    layout->addStretch(1);
    layout->addLayout(buttonRow);
    return fraDraw;
}

void frmDraws::buildOwnMenus()
{
    auto* menu = new QMenu(QStringLiteral("D&raws"), this);
    menu->setObjectName(QStringLiteral("mnuDraw"));
    const struct
    {
        const char* name;
        const char* caption;
        void (frmDraws::*run)();
    } entries[] = {{"mnuNew", "&New", &frmDraws::cmdNew_Click},
                   {"mnuAdd", "&Add", &frmDraws::cmdAdd_Click},
                   {"mnuChange", "&Change", &frmDraws::cmdChange_Click},
                   {"mnuDelete", "&Delete", &frmDraws::cmdDelete_Click},
                   {nullptr, nullptr, nullptr},
                   {"mnuImport", "&Import...", &frmDraws::cmdImport_Click},
                   {"mnuExport", "E&xport...", &frmDraws::cmdExport_Click}};
    for (const auto& entry : entries) {
        if (!entry.name) {
            menu->addSeparator();
            continue;
        }
        QAction* action =
            addMenuAction(menu, QString::fromLatin1(entry.name), QString::fromLatin1(entry.caption));
        connect(action, &QAction::triggered, this, entry.run);
    }
    findChild<QAction*>(QStringLiteral("mnuDelete"))->setShortcut(QKeySequence::Delete);
    menu->addSeparator();
    connect(addMenuAction(menu, QStringLiteral("mnuFrequencies"), QStringLiteral("Fre&quencies")),
            &QAction::triggered, this, [this] { m_tabs->setCurrentWidget(m_frequencies); });
    buildMenus({menu});
}

QString frmDraws::dateText(QDate date) const
{
    return m_env.ctx.state.locale.toString(date, DrawCsv::shortDateFormat(m_env.ctx.state.locale));
}

int frmDraws::refuse(const QString& text)
{
    return m_env.ctx.svc.box.show(text, MsgBox::OKOnly | MsgBox::Exclamation, m_env.ctx.state.AppTitle);
}

void frmDraws::setStatus(const QString& text)
{
    m_lblStatus->setText(text);
}

void frmDraws::loadDraws(QDate select)
{
    Procedure p(QStringLiteral("frmDraws.loadDraws"), m_env.ctx.reporter);
    p.step([&] {
        m_usable = m_store.open();
        if (!m_usable && !m_store.failureReported()) {
            m_store.setFailureReported();
            m_env.ctx.svc.box.show(
                QStringLiteral("The draw database cannot be used.\r\n\r\n%1\r\n\r\nThe file is "
                               "kept as it is; the rest of the program works as before.")
                    .arg(m_store.lastError()),
                MsgBox::OKOnly, m_env.ctx.state.AppTitle);
        }
        m_model->setDraws(m_usable ? m_store.draws() : QList<Draw>());
        m_frequencies->setDraws(m_model->draws(), m_env.ctx.svc.clock.now().date());
        for (QPushButton* button : m_editButtons)
            button->setEnabled(m_usable);
        for (const char* name : {"mnuNew", "mnuAdd", "mnuChange", "mnuDelete", "mnuImport", "mnuExport"})
            findChild<QAction*>(QString::fromLatin1(name))->setEnabled(m_usable);
        if (!m_usable)
            m_lblEmpty->setText(QStringLiteral("No draws: the draw database cannot be used. ") +
                                m_store.lastError());
        else
            m_lblEmpty->setText(
                QStringLiteral("No draws are stored yet. Enter one with Add, or import a CSV file of "
                               "draws with Import."));
        m_lblEmpty->setVisible(m_model->rowCount() == 0);
        const int row = select.isValid() ? m_model->rowOf(select) : -1;
        if (row >= 0) {
            m_grdDraws->selectRow(row);
            m_grdDraws->scrollTo(m_model->index(row, 0));
        } else {
            m_grdDraws->clearSelection();
            m_selected.reset();
        }
    });
}

void frmDraws::selectionChanged()
{
    const QModelIndexList rows = m_grdDraws->selectionModel()->selectedRows();
    if (rows.isEmpty()) {
        m_selected.reset();
        return;
    }
    const Draw& d = m_model->draw(rows.front().row());
    m_selected = d.date;
    showDraw(d);
}

void frmDraws::showDraw(const Draw& draw)
{
    m_dtpDate->setDate(draw.date);
    QStringList numbers;
    for (const int n : draw.numbers)
        numbers << QString::number(n);
    m_txtNumbers->setText(numbers.join(QLatin1Char(' ')));
    m_txtSuperzahl->setText(QString::number(draw.superzahl));
    for (int c = 0; c < Draw::Classes; ++c)
        m_txtQuote[c]->setText(
            draw.quotes[c] ? Conversions::FormatAmount(*draw.quotes[c], m_env.ctx.state.locale) : QString());
}

QList<int> frmDraws::typedNumbers(QString* notANumber) const
{
    QList<int> out;
    static const QRegularExpression separators(QStringLiteral("[\\s,;]+"));
    for (const QString& part : m_txtNumbers->text().split(separators, Qt::SkipEmptyParts)) {
        bool ok = false;
        const int n = part.toInt(&ok);
        if (!ok) {
            if (notANumber && notANumber->isEmpty())
                *notANumber = part;
            continue;
        }
        out << n;
    }
    return out;
}

void frmDraws::numbersEdited()
{
    const QList<int> picked = typedNumbers();
    for (qint16 k = 1; k <= Keypad::Keys; ++k) {
        const bool on = picked.contains(k);
        m_cmdKey.setFontBold(k, on);
        m_cmdKey.setForeColor(k, on ? Colour::Red : Colour::Black);
    }
}

void frmDraws::cmdKey_Click(qint16 number)
{
    QList<int> picked = typedNumbers();
    if (picked.contains(number))
        picked.removeAll(number);
    else
        picked << number;
    std::sort(picked.begin(), picked.end());
    QStringList parts;
    for (const int n : picked)
        parts << QString::number(n);
    m_txtNumbers->setText(parts.join(QLatin1Char(' ')));
}

std::optional<Draw> frmDraws::editedDraw()
{
    Draw d;
    d.date = m_dtpDate->date();
    QString notANumber;
    QList<int> numbers = typedNumbers(&notANumber);
    if (!notANumber.isEmpty()) {
        refuse(QStringLiteral("\"%1\" is not a number. The numbers of a draw are whole numbers from 1 to 49.")
                   .arg(notANumber));
        return std::nullopt;
    }
    if (numbers.size() != Draw::Numbers) {
        refuse(QStringLiteral("A draw has six numbers; this one has %1.").arg(numbers.size()));
        return std::nullopt;
    }
    for (const int n : numbers) {
        if (n < DrawRules::LowestNumber || n > DrawRules::HighestNumber) {
            refuse(QStringLiteral("The numbers of a draw are 1 to 49; %1 is not one of them.").arg(n));
            return std::nullopt;
        }
    }
    std::sort(numbers.begin(), numbers.end());
    if (const auto repeat = std::adjacent_find(numbers.begin(), numbers.end()); repeat != numbers.end()) {
        refuse(
            QStringLiteral("The number %1 is there twice; a draw has six different numbers.").arg(*repeat));
        return std::nullopt;
    }
    std::copy(numbers.begin(), numbers.end(), d.numbers.begin());
    bool ok = false;
    d.superzahl = m_txtSuperzahl->text().trimmed().toInt(&ok);
    if (!ok || d.superzahl < DrawRules::LowestSuperzahl || d.superzahl > DrawRules::HighestSuperzahl) {
        refuse(QStringLiteral("The Superzahl is one number from 0 to 9."));
        return std::nullopt;
    }
    const QLocale& locale = m_env.ctx.state.locale;
    for (int c = 0; c < Draw::Classes; ++c) {
        const QString text = m_txtQuote[c]->text().trimmed();
        if (text.isEmpty())
            continue;
        if (!Conversions::IsNumeric(text, locale) || Conversions::TextToDouble(text, locale) < 0) {
            refuse(
                QStringLiteral("The quote of class %1 is not an amount. Write it as %2, or leave it empty.")
                    .arg(DrawRules::className(c), Conversions::FormatAmount(1234.5, locale)));
            return std::nullopt;
        }
        d.quotes[c] = std::round(Conversions::TextToDouble(text, locale) * 100) / 100;
    }
    return d;
}

void frmDraws::cmdNew_Click()
{
    m_grdDraws->clearSelection();
    m_selected.reset();
    m_dtpDate->setDate(m_env.ctx.svc.clock.now().date());
    m_txtNumbers->clear();
    m_txtSuperzahl->clear();
    for (QLineEdit* quote : m_txtQuote)
        quote->clear();
    m_dtpDate->setFocus();
}

void frmDraws::cmdAdd_Click()
{
    Procedure p(QStringLiteral("frmDraws.cmdAdd_Click"), m_env.ctx.reporter);
    p.step([&] {
        const std::optional<Draw> d = editedDraw();
        if (!d)
            return;
        if (m_store.draw(d->date)) {
            refuse(QStringLiteral("A draw of %1 is already stored. Choose it in the list to change it.")
                       .arg(dateText(d->date)));
            return;
        }
        if (!m_store.insert(*d)) {
            refuse(QStringLiteral("The draw cannot be stored: ") + m_store.lastError());
            return;
        }
        loadDraws(d->date);
        setStatus(QStringLiteral("The draw of %1 is stored.").arg(dateText(d->date)));
    });
}

void frmDraws::cmdChange_Click()
{
    Procedure p(QStringLiteral("frmDraws.cmdChange_Click"), m_env.ctx.reporter);
    p.step([&] {
        if (!m_selected) {
            refuse(QStringLiteral("Choose the draw to change in the list first."));
            return;
        }
        const std::optional<Draw> d = editedDraw();
        if (!d)
            return;
        if (d->date != *m_selected && m_store.draw(d->date)) {
            refuse(QStringLiteral("A draw of %1 is already stored.").arg(dateText(d->date)));
            return;
        }
        if (!m_store.update(*m_selected, *d)) {
            refuse(QStringLiteral("The draw cannot be changed: ") + m_store.lastError());
            return;
        }
        loadDraws(d->date);
        setStatus(QStringLiteral("The draw of %1 is changed.").arg(dateText(d->date)));
    });
}

void frmDraws::cmdDelete_Click()
{
    Procedure p(QStringLiteral("frmDraws.cmdDelete_Click"), m_env.ctx.reporter);
    p.step([&] {
        if (!m_selected) {
            refuse(QStringLiteral("Choose the draw to delete in the list first."));
            return;
        }
        const QDate date = *m_selected;
        if (m_env.ctx.svc.box.show(QStringLiteral("Delete the draw of %1?").arg(dateText(date)),
                                   MsgBox::YesNo | MsgBox::Question | MsgBox::DefaultButton2,
                                   m_env.ctx.state.AppTitle) != MsgBox::Yes)
            return;
        const int row = m_model->rowOf(date);
        if (!m_store.remove(date)) {
            refuse(QStringLiteral("The draw cannot be deleted: ") + m_store.lastError());
            return;
        }
        loadDraws();
        if (m_model->rowCount() > 0)
            m_grdDraws->selectRow(std::min(row, m_model->rowCount() - 1));
        else
            cmdNew_Click();
        setStatus(QStringLiteral("The draw of %1 is deleted.").arg(dateText(date)));
    });
}

void frmDraws::cmdImport_Click()
{
    Procedure p(QStringLiteral("frmDraws.cmdImport_Click"), m_env.ctx.reporter);
    p.step([&] {
        const QString path = m_env.host.fileDialogs().openFile(
            this, QStringLiteral("Import Draws"), m_env.ctx.state.dataFolder,
            QStringLiteral("CSV files (*.csv *.txt);;All files (*)"));
        if (path.isEmpty() || !m_usable)
            return;
        QProgressDialog progress(QStringLiteral("Reading %1 ...").arg(QFileInfo(path).fileName()),
                                 QStringLiteral("Cancel"), 0, 1000, this);
        progress.setObjectName(QStringLiteral("dlgImportProgress"));
        progress.setWindowTitle(m_env.ctx.state.AppTitle);
        progress.setWindowModality(Qt::WindowModal);
        progress.setMinimumDuration(m_progressDelayMs);
        progress.setAutoReset(false);
        progress.setValue(0);
        // Reading is the first half of the bar, storing the second.
        const auto stage = [&progress](int offset) {
            return [&progress, offset](qint64 done, qint64 total) {
                progress.setValue(offset + int(total > 0 ? 500 * done / total : 500));
                return !progress.wasCanceled();
            };
        };
        QString error;
        const std::optional<DrawImport> import =
            DrawCsv(m_env.ctx.state.locale).readFile(path, m_store.draws(), &error, stage(0));
        if (!import) {
            progress.close();
            if (!progress.wasCanceled())
                refuse(QStringLiteral("The draws cannot be imported.\r\n\r\n") + error);
            else
                setStatus(QStringLiteral("The import was cancelled; nothing is stored."));
            return;
        }
        const QString summary =
            QStringLiteral("%1 new or completed, %2 unchanged, %3 conflicts, %4 bad lines")
                .arg(import->imported())
                .arg(import->unchanged)
                .arg(import->conflicts.size())
                .arg(import->bad.size());
        if (!import->bad.isEmpty() || !import->conflicts.isEmpty()) {
            progress.hide();
            const QStringList notes =
                listed(import->bad, QString()) + listed(import->conflicts, QStringLiteral("conflict: "));
            const QString text =
                QFileInfo(path).fileName() + QStringLiteral(": ") + summary +
                QStringLiteral(".\r\nWhere a date is stored with other numbers, the stored draw "
                               "is kept.\r\n\r\n") +
                notes.join(QStringLiteral("\r\n"));
            if (import->imported() == 0) {
                m_env.ctx.svc.box.show(text + QStringLiteral("\r\n\r\nThere is nothing to import."),
                                       MsgBox::OKOnly | MsgBox::Exclamation, m_env.ctx.state.AppTitle);
                return;
            }
            if (m_env.ctx.svc.box.show(
                    text + QStringLiteral("\r\n\r\nImport the %1 good lines?").arg(import->imported()),
                    MsgBox::YesNo | MsgBox::Question, m_env.ctx.state.AppTitle) != MsgBox::Yes) {
                setStatus(QStringLiteral("Nothing is imported."));
                return;
            }
            progress.show();
        }
        progress.setLabelText(QStringLiteral("Storing %1 draws ...").arg(import->imported()));
        const DrawCsv::Outcome outcome = DrawCsv::store(m_store, *import, stage(500));
        progress.close();
        if (outcome == DrawCsv::Outcome::Failed) {
            refuse(QStringLiteral("The draws cannot be stored; nothing is imported.\r\n\r\n") +
                   m_store.lastError());
            return;
        }
        if (outcome == DrawCsv::Outcome::Cancelled) {
            setStatus(QStringLiteral("The import was cancelled; nothing is stored."));
            return;
        }
        loadDraws(m_selected.value_or(QDate()));
        setStatus(QStringLiteral("Imported: ") + summary + QStringLiteral("."));
    });
}

void frmDraws::cmdExport_Click()
{
    Procedure p(QStringLiteral("frmDraws.cmdExport_Click"), m_env.ctx.reporter);
    p.step([&] {
        if (!m_usable)
            return;
        const QString path =
            m_env.host.fileDialogs().saveFile(this, QStringLiteral("Export Draws"),
                                              m_env.ctx.state.dataFolder + QStringLiteral("/draws.csv"),
                                              QStringLiteral("CSV files (*.csv);;All files (*)"));
        if (path.isEmpty())
            return;
        QString error;
        const QList<Draw> draws = m_store.draws();
        if (!DrawCsv::writeFile(path, draws, &error)) {
            refuse(QStringLiteral("The draws cannot be exported.\r\n\r\n") + error);
            return;
        }
        setStatus(
            QStringLiteral("%1 draws exported to %2.").arg(draws.size()).arg(QFileInfo(path).fileName()));
    });
}
