// SPDX-License-Identifier: MIT
#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

// Another Tippora holding "Tippora.db": a connection of its own, on a thread of its own, takes the lock
// (IMMEDIATE: a writer in the middle of an import; EXCLUSIVE: one committing, which keeps readers out too)
// and holds it for holdMs, or until release(). The constructor returns once the lock is held.
class StoreLock
{
public:
    enum class Kind { Writer, Exclusive };
    static constexpr int UntilReleased = -1;

    StoreLock(const QString& path, Kind kind, int holdMs = UntilReleased)
    {
        static std::atomic<int> serial{0};
        const QString name = QStringLiteral("store-lock-%1").arg(++serial);
        m_thread = std::thread([this, path, kind, holdMs, name] {
            {
                QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
                db.setDatabaseName(path);
                bool held = db.open();
                QSqlQuery q(db);
                held = held && q.exec(kind == Kind::Writer ? QStringLiteral("BEGIN IMMEDIATE")
                                                           : QStringLiteral("BEGIN EXCLUSIVE"));
                std::unique_lock lock(m_mutex);
                m_held = held;
                m_ready = true;
                m_changed.notify_all();
                const auto released = [this] { return m_released; };
                if (holdMs == UntilReleased)
                    m_changed.wait(lock, released);
                else
                    m_changed.wait_for(lock, std::chrono::milliseconds(holdMs), released);
                if (held)
                    q.exec(QStringLiteral("ROLLBACK"));
                q.finish();
                db.close();
            }
            QSqlDatabase::removeDatabase(name);
        });
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [this] { return m_ready; });
    }
    ~StoreLock()
    {
        release();
        m_thread.join();
    }
    StoreLock(const StoreLock&) = delete;
    StoreLock& operator=(const StoreLock&) = delete;

    bool held() const { return m_held; }
    void release()
    {
        std::lock_guard lock(m_mutex);
        m_released = true;
        m_changed.notify_all();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_ready = false;
    bool m_held = false;
    bool m_released = false;
    std::thread m_thread;
};
