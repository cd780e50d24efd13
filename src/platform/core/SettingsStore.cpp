// SPDX-License-Identifier: MIT
#include "platform/core/SettingsStore.h"

#include "platform/core/RuntimeError.h"

#include <QSettings>

namespace {
const QString Section = QStringLiteral("Tippora ");
}

QtSettingsStore::QtSettingsStore()
    : m_file(QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Kestrow"),
                       QStringLiteral("Kestrow"))
                 .fileName())
{}

QtSettingsStore::QtSettingsStore(const QString& file) : m_file(file) {}

QString QtSettingsStore::get(const QString& key, const QString& defaultValue)
{
    QSettings settings(m_file, QSettings::IniFormat);
    // A damaged file reads as empty; the caller's default then serves.
    if (settings.status() != QSettings::NoError)
        return defaultValue;
    return settings.value(Section + QLatin1Char('/') + key, defaultValue).toString();
}

void QtSettingsStore::save(const QString& key, const QString& value)
{
    QSettings settings(m_file, QSettings::IniFormat);
    settings.setValue(Section + QLatin1Char('/') + key, value);
    settings.sync();
    if (settings.status() == QSettings::AccessError)
        throw RuntimeError(75);
}
