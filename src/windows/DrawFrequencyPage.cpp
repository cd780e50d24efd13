// SPDX-License-Identifier: MIT
#include "windows/DrawFrequencyPage.h"

#include "data/DrawFrequencies.h"
#include "play/DateForm.h"
#include "windows/FrequencyChart.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

DrawFrequencyPage::DrawFrequencyPage(const AppState& state, QWidget* parent)
    : QWidget(parent), m_state(state), m_cboPeriod(new QComboBox(this)), m_txtCount(new QSpinBox(this)),
      m_lblPeriod(new QLabel(this)), m_chart(new FrequencyChart(this)),
      m_counts(new QStandardItemModel(0, 2, this)), m_grdFrequencies(new QTableView(this))
{
    setObjectName(QStringLiteral("pgFrequencies"));
    m_cboPeriod->setObjectName(QStringLiteral("cboPeriod"));
    m_cboPeriod->addItems(
        {QStringLiteral("All draws"), QStringLiteral("The last year"), QStringLiteral("The last draws")});
    m_txtCount->setObjectName(QStringLiteral("txtCount"));
    m_txtCount->setRange(1, 99999);
    m_txtCount->setValue(100);
    m_txtCount->setEnabled(false);
    m_lblPeriod->setObjectName(QStringLiteral("lblPeriod"));

    auto* lblPeriodCaption = new QLabel(QStringLiteral("&Period:"), this);
    lblPeriodCaption->setBuddy(m_cboPeriod);
    auto* lblCount = new QLabel(QStringLiteral("Dra&ws:"), this);
    lblCount->setBuddy(m_txtCount);

    auto* controls = new QHBoxLayout;
    controls->addWidget(lblPeriodCaption);
    controls->addWidget(m_cboPeriod);
    controls->addWidget(lblCount);
    controls->addWidget(m_txtCount);
    controls->addWidget(m_lblPeriod, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(controls);
    m_counts->setHorizontalHeaderLabels({QStringLiteral("Number"), QStringLiteral("Drawn")});
    m_grdFrequencies->setObjectName(QStringLiteral("grdFrequencies"));
    m_grdFrequencies->setAccessibleName(QStringLiteral("Frequencies"));
    m_grdFrequencies->setModel(m_counts);
    m_grdFrequencies->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grdFrequencies->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grdFrequencies->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grdFrequencies->setTabKeyNavigation(false);
    m_grdFrequencies->verticalHeader()->hide();
    m_grdFrequencies->setWordWrap(false);
    m_grdFrequencies->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_grdFrequencies->horizontalHeader()->setStretchLastSection(true);
    m_grdFrequencies->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Expanding);
    m_chart->setAccessibleName(QStringLiteral("Frequency chart"));
    m_chart->setAccessibleDescription(QStringLiteral("The counts are in the table Frequencies beside it."));
    auto* chartRow = new QHBoxLayout;
    chartRow->addWidget(m_chart, 1);
    chartRow->addWidget(m_grdFrequencies);
    layout->addLayout(chartRow, 1);
    setTabOrder(m_cboPeriod, m_txtCount);
    setTabOrder(m_txtCount, m_grdFrequencies);

    connect(m_cboPeriod, &QComboBox::currentIndexChanged, this, [this](int index) {
        m_txtCount->setEnabled(index == LastDraws);
        refresh();
    });
    connect(m_txtCount, &QSpinBox::valueChanged, this, [this] { refresh(); });
}

void DrawFrequencyPage::setDraws(const QList<Draw>& newestFirst, QDate today)
{
    m_draws = newestFirst;
    m_today = today;
    refresh();
}

QList<Draw> DrawFrequencyPage::chosenDraws() const
{
    switch (m_cboPeriod->currentIndex()) {
    case LastYear: {
        const QDate from = m_today.addYears(-1);
        QList<Draw> out;
        for (const Draw& d : m_draws) {
            if (d.date > m_today)
                continue;
            if (d.date <= from)
                break;
            out.append(d);
        }
        return out;
    }
    case LastDraws:
        return m_draws.mid(0, m_txtCount->value());
    default:
        return m_draws;
    }
}

void DrawFrequencyPage::refresh()
{
    const QList<Draw> chosen = chosenDraws();
    const DrawFrequencies counts = DrawFrequencies::of(chosen);
    m_chart->setFrequencies(counts);
    m_counts->setRowCount(0);
    for (const FrequencyChart::Bar& bar : m_chart->bars()) {
        auto* value = new QStandardItem(bar.superzahl ? QStringLiteral("Superzahl %1").arg(bar.value)
                                                      : QString::number(bar.value));
        auto* count = new QStandardItem(QString::number(bar.count));
        count->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_counts->appendRow({value, count});
    }
    const DrawFrequencies& counted = m_chart->frequencies();
    // Draws before there was a Superzahl count for the numbers only.
    const QString withSuperzahl = counted.superzahlDraws == counted.draws
                                      ? QString()
                                      : QStringLiteral("; %1 with a Superzahl").arg(counted.superzahlDraws);
    if (chosen.isEmpty())
        m_lblPeriod->setText(QStringLiteral("No draws in this period."));
    else if (chosen.size() == 1)
        m_lblPeriod->setText(
            QStringLiteral("1 draw, on %1").arg(DateForm::text(chosen.front().date, m_state)) +
            withSuperzahl);
    else
        m_lblPeriod->setText(QStringLiteral("%1 draws from %2 to %3")
                                 .arg(chosen.size())
                                 .arg(DateForm::text(chosen.back().date, m_state),
                                      DateForm::text(chosen.front().date, m_state)) +
                             withSuperzahl);
}
