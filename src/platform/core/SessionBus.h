// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QProcessEnvironment>

// Where the session bus is, decided once while the process still has one thread. Given no
// address, libdbus starts a bus itself through `dbus-launch`, forking from whichever thread asks
// first (Qt's bus thread); a child forked from a multi-threaded process can hang before it execs,
// and the program's start-up waits on it. So the address is always explicit: the one in the
// environment, else the standard per-user socket, else one that fails at once.
class SessionBus
{
public:
    // Sets DBUS_SESSION_BUS_ADDRESS when it is unset, empty or lists an autolaunch. Call before any
    // thread starts: changing the environment races with every reader of it.
    static void settleAddress();

    // The environment as the player started this program, for the programs it starts (a browser, a
    // calculator): what settleAddress set is this process's own business.
    static QProcessEnvironment childEnvironment();

    // False when settleAddress found no bus: nothing needs connecting then.
    static bool exists();

    // The address set when there is no bus; libdbus rejects it without trying anything.
    static QByteArray noBusAddress();

    // A D-Bus address naming a Unix socket, its path escaped as D-Bus addresses require.
    static QByteArray socketAddress(const QByteArray& path);
};
