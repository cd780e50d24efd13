// SPDX-License-Identifier: MIT
#include "engine/DrawCheck.h"
#include "platform/gui/SystemPrinting.h"
#include "support/FrameRig.h"
#include "support/Headless.h"
#include "play/CheckPrintout.h"
#include "windows/frmDraws.h"
#include "windows/frmFavorites.h"

#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QtTest>

#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <thread>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {
// Puts a FIFO, a device link, a socket or a folder where the program expects an ordinary file, and
// checks that the program refuses it promptly, with an exact message, and leaves it as it was. A
// data table crosses every use with every kind, and one test method runs each pair. Command-line
// uses start a copy of the program as a child process with its own timeout; window and PDF uses
// run inside the test under a watchdog, since a blocked open would hang the test itself. The node
// is recorded when made and compared again after the use.
enum class Kind { Fifo, DeviceLink, Socket, Folder };
// Where the program meets the file: a command of the command line, or a window.
enum class Use {
    ExportCommand,
    ImportCommand,
    CheckDataFile,
    DrawDatabase,
    WindowExport,
    WindowImport,
    FavoritesPdf,
    CheckPdf
};

// A FIFO, a link to /dev/null, a listening socket or a folder under a path, and what it was.
class SpecialFile
{
public:
    // Makes the node and then records its state. When a step fails, m_made stays or becomes false,
    // and the test skips the row instead of failing it.
    SpecialFile(Kind kind, const QString& path) : m_kind(kind), m_path(QFile::encodeName(path))
    {
        switch (kind) {
        case Kind::Fifo:
            m_made = ::mkfifo(m_path.constData(), 0600) == 0;
            break;
        case Kind::DeviceLink:
            m_made = ::symlink("/dev/null", m_path.constData()) == 0;
            break;
        case Kind::Folder:
            m_made = ::mkdir(m_path.constData(), 0700) == 0;
            break;
        case Kind::Socket: {
            m_socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un address = {};
            address.sun_family = AF_UNIX;
            // The path must be shorter than sun_path: the copy below leaves out the terminating
            // zero, which comes from the zeroed address. Returning here leaves m_made false.
            if (static_cast<std::size_t>(m_path.size()) >= sizeof address.sun_path)
                return;
            std::memcpy(address.sun_path, m_path.constData(), static_cast<std::size_t>(m_path.size()));
            // Binding is what creates the socket's node in the file system.
            m_made = ::bind(m_socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
            break;
        }
        }
        // lstat records the link itself for a DeviceLink, where stat would follow it to the
        // device. /dev/null is recorded separately through stat.
        m_made = m_made && ::lstat(m_path.constData(), &m_before) == 0 && ::stat("/dev/null", &m_null) == 0;
    }
    // Closes only the descriptor; the node stays on disk. m_socket is -1 for the kinds that open
    // none.
    ~SpecialFile()
    {
        if (m_socket >= 0)
            ::close(m_socket);
    }
    // A copy would close the same descriptor a second time.
    SpecialFile(const SpecialFile&) = delete;
    SpecialFile& operator=(const SpecialFile&) = delete;

    bool made() const { return m_made; }
    // The same node as before, nothing put in its place, and /dev/null still the device.
    bool untouched() const
    {
        struct stat now = {};
        // A file written elsewhere and renamed over the path would have another inode; st_mode
        // holds the file type as well as the permissions, so a changed type or a chmod shows too.
        if (::lstat(m_path.constData(), &now) != 0 || now.st_ino != m_before.st_ino ||
            now.st_mode != m_before.st_mode)
            return false;
        // A folder keeps its inode when something is written into it, so it must also still be
        // empty, hidden entries included.
        if (m_kind == Kind::Folder &&
            !QDir(QFile::decodeName(m_path)).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot))
            return false;
        struct stat null = {};
        return ::stat("/dev/null", &null) == 0 && S_ISCHR(null.st_mode) && null.st_ino == m_null.st_ino;
    }

private:
    Kind m_kind;
    QByteArray m_path;
    int m_socket = -1;
    bool m_made = false;
    struct stat m_before = {};
    struct stat m_null = {};
};

// The words the program is expected to put in brackets after "is not a regular file". The link
// counts as "a device", named for what it leads to.
QString kindText(Kind kind)
{
    switch (kind) {
    case Kind::Fifo:
        return QStringLiteral("a FIFO");
    case Kind::DeviceLink:
        return QStringLiteral("a device");
    case Kind::Socket:
        return QStringLiteral("a socket");
    case Kind::Folder:
        return QStringLiteral("a folder");
    }
    return {};
}

// Ends the test process with a failure when a step has not returned in time: a hang fails, never blocks.
class Watchdog
{
public:
    explicit Watchdog(std::chrono::seconds limit)
        : m_thread([this, limit] {
              std::unique_lock lock(m_mutex);
              // Returns false only if the limit passes with m_finished still false. The predicate
              // also covers a step that ends before this thread begins to wait: the flag is then
              // already true and no notification is needed.
              if (!m_done.wait_for(lock, limit, [this] { return m_finished; })) {
                  std::fputs("FAIL!  : the program waited on a special file\n", stderr);
                  std::fflush(stderr);
                  ::_exit(3);
              }
          })
    {}
    ~Watchdog()
    {
        {
            // Setting the flag under the mutex keeps the notification from falling between the
            // thread's test of the flag and its sleep. The join then ensures that the thread is
            // gone before the members it uses.
            const std::lock_guard lock(m_mutex);
            m_finished = true;
        }
        m_done.notify_all();
        m_thread.join();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_done;
    bool m_finished = false;
    // Declared last, so that the mutex, the condition and the flag exist before the thread starts
    // to use them.
    std::thread m_thread;
};

// The defaults stand for a program that could not be copied, did not start or ran out of time.
struct Result
{
    bool finished = false;
    int code = -1;
    QString err;
};

// The real program, copied into a folder of its own (its data folder), with no display.
Result runProgram(const QString& folder, const QStringList& arguments)
{
    const QString program = folder + QStringLiteral("/tippora");
    // Copied on the first call for a folder and reused afterwards; QFile::copy carries the execute
    // permission over.
    if (!QFile::exists(program) && !QFile::copy(QStringLiteral(TIPPORA_EXECUTABLE), program))
        return {};
    QProcess process;
    process.setProcessEnvironment(withoutDisplay());
    process.start(program, arguments);
    // Also false when the program could not be started. After the kill, the second wait collects
    // the ended process.
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        return {};
    }
    // A crash counts as not finished, so the caller reports it together with a timeout.
    return {process.exitStatus() == QProcess::NormalExit, process.exitCode(),
            QString::fromUtf8(process.readAllStandardError())};
}
} // namespace

class TestSpecialFiles : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void refusedAndLeftAlone_data();
    void refusedAndLeftAlone();
};

void TestSpecialFiles::refusedAndLeftAlone_data()
{
    QTest::addColumn<int>("use");
    QTest::addColumn<int>("kind");
    const std::pair<Use, const char*> uses[] = {{Use::ExportCommand, "--export-draws"},
                                                {Use::ImportCommand, "--import-draws"},
                                                {Use::CheckDataFile, "--check's data file"},
                                                {Use::DrawDatabase, "the draw database"},
                                                {Use::WindowExport, "the window's Export"},
                                                {Use::WindowImport, "the window's Import"},
                                                {Use::FavoritesPdf, "the Favorites PDF"},
                                                {Use::CheckPdf, "the Check PDF"}};
    const std::pair<Kind, const char*> kinds[] = {{Kind::Fifo, "a FIFO"},
                                                  {Kind::DeviceLink, "a link to /dev/null"},
                                                  {Kind::Socket, "a socket"},
                                                  {Kind::Folder, "a folder"}};
    // Eight uses by four kinds give 32 rows, named like "--export-draws, a FIFO".
    for (const auto& [use, useName] : uses)
        for (const auto& [kind, kindName] : kinds)
            QTest::addRow("%s, %s", useName, kindName) << int(use) << int(kind);
}

void TestSpecialFiles::refusedAndLeftAlone()
{
    QFETCH(int, use);
    QFETCH(int, kind);
    const auto how = static_cast<Use>(use);
    const auto what = static_cast<Kind>(kind);
    FrameRig rig;
    // The data file, the database and the two PDFs are met under fixed names in the rig's folder;
    // draws.csv is a name the test itself passes on the command line or through the file chooser.
    const QString name = how == Use::CheckDataFile  ? QStringLiteral("Tippora.txt")
                         : how == Use::DrawDatabase ? QStringLiteral("Tippora.db")
                         : how == Use::FavoritesPdf ? QStringLiteral("Favorites.pdf")
                         : how == Use::CheckPdf     ? QStringLiteral("Check.pdf")
                                                    : QStringLiteral("draws.csv");
    const QString target = rig.path(name);
    const SpecialFile special(what, target);
    if (!special.made())
        QSKIP("the special file cannot be made here");
    // For a FIFO this reads "<folder>/draws.csv is not a regular file (a FIFO)".
    const QString refusal =
        target + QStringLiteral(" is not a regular file (") + kindText(what) + QLatin1Char(')');

    switch (how) {
    case Use::ExportCommand:
    case Use::ImportCommand:
    case Use::CheckDataFile:
    case Use::DrawDatabase: {
        // For the database the special file is not on the command line: an export to the ordinary
        // out.csv makes the program open its store. In the same way --check reaches Tippora.txt by
        // itself.
        const QStringList arguments =
            how == Use::ExportCommand   ? QStringList{QStringLiteral("--export-draws"), target}
            : how == Use::DrawDatabase  ? QStringList{QStringLiteral("--export-draws"), rig.path(QStringLiteral("out.csv"))}
            : how == Use::ImportCommand ? QStringList{QStringLiteral("--import-draws"), target}
                                        : QStringList{QStringLiteral("--check"), QStringLiteral("2025-01-04"),
                                                      QStringLiteral("--superzahl"), QStringLiteral("5")};
        const Result r = runProgram(rig.folder.path(), arguments);
        QVERIFY2(r.finished, "the program waited on the special file or crashed");
        if (how == Use::DrawDatabase) {
            // The store's own words, the same for every kind of file.
            QCOMPARE(r.err, QStringLiteral("tippora: ") + target + QStringLiteral(" is not a regular file.\n"));
            QCOMPARE(r.code, 1);
            // The refusal must come before the export creates its output.
            QVERIFY(!QFile::exists(rig.path(QStringLiteral("out.csv"))));
            break;
        }
        const QString tail = how == Use::ExportCommand ? QStringLiteral("; nothing is written.\n")
                             : how == Use::ImportCommand
                                 ? QStringLiteral(".\n")
                                 : QStringLiteral("; the Favorites rows cannot be read.\n");
        QCOMPARE(r.err, QStringLiteral("tippora: ") + refusal + tail);
        // A file named on the command line is refused with 2, the program's own data file with 1,
        // as the database is above.
        QCOMPARE(r.code, how == Use::CheckDataFile ? 1 : 2);
        break;
    }
    case Use::WindowExport:
    case Use::WindowImport: {
        // These steps run in the test's own process, where opening a FIFO with no partner at the
        // other end can block for good. It is disarmed when the block is left.
        const Watchdog watchdog(std::chrono::seconds(60));
        rig.frame->openWindow(WindowKind::Draws);
        auto* draws = rig.child<frmDraws>(WindowKind::Draws);
        // Must be set before the click, which opens the chooser and returns only once the refusal
        // has been shown.
        rig.files.answers = {target};
        const bool exporting = how == Use::WindowExport;
        QTest::mouseClick(draws->findChild<QPushButton*>(exporting ? QStringLiteral("cmdExport")
                                                                   : QStringLiteral("cmdImport")),
                          Qt::LeftButton);
        QCOMPARE(rig.box.texts(),
                 QStringList{exporting ? QStringLiteral("The draws cannot be exported.\r\n\r\n") + refusal +
                                             QStringLiteral("; nothing is written.")
                                       : QStringLiteral("The draws cannot be imported.\r\n\r\n") + refusal +
                                             QLatin1Char('.')});
        break;
    }
    case Use::FavoritesPdf:
    case Use::CheckPdf: {
        // The PDF path is taken only without a default printer.
        if (!QPrinterInfo::defaultPrinter().isNull())
            QSKIP("a printer is set up here: the page would go to it, not to the PDF");
        SystemPrinting printing(QStringLiteral(TIPPORA_PRINTING_FOLDER));
        rig.printing.through = &printing;
        // Answers the error box that the failed print brings up; for the check, this leads to
        // GivenUp.
        rig.box.answers = {MsgBox::Abort};
        const Watchdog watchdog(std::chrono::seconds(60));
        QString where;
        if (how == Use::FavoritesPdf) {
            rig.frame->openWindow(WindowKind::Favorites);
            QVERIFY(FrameRig::trigger(rig.child<frmFavorites>(WindowKind::Favorites),
                                      QStringLiteral("mnuPrint")));
            where = QStringLiteral("frmFavorites.PrintFavoriteNumbers");
        } else {
            const DrawCheck check({}, 5, 120);
            QCOMPARE(CheckPrintout::print(rig.context, check, QStringLiteral("04.01.2025")),
                     CheckPrintout::Outcome::GivenUp);
            where = QStringLiteral("frmDraws.PrintCheck");
        }
        // The text is the same for all four kinds and names neither path nor kind; only the last
        // line tells the two printouts apart.
        QCOMPARE(
            rig.box.texts(),
            QStringList{QStringLiteral("An error has occured: 75\r\nPath/File access error\r\n") + where});
        break;
    }
    }
    // Reached by every use whose checks passed, since each case leaves the switch with a break.
    QVERIFY(special.untouched());
}

QTEST_MAIN(TestSpecialFiles)
#include "tst_SpecialFiles.moc"
