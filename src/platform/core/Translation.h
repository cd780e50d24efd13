// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The language the program speaks to the player: English, its own words, or German from its
// translation and Qt's. Data (the data file, the log, the database, the command line's output for
// scripts) is never translated.
namespace Translation {

enum class Language { English, German };

// "en" or "de", as the setting and --language give it; empty for anything else.
std::optional<Language> fromName(const QString& name);

// The desktop's language: the first of its languages that the program speaks; English when none is.
// A messages locale of C or POSIX is English whatever LANGUAGE says, as the C library has it.
Language ofDesktop(const QStringList& uiLanguages, const QString& messagesLocale);
// The desktop's, from QLocale::system() and the environment.
Language ofDesktop();

// --language before the setting, the setting before the desktop.
Language choose(const QString& option, const QString& setting);

// The setting, read from the settings file without the search for it that opening the store costs.
QString storedSetting();
inline const QString SettingKey = QStringLiteral("Language");

// German installs the program's translation from the first of folders that has it and Qt's own;
// English installs nothing. False when the program's translation was not found (Qt's may still be).
bool install(Language language, const QStringList& folders);

// What install() last installed; English before it.
Language current();

// The help page of the language in use, in folder: tipporalite_de.hlp for German where it exists.
QString helpFile(const QString& folder);

} // namespace Translation
