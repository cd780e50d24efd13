// SPDX-License-Identifier: MIT
#include "platform/core/SettingsStore.h"
#include "platform/core/Translation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using Translation::Language;

// Follows the choice of language from its inputs to the loaded texts: the desktop's languages
// alone, then option, setting and environment together, then the setting's file, and last the
// translations and the help page. Each _data slot fills a table, and the slot named like it runs
// once per row. The slots run in one process in the order declared here, so the environment and
// the installed language carry over. That is why choice() puts LC_ALL back, why
// germanLoadsBothTranslations() can expect English at its start, and why the last slot installs
// English before it looks at anything.
class TestTranslation : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void desktopLanguage_data();
    void desktopLanguage();
    void choice_data();
    void choice();
    void settingIsReadFromTheSettingsFile();
    void germanLoadsBothTranslations();
    void germanHelpPageWhereThereIsOne();
};

void TestTranslation::desktopLanguage_data()
{
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<QString>("messages");
    QTest::addColumn<Language>("expected");
    QTest::newRow("German desktop") << QStringList{"de-DE"} << "de_DE.UTF-8" << Language::German;
    QTest::newRow("Swiss German") << QStringList{"de-CH"} << "de_CH.UTF-8" << Language::German;
    QTest::newRow("English desktop") << QStringList{"en-US"} << "en_US.UTF-8" << Language::English;
    // French is neither of the two languages, so it is passed over and the second entry decides.
    QTest::newRow("French, then German")
        << QStringList{"fr-FR", "de-DE"} << "fr_FR.UTF-8" << Language::German;
    // The order of the list decides, even against a messages locale that is German.
    QTest::newRow("English before German")
        << QStringList{"en-GB", "de-DE"} << "de_DE.UTF-8" << Language::English;
    QTest::newRow("French only") << QStringList{"fr-FR"} << "fr_FR.UTF-8" << Language::English;
    // The list asks for German in this row and the next two, so only the messages locale can turn
    // the answer to English.
    QTest::newRow("C locale ignores LANGUAGE") << QStringList{"de-DE"} << "C" << Language::English;
    QTest::newRow("C.UTF-8 ignores LANGUAGE") << QStringList{"de-DE"} << "C.UTF-8" << Language::English;
    QTest::newRow("POSIX ignores LANGUAGE") << QStringList{"de-DE"} << "POSIX" << Language::English;
}

void TestTranslation::desktopLanguage()
{
    QFETCH(QStringList, uiLanguages);
    QFETCH(QString, messages);
    QFETCH(Language, expected);
    // Both inputs are arguments, so this table needs no change to the environment.
    QCOMPARE(Translation::ofDesktop(uiLanguages, messages), expected);
}

void TestTranslation::choice_data()
{
    QTest::addColumn<QByteArray>("lang");
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("setting");
    QTest::addColumn<Language>("expected");
    QTest::newRow("German desktop") << QByteArray("de_DE.UTF-8") << ""
                                    << "" << Language::German;
    QTest::newRow("English desktop") << QByteArray("en_US.UTF-8") << ""
                                     << "" << Language::English;
    QTest::newRow("C desktop") << QByteArray("C.UTF-8") << ""
                               << "" << Language::English;
    QTest::newRow("setting over the desktop") << QByteArray("de_DE.UTF-8") << ""
                                              << "en" << Language::English;
    // The setting is written in capitals here: its case must not matter.
    QTest::newRow("setting de on English") << QByteArray("en_US.UTF-8") << ""
                                           << "DE" << Language::German;
    // The desktop is English too, so this row only sets the option against the setting. The next
    // one has German in the option alone.
    QTest::newRow("option over the setting") << QByteArray("en_US.UTF-8") << "en"
                                             << "de" << Language::English;
    QTest::newRow("option de") << QByteArray("C.UTF-8") << "de"
                               << "en" << Language::German;
    // "fr" counts as no setting, and de_DE.UTF-8 decides.
    QTest::newRow("unknown setting leaves the desktop") << QByteArray("de_DE.UTF-8") << ""
                                                        << "fr" << Language::German;
}

void TestTranslation::choice()
{
    QFETCH(QByteArray, lang);
    QFETCH(QString, option);
    QFETCH(QString, setting);
    QFETCH(Language, expected);
    // The desktop as its session sets it; the suite's own LC_ALL would hide it.
    const QByteArray all = qgetenv("LC_ALL");
    // LC_ALL goes before LANG, and LANGUAGE before both for messages. Left set, either could
    // decide in place of the row's LANG.
    qunsetenv("LC_ALL");
    qunsetenv("LANGUAGE");
    qputenv("LANG", lang);
    const Language chosen = Translation::choose(option, setting);
    // Put back before the comparison: a failing QCOMPARE returns at once, and the later rows and
    // slots would run with this row's environment.
    qputenv("LC_ALL", all);
    qputenv("LANG", "C.UTF-8");
    QCOMPARE(chosen, expected);
}

void TestTranslation::settingIsReadFromTheSettingsFile()
{
    const QTemporaryDir config;
    const QByteArray before = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    // Asked while the folder is still empty, so that the "de" read later can only come from the
    // save below.
    const QString none = Translation::storedSetting();
    // Written as the program writes its settings, into the file it finds.
    QtSettingsStore(QtSettingsStore::defaultFile()).save(Translation::SettingKey, QStringLiteral("de"));
    const QString stored = Translation::storedSetting();
    // Asked while the variable still names the temporary folder. The comparisons wait until it is
    // put back.
    const QString file = QtSettingsStore::defaultFile();
    qputenv("XDG_CONFIG_HOME", before);
    QCOMPARE(none, QString());
    QCOMPARE(stored, QStringLiteral("de"));
    // Shows that the save went into the temporary folder and not into the settings of whoever runs
    // the tests.
    QVERIFY2(file.startsWith(config.path()), qPrintable(file));
}

void TestTranslation::germanLoadsBothTranslations()
{
    QCOMPARE(Translation::current(), Language::English);
    QVERIFY(!Translation::install(Language::German, {QStringLiteral("/nonexistent")}));
    // The folder without translations stands first again: it must be passed over, not end the
    // search.
    QVERIFY(Translation::install(Language::German,
                                 {QStringLiteral("/nonexistent"), QStringLiteral(TIPPORA_QM_FOLDER)}));
    QCOMPARE(Translation::current(), Language::German);
    // The lookup goes by context and exact English text, so a changed wording in the program needs
    // the same change here.
    QCOMPARE(QCoreApplication::translate("CommandLine", "Shows this help and ends."),
             QStringLiteral("Zeigt diese Hilfe und endet."));
    // Qt's own, for the standard buttons.
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&Yes"), QStringLiteral("&Ja"));
}

void TestTranslation::germanHelpPageWhereThereIsOne()
{
    const QTemporaryDir folder;
    // The slot before left German installed. English is installed with no folders to search.
    Translation::install(Language::English, {});
    QCOMPARE(Translation::helpFile(folder.path()), folder.path() + "/tipporalite.hlp");
    Translation::install(Language::German, {QStringLiteral(TIPPORA_QM_FOLDER)});
    // German is installed but the folder has no German page, so the general name comes back.
    QCOMPARE(Translation::helpFile(folder.path()), folder.path() + "/tipporalite.hlp");
    // An empty file will do: the page is chosen by its being there, not by what it holds.
    QFile german(folder.path() + "/tipporalite_de.hlp");
    QVERIFY(german.open(QIODevice::WriteOnly));
    german.close();
    QCOMPARE(Translation::helpFile(folder.path()), folder.path() + "/tipporalite_de.hlp");
}

// Runs with a QCoreApplication only, so no display is needed.
QTEST_GUILESS_MAIN(TestTranslation)
#include "tst_Translation.moc"
