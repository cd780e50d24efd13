// SPDX-License-Identifier: MIT
#include "platform/core/SessionBus.h"

#include <QList>

#include <algorithm>
#include <cstdlib>

#include <sys/stat.h>
#include <unistd.h>

namespace {
const char* const addressVariable = "DBUS_SESSION_BUS_ADDRESS";

// What the variable was before settleAddress set it. Written while the process has one thread.
enum class Before { Kept, Unset, Given };
Before g_before = Before::Kept;
QByteArray g_given;

// An address that would have libdbus start a bus itself: none, or one that lists autolaunch.
bool launchesABus(const char* address)
{
    if (address == nullptr || *address == '\0')
        return true;
    const QList<QByteArray> entries = QByteArray(address).split(';');
    return std::any_of(entries.begin(), entries.end(),
                       [](const QByteArray& entry) { return entry.trimmed().startsWith("autolaunch:"); });
}

// The per-user bus of a systemd or elogind session; libdbus would look there too, but only
// after deciding on its own, and its fallback is the autolaunch.
QByteArray standardSocket()
{
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime == nullptr || *runtime != '/')
        return {};
    const QByteArray path = QByteArray(runtime) + "/bus";
    struct stat info
    {};
    if (::stat(path.constData(), &info) != 0 || !S_ISSOCK(info.st_mode) || info.st_uid != ::getuid())
        return {};
    return path;
}
} // namespace

void SessionBus::settleAddress()
{
    const char* address = std::getenv(addressVariable);
    if (!launchesABus(address)) {
        g_before = Before::Kept;
        return;
    }
    g_before = address == nullptr ? Before::Unset : Before::Given;
    g_given = address == nullptr ? QByteArray() : QByteArray(address);
    const QByteArray socket = standardSocket();
    const QByteArray chosen = socket.isEmpty() ? noBusAddress() : socketAddress(socket);
    // Under Qt's lock of the environment: Qt's own readers on other threads (a test's watchdog) are safe.
    qputenv(addressVariable, chosen);
}

QProcessEnvironment SessionBus::childEnvironment()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const QString name = QString::fromLatin1(addressVariable);
    if (g_before == Before::Unset)
        environment.remove(name);
    else if (g_before == Before::Given)
        environment.insert(name, QString::fromLocal8Bit(g_given));
    return environment;
}

bool SessionBus::exists()
{
    const char* address = std::getenv(addressVariable);
    return address != nullptr && *address != '\0' && noBusAddress() != address;
}

QByteArray SessionBus::noBusAddress()
{
    return QByteArrayLiteral("disabled:");
}

QByteArray SessionBus::socketAddress(const QByteArray& path)
{
    QByteArray address = "unix:path=";
    for (const char c : path) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                           c == '-' || c == '_' || c == '/' || c == '.' || c == '*';
        if (plain)
            address += c;
        else
            address += '%' + QByteArray::number(static_cast<unsigned char>(c), 16).rightJustified(2, '0');
    }
    return address;
}
