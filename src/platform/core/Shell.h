// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>

// The operating system's "open this address" and "start that program".
class Shell
{
public:
    virtual ~Shell() = default;
    // False when no browser could be asked to show the address.
    virtual bool openUrl(const QString& url) = 0;
    // Looks on the program search path; empty when none of the names is there.
    virtual QString findProgram(const QStringList& names) const = 0;
    virtual bool startDetached(const QString& program) = 0;
};
