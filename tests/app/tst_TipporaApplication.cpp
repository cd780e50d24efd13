// SPDX-License-Identifier: MIT
#include "app/TipporaApplication.h"

#include "diagnostics/ErrorReporter.h"
#include "platform/core/RuntimeError.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <new>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace {
class RecordingReporter : public ErrorReporter
{
public:
    qint16 ReportError(qint32 number, const QString& description, const QString& location) override
    {
        reports << QStringLiteral("%1|%2|%3").arg(number).arg(description, location);
        return answer;
    }
    QStringList reports;
    qint16 answer = 3; // Abort: the program goes on even so
};

// Qt's widget code is built without exception support, so a failure unwinds through its frames
// without their clean-ups, and what they held or were about to release leaks: the price of going
// on instead of ending. The leak checker passes over what the window allocates while it lives.
class LeaksPassedOver
{
public:
    LeaksPassedOver()
    {
#if defined(__SANITIZE_ADDRESS__)
        __lsan_disable();
#endif
    }
    ~LeaksPassedOver()
    {
#if defined(__SANITIZE_ADDRESS__)
        __lsan_enable();
#endif
    }
    LeaksPassedOver(const LeaksPassedOver&) = delete;
    LeaksPassedOver& operator=(const LeaksPassedOver&) = delete;
};
} // namespace

// A failure that escapes a slot is reported with where it happened, and the program goes on.
class TestTipporaApplication : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void aFailingSlotIsReportedAndTheProgramGoesOn_data();
    void aFailingSlotIsReportedAndTheProgramGoesOn();
    void aQueuedCallToo();
    void withoutAReporterNothingIsShown();
    void locations();
};

void TestTipporaApplication::aFailingSlotIsReportedAndTheProgramGoesOn_data()
{
    QTest::addColumn<bool>("outOfMemory");
    QTest::addColumn<QString>("expected");
    QTest::newRow("a RuntimeError") << false << "13|Type mismatch|frmTest.cmdThrow";
    QTest::newRow("out of memory") << true << "7|Out of memory|frmTest.cmdThrow";
}

void TestTipporaApplication::aFailingSlotIsReportedAndTheProgramGoesOn()
{
    QFETCH(bool, outOfMemory);
    QFETCH(QString, expected);
    const LeaksPassedOver leaks;
    RecordingReporter reporter;
    const TipporaApplication::Reporting reporting(*qobject_cast<TipporaApplication*>(qApp), reporter);
    QWidget window;
    window.setObjectName(QStringLiteral("frmTest"));
    auto* button = new QPushButton(QStringLiteral("Throw"), &window);
    button->setObjectName(QStringLiteral("cmdThrow"));
    int clicks = 0;
    connect(button, &QPushButton::clicked, &window, [&] {
        if (++clicks > 1)
            return;
        if (outOfMemory)
            throw std::bad_alloc();
        throw RuntimeError(Err::TypeMismatch);
    });
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(reporter.reports, QStringList{expected});
    // The button still works: nothing was left half done in Qt's event delivery.
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(clicks, 2);
    QCOMPARE(reporter.reports.size(), 1);
}

void TestTipporaApplication::aQueuedCallToo()
{
    RecordingReporter reporter;
    const TipporaApplication::Reporting reporting(*qobject_cast<TipporaApplication*>(qApp), reporter);
    QObject context;
    context.setObjectName(QStringLiteral("Timer1"));
    QTimer::singleShot(0, &context, [] { throw RuntimeError(Err::SubscriptOutOfRange); });
    QTRY_COMPARE(reporter.reports, QStringList{"9|Subscript out of range|Timer1"});
}

void TestTipporaApplication::withoutAReporterNothingIsShown()
{
    bool ran = false;
    QObject context;
    QTimer::singleShot(0, &context, [&] {
        ran = true;
        throw RuntimeError(Err::TypeMismatch);
    });
    QTRY_VERIFY(ran);
}

void TestTipporaApplication::locations()
{
    QWidget frame;
    frame.setObjectName(QStringLiteral("MDIForm1"));
    auto* area = new QMdiArea(&frame);
    auto* form = new QWidget;
    form->setObjectName(QStringLiteral("frmMain"));
    auto* key = new QPushButton(form);
    key->setObjectName(QStringLiteral("cmdKey_5"));
    auto* unnamed = new QPushButton(form);
    area->addSubWindow(form);
    QCOMPARE(TipporaApplication::locationOf(key), QStringLiteral("frmMain.cmdKey_5"));
    QCOMPARE(TipporaApplication::locationOf(unnamed), QStringLiteral("frmMain.QPushButton"));
    QCOMPARE(TipporaApplication::locationOf(form), QStringLiteral("frmMain"));
    QCOMPARE(TipporaApplication::locationOf(area), QStringLiteral("MDIForm1.QMdiArea"));
    QCOMPARE(TipporaApplication::locationOf(&frame), QStringLiteral("MDIForm1"));
}

int main(int argc, char** argv)
{
    TipporaApplication application(argc, argv);
    TestTipporaApplication test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_TipporaApplication.moc"
