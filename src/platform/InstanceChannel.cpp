/*
 * Lets a second copy of the program ask the running one to show itself, over a local socket. The
 * running copy calls listen and runs the callback for each "show" line it receives; the other
 * calls askToShow, which connects to the same path, writes that line and waits for the connection
 * to close.
 */
#include "platform/InstanceChannel.h"

#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>

namespace {
const QByteArray ShowRequest = "show\n";

QString defaultSocketPath()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    return folder + QStringLiteral("/tippora.socket");
}
} // namespace

InstanceChannel::InstanceChannel(QObject* parent) : InstanceChannel(defaultSocketPath(), parent) {}

InstanceChannel::InstanceChannel(QString socketPath, QObject* parent) : QObject(parent), m_path(std::move(socketPath))
{}

bool InstanceChannel::listen(std::function<void()> onShow)
{
    m_onShow = std::move(onShow);
    m_server = new QLocalServer(this);
    // Has to be set before listen, which creates the socket with these access rights.
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    // A socket file left by a crashed copy would otherwise make listen fail because the address is
    // in use.
    QLocalServer::removeServer(m_path);
    connect(m_server, &QLocalServer::newConnection, this, [this] {
        // One signal may stand for several waiting connections.
        while (QLocalSocket* socket = m_server->nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
                if (!socket->canReadLine())
                    return;
                // Anything else is not ours and is dropped.
                if (socket->readLine(64) == ShowRequest && m_onShow)
                    m_onShow();
                socket->disconnectFromServer();
            });
        }
    });
    return m_server->listen(m_path);
}

bool InstanceChannel::askToShow(int timeoutMs) const
{
    QLocalSocket socket;
    socket.connectToServer(m_path);
    if (!socket.waitForConnected(timeoutMs))
        return false;
    socket.write(ShowRequest);
    if (!socket.waitForBytesWritten(timeoutMs))
        return false;
    // The running copy closes its end once it has read the request.
    socket.waitForDisconnected(timeoutMs);
    // The written request counts as success, even if the wait for the close timed out.
    return true;
}
