// SPDX-License-Identifier: MIT
#pragma once

#include "platform/core/Shell.h"

// The desktop's browser and the program search path.
class SystemShell : public Shell
{
public:
    bool openUrl(const QString& url) override;
    QString findProgram(const QStringList& names) const override;
    bool startDetached(const QString& program) override;
};
