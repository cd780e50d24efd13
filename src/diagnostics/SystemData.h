// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

class DebugLog;
class ErrorReporter;
class QLocale;

// Writes the regional settings of locale into the debug log and sets shortDateFormat to its short date
// pattern.
void WriteSystemData(const QLocale& locale, QString& shortDateFormat, DebugLog& log, ErrorReporter& reporter);
