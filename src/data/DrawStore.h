// SPDX-License-Identifier: MIT
#pragma once

#include "data/Draw.h"

#include <QList>
#include <QString>
#include <QVariantList>

#include <functional>
#include <memory>
#include <optional>

// The draw history in "Tippora.db" in the data folder (SQLite). Nothing is opened until open() is
// called; a file that cannot be opened or is damaged is left exactly as it is and the store stays closed.
// Every change is one transaction; several changes share one through transaction().
class DrawStore
{
public:
    static constexpr const char* FileName = "Tippora.db";

    explicit DrawStore(QString dataFolder);
    ~DrawStore();
    DrawStore(const DrawStore&) = delete;
    DrawStore& operator=(const DrawStore&) = delete;

    // Opens the database (creating or upgrading it) on the first call; later calls return the same result.
    bool open();
    bool isOpen() const;
    // What went wrong last, in words, with the file's place where that helps.
    QString lastError() const;
    QString path() const;
    // The name of this store's Qt SQL connection, for code in this folder that keeps its own tables in
    // the same file (valid while the store is open).
    QString connectionName() const;

    // Newest first.
    QList<Draw> draws() const;
    // From and to included; newest first.
    QList<Draw> draws(QDate from, QDate to) const;
    // The newest `count` draws, newest first.
    QList<Draw> latest(int count) const;
    std::optional<Draw> draw(QDate date) const;
    // From and to included (either may be invalid: no bound), oldest first, one at a time as they are
    // read; visit returns false to stop. False when they cannot be read (lastError says why).
    bool forEach(QDate from, QDate to, const std::function<bool(const Draw&)>& visit) const;
    int count() const;

    // Each refuses a draw that DrawRules::fault rejects, and a date that is already stored (insert) or
    // not stored (update, remove). The numbers may come in any order.
    bool insert(const Draw& draw);
    bool update(QDate original, const Draw& draw);
    bool remove(QDate date);
    // Runs changes in one transaction: committed when they return true, rolled back otherwise.
    bool transaction(const std::function<bool()>& changes);

    // The window reports a failure to open once per run.
    bool failureReported() const { return m_failureReported; }
    void setFailureReported() { m_failureReported = true; }

private:
    struct Connection;
    bool openConnection();
    bool fail(const QString& what) const;
    QList<Draw> select(const QString& tail, const QVariantList& values) const;
    bool query(const QString& tail, const QVariantList& values,
               const std::function<bool(const Draw&)>& visit) const;

    QString m_folder;
    QString m_connectionName;
    std::unique_ptr<Connection> m_connection;
    std::optional<bool> m_opened;
    mutable QString m_lastError;
    bool m_inTransaction = false;
    bool m_failureReported = false;
};
