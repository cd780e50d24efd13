// SPDX-License-Identifier: MIT
#pragma once

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

struct ProgramResult
{
    int code = -1; // -1 when it did not end by itself
    QString out;
    QString err;
};

// The real program, copied into a folder of its own (so that folder is its data folder), with no display
// and settings of its own. The test's target defines TIPPORA_EXECUTABLE.
struct Program
{
    Program() { QVERIFY(QFile::copy(QStringLiteral(TIPPORA_EXECUTABLE), path())); }
    QString path() const { return folder.filePath(QStringLiteral("tippora")); }
    ProgramResult run(const QStringList& arguments) const
    {
        QProcess process;
        start(process, arguments);
        return finished(process);
    }
    void start(QProcess& process, const QStringList& arguments) const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), folder.filePath(QStringLiteral("config")));
        env.insert(QStringLiteral("HOME"), folder.path());
        process.setProcessEnvironment(env);
        process.start(path(), arguments);
    }
    static ProgramResult finished(QProcess& process)
    {
        if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
            return {};
        return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
                QString::fromUtf8(process.readAllStandardError())};
    }
    QTemporaryDir folder;
};

inline QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
