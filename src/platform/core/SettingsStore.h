// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// The per-user store of small named texts (application "Kestrow", section "Tippora ").
class SettingsStore
{
public:
    virtual ~SettingsStore() = default;
    virtual QString get(const QString& key, const QString& defaultValue) = 0;
    virtual void save(const QString& key, const QString& value) = 0;
};

// Kept in an INI file; the default place is the user's configuration folder.
class QtSettingsStore : public SettingsStore
{
public:
    QtSettingsStore();                             // ~/.config/Kestrow/Kestrow.ini
    explicit QtSettingsStore(const QString& file); // for tests
    // The default file; finding it reads every settings file on the search path.
    static QString defaultFile();
    QString get(const QString& key, const QString& defaultValue) override;
    void save(const QString& key, const QString& value) override;

private:
    const QString& file();

    QString m_file;
};
