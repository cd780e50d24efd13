// SPDX-License-Identifier: MIT
#include "windows/DrawFrequencyPage.h"

#include "data/DrawCsv.h"
#include "data/DrawFrequencies.h"
#include "data/DrawStore.h"
#include "windows/FrequencyChart.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QShowEvent>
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

void DrawFrequencyPage::setStore(const DrawStore& store, QDate today)
{
    m_store = &store;
    m_today = today;
    m_stale = true;
    if (isVisible())
        refresh();
}

void DrawFrequencyPage::showEvent(QShowEvent* event)
{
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
    m_stale = false;
    Fetched<DrawFrequencies> counted = [&] {
        switch (m_cboPeriod->currentIndex()) {
        case LastYear:
            return DrawFrequencies::read(*m_store, m_today.addYears(-1), m_today);
        case LastDraws:
            return DrawFrequencies::read(*m_store, QDate(), QDate(), m_txtCount->value());
        default:
            return DrawFrequencies::read(*m_store, QDate(), QDate());
        }
    }();
    if (!counted.ok()) {
        m_chart->setFrequencies(DrawFrequencies{});
        m_lblPeriod->setText(QStringLiteral("The draws cannot be read: ") + counted.error().text);
        return;
    }
    const DrawFrequencies& f = *counted;
    m_chart->setFrequencies(f);
    const QString format = DrawCsv::shortDateFormat(m_locale);
    if (f.draws == 0)
        m_lblPeriod->setText(QStringLiteral("No draws in this period."));
    else if (f.draws == 1)
        m_lblPeriod->setText(QStringLiteral("1 draw, on %1").arg(m_locale.toString(f.last, format)));
    else
        m_lblPeriod->setText(QStringLiteral("%1 draws from %2 to %3")
                                 .arg(f.draws)
                                 .arg(m_locale.toString(f.first, format), m_locale.toString(f.last, format)));
}
