// SPDX-License-Identifier: MIT
#include "platform/core/Translation.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QSettings>
#include <QStandardPaths>
#include <QTranslator>

namespace Translation {

namespace {
// Settles on English or German and loads the translators for it. The choice runs from an explicit
// option through the stored setting to the desktop's locale, and install then records the result
// here, in the state that current and helpFile read. Until install runs, that state is English.
// Choosing a language does not change the state, so the chosen value has to be passed to install.
Language g_current = Language::English;

bool isCLocale(const QString& name)
{
    // The dot limits the prefix to names such as "C.UTF-8"; another name that merely starts with C
    // is not taken.
    return name == QLatin1String("C") || name.startsWith(QLatin1String("C.")) ||
           name == QLatin1String("POSIX");
}

QString messagesLocale()
{
    // The first non-empty variable wins: with LC_ALL empty and LC_MESSAGES "de_DE.UTF-8", LANG is
    // not looked at.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const QString value = qEnvironmentVariable(variable); !value.isEmpty())
            return value;
    return QStringLiteral("C");
}

bool load(QTranslator& translator, const QString& file, const QString& folder)
{
    // An empty folder would leave the file name relative to the working directory.
    return !folder.isEmpty() && translator.load(file, folder);
}
} // namespace

std::optional<Language> fromName(const QString& name)
{
    const QString lower = name.trimmed().toLower();
    if (lower == QLatin1String("en"))
        return Language::English;
    if (lower == QLatin1String("de"))
        return Language::German;
    return std::nullopt;
}

Language ofDesktop(const QStringList& uiLanguages, const QString& messagesLocale)
{
    if (isCLocale(messagesLocale))
        return Language::English;
    // Order decides: "fr-FR", "de-DE", "en-US" skips French and returns German before English is
    // reached.
    for (const QString& language : uiLanguages) {
        if (language.startsWith(QLatin1String("de")))
            return Language::German;
        if (language.startsWith(QLatin1String("en")) || isCLocale(language))
            return Language::English;
    }
    return Language::English;
}

Language ofDesktop()
{
    const QString messages = messagesLocale();
    // The C locale is settled before QLocale has to ask the system for its languages.
    if (isCLocale(messages))
        return Language::English;
    return ofDesktop(QLocale::system().uiLanguages(), messages);
}

Language choose(const QString& option, const QString& setting)
{
    // An unknown name counts as not given: option "fr" with setting "de" yields German.
    if (const std::optional<Language> given = fromName(option))
        return *given;
    if (const std::optional<Language> stored = fromName(setting))
        return *stored;
    return ofDesktop();
}

QString storedSetting()
{
    const QString file = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                         QStringLiteral("/Kestrow/Kestrow.ini");
    // Most files name no language: those are not parsed at every start.
    QFile bytes(file);
    if (!bytes.open(QIODevice::ReadOnly) || !bytes.readAll().contains(SettingKey.toLatin1()))
        return {};
    const QSettings settings(file, QSettings::IniFormat);
    return settings.value(QStringLiteral("Tippora /") + SettingKey).toString();
}

bool install(Language language, const QStringList& folders)
{
    // Set before anything is loaded, so current() and helpFile() go by German even when this
    // returns false.
    g_current = language;
    if (language == Language::English)
        return true;
    // Qt's own texts: the standard buttons, the file dialog, the context menus.
    auto* qt = new QTranslator(QCoreApplication::instance());
    if (qt->load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    else
        delete qt;
    auto* own = new QTranslator(QCoreApplication::instance());
    for (const QString& folder : folders)
        if (load(*own, QStringLiteral("tippora_de"), folder)) {
            // Installed after Qt's texts and therefore searched before them, since Qt asks the
            // newest translator first.
            QCoreApplication::installTranslator(own);
            return true;
        }
    delete own;
    return false;
}

Language current()
{
    return g_current;
}

QString helpFile(const QString& folder)
{
    // A missing German page falls through to the general one, whose existence is not checked.
    if (g_current == Language::German) {
        const QString german = folder + QStringLiteral("/tipporalite_de.hlp");
        if (QFile::exists(german))
            return german;
    }
    return folder + QStringLiteral("/tipporalite.hlp");
}

} // namespace Translation
