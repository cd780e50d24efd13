// SPDX-License-Identifier: MIT
#include "platform/core/SessionBus.h"
#include "platform/gui/Preload.h"

#include <QApplication>
#include <QDBusConnection>
#include <QFile>
#include <QFontDatabase>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <optional>

#include <dlfcn.h>
#include <fontconfig/fontconfig.h>
#include <pthread.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {
std::atomic<int> forks{0};
std::atomic<int> fontListsOnTheMainThread{0};
std::atomic<int> fontListsElsewhere{0};
pthread_t mainThread;
} // namespace

// Qt fills its font list through fontconfig's FcFontList; this test's own definition, exported
// from the executable, counts on which thread that happens and hands on to fontconfig's.
extern "C" FcFontSet* FcFontList(FcConfig* config, FcPattern* pattern, FcObjectSet* objects)
{
    using Real = FcFontSet* (*)(FcConfig*, FcPattern*, FcObjectSet*);
    static const auto real = reinterpret_cast<Real>(dlsym(RTLD_NEXT, "FcFontList"));
    ++(pthread_equal(pthread_self(), mainThread) ? fontListsOnTheMainThread : fontListsElsewhere);
    return real(config, pattern, objects);
}

namespace {

// A listening Unix socket where a session bus would have its own.
class Socket
{
public:
    explicit Socket(const QString& path) : m_path(QFile::encodeName(path))
    {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        if (m_path.size() >= qsizetype(sizeof address.sun_path))
            return;
        std::copy(m_path.begin(), m_path.end(), address.sun_path);
        m_fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        if (m_fd >= 0 && ::bind(m_fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0)
            m_listening = ::listen(m_fd, 1) == 0;
    }
    ~Socket()
    {
        if (m_fd >= 0)
            ::close(m_fd);
        ::unlink(m_path.constData());
    }
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;
    bool listening() const { return m_listening; }

private:
    QByteArray m_path;
    int m_fd = -1;
    bool m_listening = false;
};

void setAddress(const char* address)
{
    if (address == nullptr)
        ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
    else
        ::setenv("DBUS_SESSION_BUS_ADDRESS", address, 1);
}
} // namespace

class TestPreload : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fillsQtsFontListOnTheWorker();
    void endsWhetherOrNotTheApplicationStepCame();
    void settlesTheSessionBusAddress_data();
    void settlesTheSessionBusAddress();
    void escapesTheSocketPath();
    // Last: the session bus connection is made once per process.
    void neverStartsABusWhereNoneExists();

private:
    QTemporaryDir m_runtime;
};

void TestPreload::fillsQtsFontListOnTheWorker()
{
    QVERIFY2(fontListsOnTheMainThread + fontListsElsewhere == 0,
             "Qt's font list was filled before the preload, so this proves nothing");
    {
        Preload preload;
        const Preload::Guard ends(preload);
        preload.start();
        preload.proceed();
    }
    QVERIFY(fontListsElsewhere > 0);
    QCOMPARE(fontListsOnTheMainThread.load(), 0);
    // The user-interface thread then finds the list filled.
    QVERIFY(QFontDatabase::families().contains(QStringLiteral("Liberation Sans")));
    QCOMPARE(fontListsOnTheMainThread.load(), 0);
}

// A worker that is never started, never told to go on, told twice, or started after its guard, must
// still end: a hang here would hang every start of the program that ends early (a second copy, an
// Abort in start-up).
void TestPreload::endsWhetherOrNotTheApplicationStepCame()
{
    {
        Preload preload;
    }
    {
        Preload preload;
        const Preload::Guard ends(preload);
    }
    {
        Preload preload;
        const Preload::Guard ends(preload);
        preload.start();
        preload.proceed();
        preload.proceed();
    }
    {
        Preload preload;
        {
            const Preload::Guard ends(preload);
        }
        preload.start();
        preload.proceed();
    }
}

void TestPreload::settlesTheSessionBusAddress_data()
{
    QTest::addColumn<QByteArray>("given");
    QTest::addColumn<bool>("socketExists");
    QTest::addColumn<bool>("runtimeFolderSet");
    QTest::addColumn<QByteArray>("expected");

    const QByteArray socket = SessionBus::socketAddress(QFile::encodeName(m_runtime.filePath("bus")));
    QTest::newRow("an address given stays")
        << QByteArray("unix:path=/given") << true << true << QByteArray("unix:path=/given");
    QTest::newRow("the standard socket when none is given") << QByteArray() << true << true << socket;
    QTest::newRow("an empty address counts as none") << QByteArray("") << true << true << socket;
    // libdbus would start a bus itself from Qt's bus thread.
    QTest::newRow("an autolaunch counts as none") << QByteArray("autolaunch:") << true << true << socket;
    QTest::newRow("an autolaunch after another address counts as none")
        << QByteArray("unix:path=/given;autolaunch:") << false << true << SessionBus::noBusAddress();
    QTest::newRow("no socket: an address that fails at once")
        << QByteArray() << false << true << SessionBus::noBusAddress();
    QTest::newRow("no runtime folder: an address that fails at once")
        << QByteArray() << true << false << SessionBus::noBusAddress();
}

void TestPreload::settlesTheSessionBusAddress()
{
    QFETCH(QByteArray, given);
    QFETCH(bool, socketExists);
    QFETCH(bool, runtimeFolderSet);
    QFETCH(QByteArray, expected);

    std::optional<Socket> bus;
    if (socketExists) {
        bus.emplace(m_runtime.filePath(QStringLiteral("bus")));
        QVERIFY(bus->listening());
    }
    if (runtimeFolderSet)
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_runtime.path()));
    else
        qunsetenv("XDG_RUNTIME_DIR");
    setAddress(given.isNull() ? nullptr : given.constData());

    {
        Preload preload;
    }
    QCOMPARE(qgetenv("DBUS_SESSION_BUS_ADDRESS"), expected);
    QCOMPARE(SessionBus::exists(), expected != SessionBus::noBusAddress());
}

void TestPreload::escapesTheSocketPath()
{
    QCOMPARE(SessionBus::socketAddress("/run/user/1000/bus"), QByteArray("unix:path=/run/user/1000/bus"));
    QCOMPARE(SessionBus::socketAddress("/tmp/a b;c=d,e%/bus"),
             QByteArray("unix:path=/tmp/a%20b%3bc%3dd%2ce%25/bus"));
}

// libdbus, given no address and a display, forks `dbus-launch` from Qt's bus thread. The
// accessibility bridge asks for the session bus on the user-interface thread as this test does.
void TestPreload::neverStartsABusWhereNoneExists()
{
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_runtime.path()));
    qputenv("DISPLAY", ":9999");
    setAddress(nullptr);
    {
        Preload preload;
        const Preload::Guard ends(preload);
        preload.start();
        preload.proceed();
    }
    forks = 0;
    QVERIFY(!QDBusConnection::sessionBus().isConnected());
    QCOMPARE(forks.load(), 0);
}

int main(int argc, char** argv)
{
    mainThread = pthread_self();
    pthread_atfork([] { ++forks; }, nullptr, nullptr);
    QApplication application(argc, argv);
    TestPreload test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_Preload.moc"
