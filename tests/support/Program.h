// SPDX-License-Identifier: MIT
#pragma once

#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

#include "data/DrawStore.h"

#include <functional>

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
    QProcessEnvironment environment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), folder.filePath(QStringLiteral("config")));
        env.insert(QStringLiteral("HOME"), folder.path());
        return env;
    }
    void start(QProcess& process, const QStringList& arguments) const
    {
        process.setProcessEnvironment(environment());
        process.start(path(), arguments);
    }
#ifdef TIPPORA_PEAK_MEMORY
    // Runs the program with its output to the file out and returns its exit code (-1 when it did not end
    // by itself) and its peak resident memory in kB, as the kernel counted it for the program alone.
    std::pair<int, long> measured(const QStringList& arguments, const QString& out) const
    {
        QProcessEnvironment env = environment();
        // Under AddressSanitizer freed blocks are held back for a while, which would count as growth.
        const QString asan = env.value(QStringLiteral("ASAN_OPTIONS"));
        env.insert(QStringLiteral("ASAN_OPTIONS"),
                   (asan.isEmpty() ? QString() : asan + QLatin1Char(':')) +
                       QStringLiteral("quarantine_size_mb=0:thread_local_quarantine_size_kb=0"));
        QProcess process;
        process.setProcessEnvironment(env);
        process.start(QStringLiteral(TIPPORA_PEAK_MEMORY), QStringList{out, path()} + arguments);
        if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit)
            return {-1, 0};
        return {process.exitCode(), process.readAllStandardOutput().trimmed().toLong()};
    }
#endif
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

// Makes the program's Tippora.db with count draws, one a day from 1900, in one transaction of prepared
// inserts: a long history in a moment.
inline bool fillDraws(const Program& program, int count)
{
    {
        DrawStore store(program.folder.path());
        if (!store.open())
            return false;
    }
    const QString database = program.folder.filePath(QLatin1String(DrawStore::FileName));
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("many draws"));
        db.setDatabaseName(database);
        if (db.open() && db.transaction()) {
            QSqlQuery q(db);
            ok = q.prepare(QStringLiteral("INSERT INTO draws (date, n1, n2, n3, n4, n5, n6, superzahl, q9) "
                                          "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"));
            const QDate first(1900, 1, 1);
            for (int i = 0; ok && i < count; ++i) {
                q.bindValue(0, first.addDays(i).toString(Qt::ISODate));
                for (int k = 0; k < 6; ++k)
                    q.bindValue(1 + k, 1 + k * 8 + (i * (2 * k + 3) + k) % 8);
                q.bindValue(7, i % 10);
                q.bindValue(8, 6.0);
                ok = q.exec();
            }
            ok = db.commit() && ok;
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("many draws"));
    return ok;
}

// Work over draws streams when its peak memory (peakKb of a history of that many draws; -1 when the work
// went wrong) is about the same for a hundred draws and a hundred thousand.
inline void verifyFlat(const std::function<long(int draws)>& peakKb)
{
    const long few = peakKb(100);
    const long many = peakKb(100000);
    QVERIFY2(few > 0 && many > 0, "the work did not do what it should");
    QVERIFY2(many - few < 16 * 1024, qPrintable(QStringLiteral("%1 kB against %2 kB").arg(many).arg(few)));
}
