// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <functional>
#include <map>

class QSocketNotifier;

// How a second copy reaches the running one: the first copy listens on a local socket in the
// user's runtime folder, a second copy asks it to show itself and then ends. Plain Unix sockets:
// Qt's local sockets would load its network library at every start for this one line.
class InstanceChannel : public QObject
{
    Q_OBJECT

public:
    explicit InstanceChannel(
        QObject* parent = nullptr); // $XDG_RUNTIME_DIR (or the temp folder)/tippora.socket
    explicit InstanceChannel(QString socketPath, QObject* parent = nullptr);
    ~InstanceChannel() override;

    // The running copy: onShow runs on the event loop whenever another copy asks. Called only
    // by the copy that holds the instance lock, so a socket left by a crash is taken over.
    bool listen(std::function<void()> onShow);

    // A second copy: true when the running copy took the request.
    bool askToShow(int timeoutMs = 2000) const;

    QString socketPath() const { return m_path; }

private:
    void accept();
    void read(int connection);
    void drop(int connection);

    QString m_path;
    int m_listener = -1;
    QSocketNotifier* m_notifier = nullptr;
    std::map<int, std::pair<QSocketNotifier*, QByteArray>> m_connections;
    std::function<void()> m_onShow;
};
