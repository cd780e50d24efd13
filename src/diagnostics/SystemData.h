// SPDX-License-Identifier: MIT
#pragma once

struct AppState;
class DebugLog;
class ErrorReporter;

// Writes the machine's regional settings into the debug log and sets ShortDateFormat.
void WriteSystemData(AppState& state, DebugLog& log, ErrorReporter& reporter);
