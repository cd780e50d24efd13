// SPDX-License-Identifier: MIT
#include "platform/core/LineReader.h"

#include <QtTest>

namespace {
// Hands out its bytes in the pieces given, one piece per read; an empty piece is a failed read.
class PieceDevice : public QIODevice
{
public:
    explicit PieceDevice(QList<QByteArray> pieces) : m_pieces(std::move(pieces))
    {
        // Unbuffered keeps QIODevice from reading ahead, which would blur the borders between the
        // pieces that the tests depend on.
        open(ReadOnly | Unbuffered);
    }

protected:
    qint64 readData(char* data, qint64 max) override
    {
        if (m_pieces.isEmpty())
            return 0;
        if (m_pieces.front().isEmpty()) {
            // The empty piece is taken away before the failure is returned, so the read fails once
            // and the next one goes on with the following piece.
            m_pieces.removeFirst();
            return -1;
        }
        QByteArray& piece = m_pieces.front();
        // A piece longer than the room offered is handed out in parts, and its rest stays in front
        // for the next read.
        const qint64 n = std::min<qint64>(max, piece.size());
        std::memcpy(data, piece.constData(), static_cast<std::size_t>(n));
        piece.remove(0, n);
        // A used-up piece must go at once, or the next read would take it for a failed one.
        if (piece.isEmpty())
            m_pieces.removeFirst();
        return n;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QList<QByteArray> m_pieces;
};
} // namespace

class TestLineReader : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void lines_data();
    void lines();
};

void TestLineReader::lines_data()
{
    QTest::addColumn<QList<QByteArray>>("pieces");
    QTest::addColumn<qsizetype>("limit");
    QTest::addColumn<QStringList>(
        "expected"); // "!" after a line cut at the limit, "failed" for a failed read

    // The last line has no line end and still counts.
    QTest::newRow("LF, CR LF and lone CR")
        << QList<QByteArray>{"a\nb\r\nc\rd"} << qsizetype(10) << QStringList{"a", "b", "c", "d"};
    // The LF that opens the second piece belongs to the CR before it; taken alone it would add an
    // empty line between "a" and "b".
    QTest::newRow("CR LF split between reads")
        << QList<QByteArray>{"a\r", "\nb\r\n"} << qsizetype(10) << QStringList{"a", "b"};
    // LF, CR LF and CR are three line ends and give three empty lines, with no fourth after the
    // last end.
    QTest::newRow("empty lines are lines")
        << QList<QByteArray>{"\n\r\n\r"} << qsizetype(10) << QStringList{"", "", ""};
    // The limit counts the bytes without the line end, so four bytes fit a limit of 4.
    QTest::newRow("a line at the limit is whole")
        << QList<QByteArray>{"abcd\nx"} << qsizetype(4) << QStringList{"abcd", "x"};
    // "abc" and the "d" of the next piece fill the limit of 4; "efgh" is dropped up to the LF, so
    // "x" starts clean.
    QTest::newRow("a longer line is cut and its rest passed over")
        << QList<QByteArray>{"abc", "defgh\nx"} << qsizetype(4) << QStringList{"abcd!", "x"};
    QTest::newRow("a cut last line without an end")
        << QList<QByteArray>{"abcdef"} << qsizetype(4) << QStringList{"abcd!"};
    // "ab" must survive the failed read, so that the next call adds "c" and returns "abc".
    QTest::newRow("a failed read keeps the line so far for the next try")
        << QList<QByteArray>{"ab", QByteArray(), "c\nd"} << qsizetype(10)
        << QStringList{"failed", "abc", "d"};
}

void TestLineReader::lines()
{
    QFETCH(QList<QByteArray>, pieces);
    QFETCH(qsizetype, limit);
    PieceDevice device(pieces);
    LineReader reader(device, limit);
    QStringList got;
    QByteArray line;
    bool overlong = false;
    // The count stops a reader that never comes to an end from hanging the test.
    for (int guard = 0; guard < 100; ++guard) {
        // A false from next means the end or a failed read, and failed() tells which. After a
        // failure the loop calls next again, which is the retry the last row needs.
        if (reader.next(&line, &overlong))
            got << QString::fromLatin1(line) + (overlong ? QStringLiteral("!") : QString());
        else if (reader.failed())
            got << QStringLiteral("failed");
        else
            break;
    }
    QTEST(got, "expected");
}

QTEST_GUILESS_MAIN(TestLineReader)
#include "tst_LineReader.moc"
