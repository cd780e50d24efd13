// SPDX-License-Identifier: MIT
#pragma once

#include <QDir>
#include <QString>
#include <QTemporaryDir>
#include <QtGlobal>

// A home of the test's own, with a Documents folder, so that where the file choosers start does not
// hang on what the machine's home holds. HOME and XDG_CONFIG_HOME point there while it lives.
class TestHome
{
public:
    TestHome() : m_oldHome(qgetenv("HOME")), m_oldConfig(qgetenv("XDG_CONFIG_HOME"))
    {
        qputenv("HOME", QFile::encodeName(m_dir.path()));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_dir.filePath(QStringLiteral(".config"))));
        QDir(m_dir.path()).mkpath(QStringLiteral("Documents"));
    }
    ~TestHome()
    {
        qputenv("HOME", m_oldHome);
        if (m_oldConfig.isNull())
            qunsetenv("XDG_CONFIG_HOME");
        else
            qputenv("XDG_CONFIG_HOME", m_oldConfig);
    }
    TestHome(const TestHome&) = delete;
    TestHome& operator=(const TestHome&) = delete;

    QString path() const { return m_dir.path(); }
    QString documents() const { return m_dir.filePath(QStringLiteral("Documents")); }

private:
    QByteArray m_oldHome;
    QByteArray m_oldConfig;
    QTemporaryDir m_dir;
};
