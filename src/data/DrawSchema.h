// SPDX-License-Identifier: MIT
// The draw database's layout and the steps that take an older file up to it.
#pragma once

#include <QList>
#include <QStringList>

// The draw database's layout by version. Step i takes a database of version i to version i + 1; a new
// version appends a step and never changes an earlier one, so every older file can be brought up to date.
namespace DrawSchema {
const QList<QStringList>& steps();
// The version this program writes (PRAGMA user_version).
int currentVersion();
} // namespace DrawSchema
