// SPDX-License-Identifier: MIT
#include "platform/Preload.h"

#include <QFontDatabase>
#include <QStringList>
#include <QtTest>

// A worker that is never started, never told to go on, told twice, or started after its guard, must
// still end: a hang here would hang every start of the program that ends early (a second copy, an
// Abort in start-up).
class TestPreload : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void endsWhetherOrNotTheApplicationStepCame();
};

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
    }
    {
        Preload preload;
        const Preload::Guard ends(preload);
        preload.start();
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
    QVERIFY(QFontDatabase::families().contains(QStringLiteral("Liberation Sans")));
}

QTEST_MAIN(TestPreload)
#include "tst_Preload.moc"
