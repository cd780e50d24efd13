// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

class ErrorReporter;
class SettingsStore;

// The per-user settings of the program, with their failures reported.
QString KestrowGetSetting(SettingsStore& store, ErrorReporter& reporter, const QString& key,
                          const QString& defaultValue);
void KestrowSaveSetting(SettingsStore& store, ErrorReporter& reporter, const QString& key,
                        const QString& value);
