// SPDX-License-Identifier: MIT
#include "data/TextCodec.h"

#include <QTest>

// Checks how raw bytes become text: input that is valid UTF-8 as a whole is read as UTF-8, and
// anything else is read as Windows-1252, one character per byte. The table rows feed decode()
// single cases, each decoded twice, and a last test sends all 256 byte values through in one call.
class TestTextCodec : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void decode_data();
    void decode();
    void everyByteOfTheCodePage();
};

void TestTextCodec::decode_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("expected");
    QTest::newRow("plain ASCII") << QByteArray("F1=1;2;") << QStringLiteral("F1=1;2;");
    QTest::newRow("valid UTF-8 stays UTF-8") << QByteArray("M\xc3\xa4rz") << QStringLiteral("M\u00e4rz");
    QTest::newRow("a lone high byte is Windows-1252") << QByteArray("M\xe4rz") << QStringLiteral("M\u00e4rz");
    QTest::newRow("the euro sign at 0x80") << QByteArray("\x80 5") << QStringLiteral("\u20ac 5");
    QTest::newRow("0x9F is Y with diaeresis") << QByteArray("\x9f") << QStringLiteral("\u0178");
    QTest::newRow("the unassigned 0x81 stays a C1 control")
        << QByteArray("a\x81z") << QStringLiteral("a\u0081z");
    QTest::newRow("the unassigned 0x8D, 0x8F, 0x90, 0x9D")
        << QByteArray("\x8d\x8f\x90\x9d") << QStringLiteral("\u008d\u008f\u0090\u009d");
    // C3 A4 alone would be one character in UTF-8, but the lone E4 after it makes the whole input
    // invalid, so the three bytes give three characters.
    QTest::newRow("UTF-8 and Windows-1252 mixed read as Windows-1252")
        << QByteArray("\xc3\xa4\xe4") << QStringLiteral("\u00c3\u00a4\u00e4");
}

void TestTextCodec::decode()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, expected);
    QCOMPARE(TextCodec::decode(bytes), expected);
    // The shared converter carries nothing from one line to the next.
    QCOMPARE(TextCodec::decode(bytes), expected);
}

void TestTextCodec::everyByteOfTheCodePage()
{
    // In rising order 0x80 follows 0x7F, which is not valid UTF-8, so the code page applies. Each
    // character's index is then its byte value.
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(static_cast<char>(b));
    const QString text = TextCodec::decode(all);
    QCOMPARE(text.size(), 256);
    // Outside 0x80 to 0x9F the code page is Latin-1.
    for (int b = 0; b < 256; ++b)
        if (b < 0x80 || b > 0x9f)
            QCOMPARE(text[b].unicode(), static_cast<char16_t>(b));
    // These 32 characters are the bytes 0x80 to 0x9F, from the euro sign to Y with diaeresis.
    QCOMPARE(text.mid(0x80, 0x20),
             QStringLiteral("\u20ac\u0081\u201a\u0192\u201e\u2026\u2020\u2021\u02c6\u2030"
                            "\u0160\u2039\u0152\u008d\u017d\u008f\u0090\u2018\u2019\u201c"
                            "\u201d\u2022\u2013\u2014\u02dc\u2122\u0161\u203a\u0153\u009d"
                            "\u017e\u0178"));
}

QTEST_GUILESS_MAIN(TestTextCodec)
#include "tst_TextCodec.moc"
