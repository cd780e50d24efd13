// SPDX-License-Identifier: MIT
#include "platform/core/InstanceChannel.h"

#include <QDir>
#include <QSocketNotifier>
#include <QStandardPaths>

#include <cerrno>
#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {
// Carries the request "show" from a second copy of the program to the running one over a Unix
// socket, using system calls and Qt's socket notifiers. On the running side listen opens the
// socket, accept registers each connection in m_connections, read collects its bytes, and drop
// closes it and removes its entry. On the other side askToShow sends the request and takes the
// closing of the connection as the answer. Both sides must use the same path.
const QByteArray ShowRequest = "show\n";
constexpr qsizetype LongestRequest = 64;

QString defaultSocketPath()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    return folder + QStringLiteral("/tippora.socket");
}

// False when the path does not fit a socket address.
bool addressOf(const QString& path, sockaddr_un& address)
{
    const QByteArray encoded = QFile::encodeName(path);
    std::memset(&address, 0, sizeof address);
    address.sun_family = AF_UNIX;
    // A name as long as sun_path is refused too, since the last byte is needed for the ending zero
    // that memset left there.
    if (encoded.isEmpty() || static_cast<std::size_t>(encoded.size()) >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, encoded.constData(), static_cast<std::size_t>(encoded.size()));
    return true;
}

sockaddr* generic(sockaddr_un& address)
{
    return reinterpret_cast<sockaddr*>(&address);
}
} // namespace

InstanceChannel::InstanceChannel(QObject* parent) : InstanceChannel(defaultSocketPath(), parent) {}

InstanceChannel::InstanceChannel(QString socketPath, QObject* parent)
    : QObject(parent), m_path(std::move(socketPath))
{}

InstanceChannel::~InstanceChannel()
{
    // drop erases the entry it is given, so the loop takes the new first one until none is left.
    while (!m_connections.empty())
        drop(m_connections.begin()->first);
    // An object that is not listening leaves the socket file alone, as it may belong to another
    // copy.
    if (m_listener >= 0) {
        ::close(m_listener);
        ::unlink(QFile::encodeName(m_path).constData());
    }
}

bool InstanceChannel::listen(std::function<void()> onShow)
{
    m_onShow = std::move(onShow);
    sockaddr_un address;
    if (m_listener >= 0 || !addressOf(m_path, address))
        return false;
    // Non-blocking, so the loop in accept ends when no connection is waiting instead of stalling
    // the event loop.
    const int listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (listener < 0)
        return false;
    ::unlink(address.sun_path);
    // With this mask the socket file gets at most mode 0700. The mask belongs to the whole
    // process, so it is put back right after bind.
    const mode_t mask = ::umask(0077); // the user's own, whatever the folder allows
    const bool bound = ::bind(listener, generic(address), sizeof address) == 0;
    ::umask(mask);
    if (!bound || ::listen(listener, 8) != 0) {
        ::close(listener);
        return false;
    }
    // Set only after success, because the destructor removes the socket file when this is not
    // negative.
    m_listener = listener;
    m_notifier = new QSocketNotifier(m_listener, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &InstanceChannel::accept);
    return true;
}

void InstanceChannel::accept()
{
    int connection;
    while ((connection = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK)) >= 0) {
        auto* notifier = new QSocketNotifier(connection, QSocketNotifier::Read, this);
        m_connections[connection] = {notifier, {}};
        connect(notifier, &QSocketNotifier::activated, this, [this, connection] { read(connection); });
    }
}

// A request may arrive in pieces: "sh" is kept and waits, and "ow" with the line end completes it.
// A closed connection, another error or 64 bytes without a line end leads to drop.
void InstanceChannel::read(int connection)
{
    QByteArray& received = m_connections[connection].second;
    char buffer[LongestRequest];
    const ssize_t got = ::recv(connection, buffer, sizeof buffer, 0);
    if (got < 0 && (errno == EAGAIN || errno == EINTR))
        return;
    if (got > 0)
        received.append(buffer, got);
    const bool complete = received.contains('\n');
    if (!complete && got > 0 && received.size() < LongestRequest)
        return;
    // Anything else than the one request is not ours and is dropped.
    const bool show = received == ShowRequest;
    // received refers into the entry that drop erases, so the comparison has to come first.
    // Dropping before the callback frees the waiting copy without making it sit through m_onShow.
    drop(connection);
    if (show && m_onShow)
        m_onShow();
}

void InstanceChannel::drop(int connection)
{
    const auto found = m_connections.find(connection);
    if (found == m_connections.end())
        return;
    // Switched off at once, because the notifier outlives the descriptor, whose number the system
    // may give to a new connection.
    found->second.first->setEnabled(false);
    // drop can run inside this notifier's own signal, where deleting it directly would destroy the
    // sender.
    found->second.first->deleteLater();
    ::close(connection);
    m_connections.erase(found);
}

bool InstanceChannel::askToShow(int timeoutMs) const
{
    sockaddr_un address;
    if (!addressOf(m_path, address))
        return false;
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket < 0)
        return false;
    // 1500 ms becomes 1 s and 500000 µs. The limit holds for each call separately, not for their
    // sum, and 0 would mean waiting without limit.
    const timeval timeout{.tv_sec = timeoutMs / 1000, .tv_usec = (timeoutMs % 1000) * 1000};
    ::setsockopt(socket, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);
    ::setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    // MSG_NOSIGNAL turns a connection closed by the other side into an error result; otherwise
    // SIGPIPE could end the process.
    bool asked = ::connect(socket, generic(address), sizeof address) == 0 &&
                 ::send(socket, ShowRequest.constData(), static_cast<std::size_t>(ShowRequest.size()),
                        MSG_NOSIGNAL) == ShowRequest.size();
    // The running copy closes its end once it has read the request.
    char ignored;
    // 0 means the other side closed the connection; a timeout gives -1, so a copy that hangs
    // counts as not asked.
    if (asked)
        asked = ::recv(socket, &ignored, 1, 0) == 0;
    ::close(socket);
    return asked;
}
