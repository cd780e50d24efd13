// SPDX-License-Identifier: MIT
#include "windows/DrawEditor.h"

#include "data/Conversions.h"
#include "data/Draw.h"
#include "data/DrawCsv.h"
#include "platform/gui/Accessible.h"
#include "platform/gui/DateBox.h"

#include <QDateEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

#include <algorithm>

namespace {
// The full outer width a line edit needs to show the given text. A text 70 pixels wide without
// text margins makes 70 + 4 + 1 = 75, and the style then adds its frame.
int quoteWidth(const QLineEdit* edit, const QString& widest)
{
    QStyleOptionFrame option;
    option.initFrom(edit);
    // initFrom does not fill in the frame width, and the style works out the frame from this
    // field; without it the box could come out too narrow.
    option.lineWidth = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit);
    const QMargins margins = edit->textMargins();
    // The line edit's own inner margin of 2 pixels on each side, and a cursor's width.
    const int text = edit->fontMetrics().horizontalAdvance(widest) + margins.left() + margins.right() + 2 * 2 + 1;
    return edit->style()
        ->sizeFromContents(QStyle::CT_LineEdit, &option, QSize(text, edit->fontMetrics().height()), edit)
        .width();
}
} // namespace

// The text of the numbers box is the one place where the picked numbers are kept; the keypad only
// mirrors it. Typing, toggle(), showDraw() and clear() all change that text, its textChanged
// signal runs numbersEdited(), and draw() reads the same text back.
DrawEditor::DrawEditor(QLocale locale, const KeyMaker& makeKey, QWidget* parent)
    : QFrame(parent), m_locale(std::move(locale)), m_dtpDate(new DateBox(this)),
      m_txtNumbers(new QLineEdit(this)), m_txtSuperzahl(new QLineEdit(this)), m_layout(new QVBoxLayout(this))
{
    setFrameShape(QFrame::StyledPanel);
    setObjectName(QStringLiteral("fraDraw"));
    Accessible::markGroup(this, tr("Draw"));
    // The list beside takes what room there is; the editor keeps its own size.
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);

    m_dtpDate->setObjectName(QStringLiteral("dtpDate"));
    m_dtpDate->setLocale(m_locale);
    m_dtpDate->setDisplayFormat(DrawCsv::shortDateFormat(m_locale));
    m_dtpDate->setCalendarPopup(true);
    // Every day the store can hold: a narrower range would show a stored draw on another day, and
    // Change would move it there.
    m_dtpDate->setDateRange(DrawDates::earliest(), DrawDates::latest());

    m_txtNumbers->setObjectName(QStringLiteral("txtNumbers"));
    m_txtNumbers->setToolTip(tr("The six numbers, typed with blanks between them or picked below"));
    // The slot colours keys through m_cmdKey, which gets its keys further down; the text must not
    // change before then.
    connect(m_txtNumbers, &QLineEdit::textChanged, this, &DrawEditor::numbersEdited);

    auto* fraKeys = new QFrame(this);
    fraKeys->setFrameShape(QFrame::StyledPanel);
    fraKeys->setObjectName(QStringLiteral("fraKeys"));
    Accessible::markGroup(fraKeys, tr("Keypad"));
    auto* keyGrid = new QGridLayout(fraKeys);
    keyGrid->setSpacing(1);
    keyGrid->setContentsMargins(4, 4, 4, 4);
    QList<QWidget*> keys;
    // The key numbers have at most two digits, so measuring three leaves spare width, also for the
    // bold face numbersEdited() sets.
    const QSize keySize(fontMetrics().horizontalAdvance(QStringLiteral("499")) + 10,
                        fontMetrics().height() + 4);
    for (qint16 k = 1; k <= Keypad::Keys; ++k) {
        QPushButton* key = makeKey(fraKeys, k);
        key->setFixedSize(keySize);
        // Seven keys to a row: 1 is at row 0, column 0; 8 starts row 1; 49 ends row 6 at column 6.
        keyGrid->addWidget(key, (k - 1) / 7, (k - 1) % 7);
        keys << key;
    }
    m_cmdKey.setKeys(keys);

    m_txtSuperzahl->setObjectName(QStringLiteral("txtSuperzahl"));
    m_txtSuperzahl->setMaximumWidth(keySize.width());

    auto* fraQuotes = new QGroupBox(tr("Quotes per winning row"), this);
    fraQuotes->setObjectName(QStringLiteral("fraQuotes"));
    auto* quoteGrid = new QGridLayout(fraQuotes);
    for (int c = 0; c < Draw::Classes; ++c) {
        auto* edit = new QLineEdit(fraQuotes);
        edit->setObjectName(QStringLiteral("txtQuote_%1").arg(c + 1));
        // Room for a quote in the millions with the box's frame and margins, so that where the page
        // has the room no leading digit is cut.
        edit->setMaximumWidth(quoteWidth(edit, Conversions::FormatCents(888888888, m_locale)));
        // The sample is 123450 cents, that is 1234.50 written the locale's way. The refusal in
        // draw() shows the same one.
        edit->setToolTip(tr("Class %1, in the form %2")
                             .arg(DrawRules::className(c), Conversions::FormatCents(123450, m_locale)));
        auto* label = new QLabel(DrawRules::className(c), fraQuotes);
        label->setBuddy(edit);
        // Three classes to a row, each taking a label column and a box column: c = 4 goes to row
        // 1, columns 2 and 3.
        quoteGrid->addWidget(label, c / 3, (c % 3) * 2);
        quoteGrid->addWidget(edit, c / 3, (c % 3) * 2 + 1);
        m_txtQuote[c] = edit;
    }

    auto* form = new QFormLayout;
    form->setVerticalSpacing(4);
    const auto caption = [this](const QString& text, QWidget* buddy) {
        auto* label = new QLabel(text, this);
        // The buddy makes the access key in the caption move the focus to the field.
        label->setBuddy(buddy);
        return label;
    };
    form->addRow(caption(tr("Dat&e:"), m_dtpDate), m_dtpDate);
    auto* numbersRow = new QHBoxLayout;
    numbersRow->addWidget(m_txtNumbers, 1);
    numbersRow->addWidget(caption(tr("&Superzahl:"), m_txtSuperzahl));
    numbersRow->addWidget(m_txtSuperzahl);
    form->addRow(caption(tr("N&umbers:"), m_txtNumbers), numbersRow);
    form->addRow(fraKeys);
    form->addRow(fraQuotes);
    m_layout->setSpacing(4);
    m_layout->setContentsMargins(6, 6, 6, 6);
    m_layout->addLayout(form);
    // Spare height collects here, below the form, so a row added later by addButtonRow() sits at
    // the bottom edge.
    m_layout->addStretch(1);
}

void DrawEditor::addButtonRow(const QList<QPushButton*>& buttons)
{
    auto* row = new QHBoxLayout;
    for (QPushButton* button : buttons)
        row->addWidget(button);
    m_layout->addLayout(row);
}

// The order follows the work and not the layout: the keypad comes between the numbers and the
// Superzahl, although the Superzahl box stands beside the numbers, above the keys.
QList<QWidget*> DrawEditor::tabStops() const
{
    QList<QWidget*> out{m_dtpDate, m_txtNumbers};
    for (qint16 k = 1; k <= Keypad::Keys; ++k)
        out << m_cmdKey.widget(k);
    out << m_txtSuperzahl;
    for (QLineEdit* quote : m_txtQuote)
        out << quote;
    return out;
}

void DrawEditor::showDraw(const Draw& draw)
{
    m_dtpDate->setDate(draw.date);
    QStringList numbers;
    for (const int n : draw.numbers)
        numbers << QString::number(n);
    m_txtNumbers->setText(numbers.join(QLatin1Char(' ')));
    // The test is whether there is a value, not what it is: a Superzahl of 0 shows as "0", and a
    // missing one leaves the box empty, which draw() reads back as missing. The quotes work the
    // same way.
    m_txtSuperzahl->setText(draw.superzahl ? QString::number(*draw.superzahl) : QString());
    for (int c = 0; c < Draw::Classes; ++c)
        m_txtQuote[c]->setText(draw.quotes[c] ? Conversions::FormatCents(*draw.quotes[c], m_locale)
                                              : QString());
}

void DrawEditor::clear(QDate date)
{
    m_dtpDate->setDate(date);
    // Emptying the text also turns the marked keys black again, through numbersEdited().
    m_txtNumbers->clear();
    m_txtSuperzahl->clear();
    for (QLineEdit* quote : m_txtQuote)
        quote->clear();
}

// Splits at blanks, commas and semicolons: "3, 17;x 22" gives 3, 17 and 22, with "x" in
// notANumber. Range and repeats are not checked here, so 77 or a second 3 comes back too; draw()
// judges those. Callers that do not care about bad parts pass nothing.
QList<int> DrawEditor::typedNumbers(QString* notANumber) const
{
    QList<int> out;
    static const QRegularExpression separators(QStringLiteral("[\\s,;]+"));
    for (const QString& part : m_txtNumbers->text().split(separators, Qt::SkipEmptyParts)) {
        bool ok = false;
        const int n = part.toInt(&ok);
        if (!ok) {
            // Keeps the first bad part only, so the caller must pass an empty string.
            if (notANumber && notANumber->isEmpty())
                *notANumber = part;
            continue;
        }
        out << n;
    }
    return out;
}

// Runs at each change, so half-typed numbers count: typing 12 marks key 1 first, then key 12
// alone. A number without a key marks nothing.
void DrawEditor::numbersEdited()
{
    const QList<int> picked = typedNumbers();
    for (qint16 k = 1; k <= Keypad::Keys; ++k) {
        const bool on = picked.contains(k);
        m_cmdKey.setFontBold(k, on);
        m_cmdKey.setForeColor(k, on ? Colour::Red : Colour::Black);
    }
}

// Rewrites the box in ascending order: "22 3" and key 17 give "3 17 22", and 17 again gives "3
// 22". Setting the text recolours the keys, so nothing is coloured here. More than six can be
// picked; draw() checks the count.
void DrawEditor::toggle(qint16 number)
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

// Stops at the first problem and describes it in refusal, which must not be null; on success
// refusal is left untouched. The date needs no check, as its box admits only the range set in the
// constructor.
std::optional<Draw> DrawEditor::draw(QString* refusal) const
{
    Draw d;
    d.date = m_dtpDate->date();
    QString notANumber;
    QList<int> numbers = typedNumbers(&notANumber);
    // Comes before the count, or "1 2 3 4 5 x" would be refused for having five numbers instead of
    // for the "x".
    if (!notANumber.isEmpty()) {
        *refusal = tr("\"%1\" is not a number. The numbers of a draw are whole numbers from 1 to 49.")
                       .arg(notANumber);
        return std::nullopt;
    }
    // The copy into d.numbers below relies on exactly this many.
    if (numbers.size() != Draw::Numbers) {
        *refusal = tr("A draw has six numbers; this one has %1.").arg(numbers.size());
        return std::nullopt;
    }
    for (const int n : numbers) {
        if (n < DrawRules::LowestNumber || n > DrawRules::HighestNumber) {
            *refusal = tr("The numbers of a draw are 1 to 49; %1 is not one of them.").arg(n);
            return std::nullopt;
        }
    }
    // Sorting puts repeats side by side, where adjacent_find sees them: 5 9 5 becomes 5 5 9. It
    // also means the draw holds its numbers in ascending order.
    std::sort(numbers.begin(), numbers.end());
    if (const auto repeat = std::adjacent_find(numbers.begin(), numbers.end()); repeat != numbers.end()) {
        *refusal = tr("The number %1 is there twice; a draw has six different numbers.").arg(*repeat);
        return std::nullopt;
    }
    std::copy(numbers.begin(), numbers.end(), d.numbers.begin());
    // An empty field is a draw without a Superzahl.
    const QString superzahl = m_txtSuperzahl->text().trimmed();
    // ok begins as "the box is empty" and picks the branch below; only for a filled box does toInt
    // then overwrite it. For "x" toInt gives 0, which is within the range, so ok has to be tested
    // as well.
    bool ok = superzahl.isEmpty();
    d.superzahl = ok ? std::nullopt : std::optional<int>(superzahl.toInt(&ok));
    if (!ok || (d.superzahl &&
                (*d.superzahl < DrawRules::LowestSuperzahl || *d.superzahl > DrawRules::HighestSuperzahl))) {
        *refusal = tr("The Superzahl is one number from 0 to 9, or empty for a draw without one.");
        return std::nullopt;
    }
    for (int c = 0; c < Draw::Classes; ++c) {
        const QString text = m_txtQuote[c]->text().trimmed();
        if (text.isEmpty())
            continue;
        bool tooLarge = false;
        const std::optional<qint64> quote = Conversions::TypedCents(text, m_locale, Conversions::TypedForm::Cents, &tooLarge);
        // Tested before the missing-amount check, so that a huge amount is not reported as
        // unreadable.
        if (tooLarge) {
            // Beyond 64-bit cents is above the largest quote too, and the store says so.
            d.quotes[c] = Money::MaxCents;
            continue;
        }
        // Zero passes and is stored as a quote of 0, distinct from an empty box, which leaves the
        // class without one.
        if (!quote || *quote < 0) {
            *refusal = tr("The quote of class %1 is not an amount. Write it as %2, or leave it empty.")
                           .arg(DrawRules::className(c), Conversions::FormatCents(123450, m_locale));
            return std::nullopt;
        }
        d.quotes[c] = *quote;
    }
    return d;
}
