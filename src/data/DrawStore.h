// SPDX-License-Identifier: MIT
// The stored draws: open, read, add, change and delete, in "Tippora.db" of the data folder.
#pragma once

#include "data/Draw.h"
#include "data/DrawImport.h"
#include "data/StoreError.h"

#include <QList>
#include <QString>
#include <QVariantList>

#include <array>

class DrawCsv;
class QIODevice;
class DrawStaging;
class QSqlError;
class QSqlQuery;
struct sqlite3;

#include <functional>
#include <memory>
#include <optional>

// The draw history in "Tippora.db" in the data folder (SQLite). Nothing is opened until open() is
// called; a file that cannot be opened or is damaged is left exactly as it is and the store stays closed
// until the next open() tries again. Every change is one write transaction (BEGIN IMMEDIATE), so what it
// reads inside is what it writes; several changes share one through transaction(). Opening and every
// statement wait up to the busy timeout for another Tippora holding the file.
class DrawStore
{
public:
    static constexpr const char* FileName = "Tippora.db";
    static constexpr int BusyTimeoutMs = 5000;
    // What the player is told when another Tippora holds the file longer than the busy timeout.
    static QString inUseText();

    explicit DrawStore(QString dataFolder, int busyTimeoutMs = BusyTimeoutMs);
    ~DrawStore();
    DrawStore(const DrawStore&) = delete;
    DrawStore& operator=(const DrawStore&) = delete;

    // Opens the database (creating or upgrading it); once open, later calls return at once, and after a
    // failure the next call tries again.
    bool open();
    bool isOpen() const;
    // What went wrong last, in words, with the file's place where that helps.
    QString lastError() const;
    StoreFault lastFault() const { return m_lastFailure.fault; }
    const StoreError& lastFailure() const { return m_lastFailure; }
    // A failure of a statement on this store's connection, classified (busy, damaged, read-only folder),
    // for code in this folder that keeps its own tables in the same file.
    StoreError errorOf(const QSqlError& error) const;
    QString path() const;
    // The name of this store's Qt SQL connection, for code in this folder that keeps its own tables in
    // the same file (valid while the store is open).
    QString connectionName() const;

    // Every read says when it failed; an empty list is only ever "no draws".
    // Newest first.
    Fetched<QList<Draw>> draws() const;
    // From and to included; newest first.
    Fetched<QList<Draw>> draws(QDate from, QDate to) const;
    // The newest `count` draws, newest first.
    Fetched<QList<Draw>> latest(int count) const;
    // nullopt inside: no draw of that date is stored.
    Fetched<std::optional<Draw>> draw(QDate date) const;
    // From and to included (either may be invalid: no bound), oldest first unless asked otherwise, one at
    // a time as they are read; visit returns false to stop. False when they cannot be read (lastError
    // says why).
    enum class Order { OldestFirst, NewestFirst };
    bool forEach(QDate from, QDate to, const std::function<bool(const Draw&)>& visit,
                 Order order = Order::OldestFirst) const;
    Fetched<int> count() const;
    // A page of the list, newest first: count draws from the offset-th newest on.
    Fetched<QList<Draw>> page(int offset, int count) const;
    // The count newest draws older than date, newest first: the next page after a known one.
    Fetched<QList<Draw>> olderThan(QDate date, int count) const;
    // How many stored draws are newer than date: its row in a list newest first.
    Fetched<int> countNewerThan(QDate date) const;
    // Reads every page of the file (SQLite's quick_check); false with "damaged" and what it found.
    bool quickCheck() const;

    // Each refuses a draw that DrawRules::fault rejects, and a date that is already stored (insert, or
    // update onto another date: StoreFault::DateTaken) or not stored (update, remove). The numbers may
    // come in any order.
    bool insert(const Draw& draw);
    bool update(QDate original, const Draw& draw);
    bool remove(QDate date);
    // Stores an import file's draws in one write transaction, measured against the draws as stored at
    // that moment: new dates are inserted, a stored draw gains the quotes the file brings (the others are
    // kept), a conflict keeps the stored draw. Nothing is kept when it is cancelled or fails.
    DrawImportResult importDraws(const DrawImport& import, const DrawProgress& progress = {});
    // Reads an import file straight into a temporary table of this store's connection as it goes (a draw
    // per date, later lines of a date completing its quotes) and measures it against the stored draws:
    // what comes back holds the counts and the notes, never the draws. nullopt with *error set when the
    // file cannot be read or staged, or when cancelled. importStaged() then stores it as importDraws
    // does; a later stageFile, dropStaged or the store's closing drops it. Without measure, only the
    // file's own notes. words words the conflicts, now and when the staged draws are stored.
    std::optional<DrawImport> stageFile(const DrawCsv& csv, const QString& path, QString* error,
                                        const DrawProgress& progress = {}, bool measure = true,
                                        const DrawWords& words = {});
    // The same from a device, named in the messages as name.
    std::optional<DrawImport> stageDevice(const DrawCsv& csv, QIODevice& device, const QString& name,
                                          QString* error, const DrawProgress& progress = {},
                                          bool measure = true, const DrawWords& words = {});
    DrawImportResult importStaged(const DrawProgress& progress = {});
    // Drops a staged file that is not to be stored, and its table with it.
    void dropStaged();

    // Runs changes in one write transaction: committed when they return true, rolled back otherwise.
    bool transaction(const std::function<bool()>& changes);

    // The window reports a lasting failure to open once per run (a busy store every time).
    bool failureReported() const { return m_failureReported; }
    void setFailureReported() { m_failureReported = true; }

private:
    struct Connection;
    // Record a failure for lastError() and return false.
    bool fail(const QString& what) const;
    bool openConnection();
    void closeConnection();
    bool failWith(StoreError error) const;
    StoreError errorOf(const QSqlError& error, const QString& doing) const;
    Fetched<QList<Draw>> select(const QString& tail, const QVariantList& values) const;
    Fetched<int> number(const QString& sql, const QVariantList& values) const;
    bool query(const QString& tail, const QVariantList& values,
               const std::function<bool(const Draw&)>& visit) const;
    std::optional<QSqlQuery>& insertQuery();
    sqlite3* handle() const;
    // Records the connection's last failure of the C interface (code) for lastError() and returns false.
    bool failSqlite(int code, const QString& doing) const;

    QString m_folder;
    QString m_connectionName;
    int m_busyTimeoutMs;
    std::unique_ptr<Connection> m_connection;
    bool m_opened = false;
    mutable StoreError m_lastFailure;
    // Set when a statement or quickCheck found the file damaged.
    mutable std::optional<StoreError> m_damage;
    bool m_inTransaction = false;
    // The staged import works on this store's connection and reports through its failures.
    friend class DrawStaging;
    std::unique_ptr<DrawStaging> m_staging;
    bool m_failureReported = false;
};
