// SPDX-License-Identifier: MIT
#include "windows/DrawFrequencyPage.h"

#include "data/DrawCsv.h"
#include "data/DrawFrequencies.h"
#include "windows/FrequencyChart.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

DrawFrequencyPage::DrawFrequencyPage(QLocale locale, QWidget* parent)
    : QWidget(parent), m_locale(std::move(locale)), m_cboPeriod(new QComboBox(this)),
      m_txtCount(new QSpinBox(this)), m_lblPeriod(new QLabel(this)), m_chart(new FrequencyChart(this))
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
    layout->addWidget(m_chart, 1);
    setTabOrder(m_cboPeriod, m_txtCount);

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
    m_chart->setFrequencies(DrawFrequencies::of(chosen));
    const QString format = DrawCsv::shortDateFormat(m_locale);
    const DrawFrequencies& counted = m_chart->frequencies();
    // Draws before there was a Superzahl count for the numbers only.
    const QString withSuperzahl = counted.superzahlDraws == counted.draws
                                      ? QString()
                                      : QStringLiteral("; %1 with a Superzahl").arg(counted.superzahlDraws);
    if (chosen.isEmpty())
        m_lblPeriod->setText(QStringLiteral("No draws in this period."));
    else if (chosen.size() == 1)
        m_lblPeriod->setText(
            QStringLiteral("1 draw, on %1").arg(m_locale.toString(chosen.front().date, format)) +
            withSuperzahl);
    else
        m_lblPeriod->setText(QStringLiteral("%1 draws from %2 to %3")
                                 .arg(chosen.size())
                                 .arg(m_locale.toString(chosen.back().date, format),
                                      m_locale.toString(chosen.front().date, format)) +
                             withSuperzahl);
}
