// SPDX-License-Identifier: MIT
#include "windows/DrawFrequencyPage.h"

#include "data/DrawFrequencies.h"
#include "data/DrawStore.h"
#include "play/DateForm.h"
#include "windows/FrequencyChart.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QShowEvent>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

// Counts how often each number and Superzahl was drawn over the period picked in a combo box, and
// shows the result as a chart, a table and a line of text. A new store, a change of either control
// and the page being shown lead to refresh, which reads the counts through DrawFrequencies, hands
// them to the chart and then fills the table from the chart's bars. A refresh wanted while the
// page is hidden is remembered in m_stale and made up for in showEvent. Until setStore has been
// called, refresh returns at once.
DrawFrequencyPage::DrawFrequencyPage(const AppState& state, QWidget* parent)
    : QWidget(parent), m_state(state), m_cboPeriod(new QComboBox(this)), m_txtCount(new QSpinBox(this)),
      m_lblPeriod(new QLabel(this)), m_chart(new FrequencyChart(this)),
      m_counts(new QStandardItemModel(0, 2, this)), m_grdFrequencies(new QTableView(this))
{
    setObjectName(QStringLiteral("pgFrequencies"));
    m_cboPeriod->setObjectName(QStringLiteral("cboPeriod"));
    // The entries stand in the order of the Period enum: the current index is compared with
    // LastDraws and switched on in refresh, so an entry put in between would shift the meaning of
    // those after it.
    m_cboPeriod->addItems({tr("All draws"), tr("The last year"), tr("The last draws")});
    m_txtCount->setObjectName(QStringLiteral("txtCount"));
    m_txtCount->setRange(1, 99999);
    m_txtCount->setValue(100);
    // Matches the combo box, which starts at index 0 (all draws). The signals are connected
    // further down, so setting these first values counts nothing.
    m_txtCount->setEnabled(false);
    m_lblPeriod->setObjectName(QStringLiteral("lblPeriod"));
    m_lblPeriod->setAccessibleName(tr("Period shown"));

    auto* lblPeriodCaption = new QLabel(tr("&Period:"), this);
    lblPeriodCaption->setBuddy(m_cboPeriod);
    auto* lblCount = new QLabel(tr("Dra&ws:"), this);
    lblCount->setBuddy(m_txtCount);

    auto* controls = new QHBoxLayout;
    controls->addWidget(lblPeriodCaption);
    controls->addWidget(m_cboPeriod);
    controls->addWidget(lblCount);
    controls->addWidget(m_txtCount);
    controls->addWidget(m_lblPeriod, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(controls);
    m_counts->setHorizontalHeaderLabels({tr("Number"), tr("Drawn")});
    m_grdFrequencies->setObjectName(QStringLiteral("grdFrequencies"));
    m_grdFrequencies->setAccessibleName(tr("Frequencies"));
    m_grdFrequencies->setModel(m_counts);
    m_grdFrequencies->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grdFrequencies->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grdFrequencies->setSelectionMode(QAbstractItemView::SingleSelection);
    // Tab moves on from the table instead of stepping through its cells.
    m_grdFrequencies->setTabKeyNavigation(false);
    m_grdFrequencies->verticalHeader()->hide();
    m_grdFrequencies->setWordWrap(false);
    m_grdFrequencies->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_grdFrequencies->horizontalHeader()->setStretchLastSection(true);
    m_grdFrequencies->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Expanding);
    m_chart->setAccessibleName(tr("Frequency chart"));
    m_chart->setAccessibleDescription(tr("The counts are in the table Frequencies beside it."));
    auto* chartRow = new QHBoxLayout;
    chartRow->addWidget(m_chart, 1);
    chartRow->addWidget(m_grdFrequencies);
    layout->addLayout(chartRow, 1);
    setTabOrder(m_cboPeriod, m_txtCount);
    setTabOrder(m_txtCount, m_grdFrequencies);

    connect(m_cboPeriod, &QComboBox::currentIndexChanged, this, [this](int index) {
        // The number of draws matters only for the last period, so the box is closed to input for
        // the other two. It keeps its value meanwhile.
        m_txtCount->setEnabled(index == LastDraws);
        refresh();
    });
    connect(m_txtCount, &QSpinBox::valueChanged, this, [this] { refresh(); });
}

void DrawFrequencyPage::setStore(const DrawStore& store, QDate today)
{
    m_store = &store;
    m_today = today;
    // Set before the visibility test, so that a hidden page counts at its next showEvent; a
    // visible one clears it again in refresh.
    m_stale = true;
    if (isVisible())
        refresh();
}

void DrawFrequencyPage::showEvent(QShowEvent* event)
{
    // Qt marks a widget visible before it sends this event, so refresh gets past its own isVisible
    // test.
    QWidget::showEvent(event);
    if (m_stale)
        refresh();
}

void DrawFrequencyPage::refresh()
{
    if (!m_store)
        return;
    // Hidden, the counting waits until the page is shown.
    if (!isVisible()) {
        m_stale = true;
        return;
    }
    // Cleared before the read, so a failed read is not repeated merely by showing the page again;
    // a new store or a changed control tries again.
    m_stale = false;
    Fetched<DrawFrequencies> counted = [&] {
        switch (m_cboPeriod->currentIndex()) {
        case LastYear:
            // QDate falls back to the month's last day where needed: with 29 February 2024 as
            // today, the period starts on 28 February 2023.
            return DrawFrequencies::read(*m_store, m_today.addYears(-1), m_today);
        case LastDraws:
            return DrawFrequencies::read(*m_store, QDate(), QDate(), m_txtCount->value());
        default:
            return DrawFrequencies::read(*m_store, QDate(), QDate());
        }
    }();
    if (!counted.ok()) {
        m_chart->setFrequencies(DrawFrequencies{});
        m_lblPeriod->setText(tr("The draws cannot be read: ") + counted.error().text);
        return;
    }
    const DrawFrequencies& f = *counted;
    m_chart->setFrequencies(f);
    // Removes the rows but keeps the header labels, which clear() would drop as well.
    m_counts->setRowCount(0);
    // The bars come from the counts just given to the chart, so setFrequencies has to run first.
    // Values never drawn get a row too, with the count 0.
    for (const FrequencyChart::Bar& bar : m_chart->bars()) {
        auto* value =
            new QStandardItem(bar.superzahl ? tr("Superzahl %1").arg(bar.value) : QString::number(bar.value));
        auto* count = new QStandardItem(QString::number(bar.count));
        count->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_counts->appendRow({value, count});
    }
    // Draws before there was a Superzahl count for the numbers only.
    const QString withSuperzahl =
        f.superzahlDraws == f.draws ? QString() : tr("; %1 with a Superzahl").arg(f.superzahlDraws);
    // The dates are used only when there is a draw to take them from; a single draw has one date,
    // so the last is enough.
    if (f.draws == 0)
        m_lblPeriod->setText(tr("No draws in this period."));
    else if (f.draws == 1)
        m_lblPeriod->setText(tr("1 draw, on %1").arg(DateForm::text(f.last, m_state)) + withSuperzahl);
    else
        m_lblPeriod->setText(tr("%1 draws from %2 to %3")
                                 .arg(f.draws)
                                 .arg(DateForm::text(f.first, m_state), DateForm::text(f.last, m_state)) +
                             withSuperzahl);
}
