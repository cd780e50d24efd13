// SPDX-License-Identifier: MIT
#pragma once

#include "context/AppContext.h"
#include "support/Fakes.h"

#include <QFile>
#include <QTemporaryDir>

// A data folder of the test's own with fake services around one AppContext.
struct TestRig
{
    // Members are built in the order they are declared, so the folder and the fakes have to stay
    // above context, whose constructor takes them.
    TestRig() : context(Services{box, settings, clock, random, shell, help, printing}, folder.path())
    {
        // Fixes the locale and date form, so expected texts such as 1/3/2026 and 10,000.00 do not
        // depend on the machine.
        context.state.locale = QLocale(QLocale::English, QLocale::UnitedStates);
        context.state.ShortDateFormat = QStringLiteral("M/d/yyyy");
    }
    QString path(const QString& name) const { return folder.path() + QLatin1Char('/') + name; }
    QByteArray read(const QString& name) const
    {
        // A file that cannot be opened reads as empty bytes, the same as an empty file.
        QFile file(path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    void write(const QString& name, const QByteArray& bytes) const
    {
        QFile file(path(name));
        if (file.open(QIODevice::WriteOnly))
            file.write(bytes);
    }

    QTemporaryDir folder;
    FakeMessageBox box;
    FakeSettings settings;
    FakeClock clock;
    ScriptedRandom random;
    FakeShell shell;
    FakeHelpViewer help;
    FakePrinting printing;
    AppContext context;
};
