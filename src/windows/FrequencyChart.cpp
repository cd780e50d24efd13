// SPDX-License-Identifier: MIT
#include "windows/FrequencyChart.h"

#include "platform/gui/Contrast.h"

#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

#include <algorithm>

namespace {
// Paints two bar charts, one above the other, and answers which bar lies under a point. The two
// panel methods divide the widget's area, and bars() turns the panels and the counts into one
// column per value. Painting, the tool tip's hit test and outside callers all use bars(), so they
// share one geometry. It is worked out anew from the current size and font at every call, so a
// resize leaves nothing to bring up to date.
constexpr int Margin = 6;
constexpr int Gap = 14;

// At least 1, because paintEvent divides by the result: with no draws each count is 0 and the bars
// get height 0. end is one past the last count, and the range must not be empty.
int highest(const int* begin, const int* end)
{
    return std::max(1, *std::max_element(begin, end));
}
} // namespace

FrequencyChart::FrequencyChart(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("chtFrequencies"));
    // Qt does not clear the background under an opaque widget, so paintEvent has to fill the whole
    // area itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAutoFillBackground(false);
    setFocusPolicy(Qt::NoFocus);
}

void FrequencyChart::setFrequencies(const DrawFrequencies& frequencies)
{
    m_frequencies = frequencies;
    update();
}

QColor FrequencyChart::barColour(bool superzahl) const
{
    return Contrast::readable(superzahl ? QColor(40, 100, 200) : QColor(200, 40, 40),
                              palette().color(QPalette::Base));
}

QSize FrequencyChart::sizeHint() const
{
    return {640, 380};
}

QSize FrequencyChart::minimumSizeHint() const
{
    return {420, 260};
}

FrequencyChart::Panel FrequencyChart::numbersPanel() const
{
    const QRectF inside = QRectF(rect()).adjusted(Margin, Margin, -Margin, -Margin);
    // At the hinted height of 380 the inside is 368 high; less the gap that leaves 354, of which
    // this panel takes about 219 and the Superzahl panel the other 135 or so.
    return {QRectF(inside.left(), inside.top(), inside.width(), (inside.height() - Gap) * 0.62),
            tr("Numbers 1 to 49")};
}

QString FrequencyChart::superzahlTitle() const
{
    // The draws before there was a Superzahl count for the numbers only.
    if (m_frequencies.superzahlDraws == m_frequencies.draws)
        return tr("Superzahl 0 to 9");
    return tr("Superzahl 0 to 9 (in %1 of %2 draws)")
        .arg(m_frequencies.superzahlDraws)
        .arg(m_frequencies.draws);
}

FrequencyChart::Panel FrequencyChart::superzahlPanel() const
{
    const QRectF inside = QRectF(rect()).adjusted(Margin, Margin, -Margin, -Margin);
    const double top = numbersPanel().area.bottom() + Gap;
    return {QRectF(inside.left(), top, inside.width() * 0.45, inside.bottom() - top), superzahlTitle()};
}

QList<FrequencyChart::Bar> FrequencyChart::bars() const
{
    QList<Bar> out;
    const int lineHeight = fontMetrics().height();
    const auto lay = [&](const Panel& panel, bool superzahl, int first, int last, const int* counts) {
        // The title and a line for the counts above, two lines for the values below.
        const QRectF plot = panel.area.adjusted(0, 2 * lineHeight + 2, 0, -2 * lineHeight - 2);
        const int n = last - first + 1;
        // At the hinted width of 640 the inside is 628 wide: about 12.8 for each of 49 numbers,
        // and about 28.3 for each of ten Superzahl values in 45 percent of it.
        const double width = plot.width() / n;
        for (int v = first; v <= last; ++v)
            out.append({superzahl, v, counts[v],
                        QRectF(plot.left() + (v - first) * width, plot.top(), width, plot.height())});
    };
    lay(numbersPanel(), false, DrawRules::LowestNumber, DrawRules::HighestNumber,
        m_frequencies.numbers.data());
    lay(superzahlPanel(), true, DrawRules::LowestSuperzahl, DrawRules::HighestSuperzahl,
        m_frequencies.superzahl.data());
    return out;
}

std::optional<FrequencyChart::Bar> FrequencyChart::barAt(QPointF point) const
{
    // The rectangle is the whole column, not just the filled part, so a value never drawn can be
    // pointed at too.
    for (const Bar& bar : bars()) {
        if (bar.rect.contains(point))
            return bar;
    }
    return std::nullopt;
}

QString FrequencyChart::toolTipFor(const Bar& bar) const
{
    const QString what = bar.superzahl ? tr("Superzahl %1") : tr("Number %1");
    const QString times = bar.count == 1 ? tr("drawn once") : tr("drawn %1 times").arg(bar.count);
    // A Superzahl is set against the draws that had one, a number against all of them.
    return what.arg(bar.value) + QStringLiteral(": ") + times +
           tr(" in %1 draws").arg(bar.superzahl ? m_frequencies.superzahlDraws : m_frequencies.draws);
}

bool FrequencyChart::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        if (const std::optional<Bar> bar = barAt(help->pos()))
            QToolTip::showText(help->globalPos(), toolTipFor(*bar), this);
        else
            QToolTip::hideText();
        return true;
    }
    return QWidget::event(event);
}

void FrequencyChart::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), palette().base());
    const QColor text = palette().color(QPalette::Text);
    const int lineHeight = fontMetrics().height();
    QFont small = font();
    // pointSizeF() is -1 for a font sized in pixels; the lower limit turns that into 6 points as
    // well.
    small.setPointSizeF(std::max(6.0, font().pointSizeF() * 0.8));
    const QFontMetrics smallMetrics(small);

    // numbers is indexed by the number itself, so entry 0 is passed over and 1 to 49 are searched.
    // Each chart gets its own scale.
    const int numberTop = highest(m_frequencies.numbers.data() + 1, m_frequencies.numbers.data() + 50);
    const int szTop = highest(m_frequencies.superzahl.data(), m_frequencies.superzahl.data() + 10);
    for (const Panel& panel : {numbersPanel(), superzahlPanel()}) {
        p.setPen(text);
        p.setFont(font());
        p.drawText(QRectF(panel.area.left(), panel.area.top(), panel.area.width(), lineHeight),
                   Qt::AlignLeft | Qt::AlignVCenter, panel.title);
    }
    for (const Bar& bar : bars()) {
        const int top = bar.superzahl ? szTop : numberTop;
        const QRectF& plot = bar.rect;
        // The highest count fills the plot: with a top of 20, a count of 5 in a plot 100 high
        // gives a bar of 25.
        const double height = plot.height() * bar.count / top;
        const QRectF filled(plot.left() + plot.width() * 0.15, plot.bottom() - height, plot.width() * 0.7,
                            height);
        const QColor fill = barColour(bar.superzahl);
        p.fillRect(filled, fill);
        p.setFont(small);
        p.setPen(text);
        // Where two-digit values do not fit side by side, every second one goes a line lower.
        const bool lower =
            bar.value % 2 == 0 && smallMetrics.horizontalAdvance(QStringLiteral("49")) + 2 > plot.width();
        p.drawText(QRectF(plot.left() - 4, plot.bottom() + 2 + (lower ? lineHeight : 0), plot.width() + 8,
                          lineHeight),
                   Qt::AlignHCenter | Qt::AlignTop, QString::number(bar.value));
        const QString count = QString::number(bar.count);
        const int textWidth = smallMetrics.horizontalAdvance(count);
        // The count may stick out by one pixel on either side. Above the highest bar it uses the
        // line that bars() keeps free over the plot.
        if (textWidth <= plot.width() + 2) {
            p.drawText(QRectF(plot.left() - 1, filled.top() - lineHeight, plot.width() + 2, lineHeight),
                       Qt::AlignHCenter | Qt::AlignBottom, count);
        } else if (smallMetrics.height() <= plot.width() + 2) {
            // Too wide for a narrow bar: written upwards, inside the bar where it is tall enough, else on it.
            const bool inside = filled.height() >= textWidth + 4;
            // A text 20 wide needs a bar at least 24 high to go inside, or 22 free above it. The
            // value below the bar has been drawn by now, so only the count is skipped.
            if (!inside && filled.top() - plot.top() < textWidth + 2)
                continue; // neither fits: the tool tip has it
            p.save();
            // After the turn by -90 degrees x runs up the widget, so the text starts here and
            // reads upwards, centred on the column.
            p.translate(plot.center().x(), inside ? filled.bottom() - 2 : filled.top() - 2);
            p.rotate(-90);
            p.setPen(inside ? Contrast::readable(QColor(Qt::white), fill) : text);
            p.drawText(QRectF(0, -smallMetrics.height() / 2.0, textWidth + 2, smallMetrics.height()),
                       Qt::AlignLeft | Qt::AlignVCenter, count);
            // Takes back the turn, the shift and the pen, which would otherwise carry over to the
            // next bar.
            p.restore();
        }
    }
    // Drawn last, so that the bars do not cover the lines. The offset below must stay the same as
    // the bottom margin in bars(), or the bars no longer stand on them.
    p.setPen(palette().color(QPalette::Mid));
    for (const Panel& panel : {numbersPanel(), superzahlPanel()}) {
        const double base = panel.area.bottom() - 2 * lineHeight - 2;
        p.drawLine(QPointF(panel.area.left(), base), QPointF(panel.area.right(), base));
    }
}
