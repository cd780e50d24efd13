// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QLocale>
#include <QString>

#include <clocale>

// The C library switched to a locale's real data for as long as it lives, as Qt switches it from
// the desktop's LANG at start; back to C.UTF-8 after. The build compiles the data into its tree and
// the tests find it through LOCPATH: where it is missing, setlocale fails and the C library silently
// stays in C, so live() must be checked before anything is concluded.
class RealLocale
{
public:
    explicit RealLocale(const QString& name) : m_name(name + QStringLiteral(".UTF-8"))
    {
        m_live = std::setlocale(LC_ALL, m_name.toLatin1().constData()) != nullptr;
    }
    ~RealLocale() { std::setlocale(LC_ALL, "C.UTF-8"); }
    RealLocale(const RealLocale&) = delete;
    RealLocale& operator=(const RealLocale&) = delete;

    bool live() const { return m_live; }
    // What a failed check says: where the data was looked for.
    QByteArray missing() const
    {
        return "no C library data for " + m_name.toLatin1() + " under LOCPATH=" + qgetenv("LOCPATH") +
               " (the build compiles it with localedef)";
    }
    // The C library's own decimal separator, as printf writes it now.
    static QString decimalPoint() { return QString::fromUtf8(std::localeconv()->decimal_point); }
    static QString thousandsSeparator() { return QString::fromUtf8(std::localeconv()->thousands_sep); }

private:
    QString m_name;
    bool m_live = false;
};
