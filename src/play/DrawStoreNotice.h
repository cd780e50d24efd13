// SPDX-License-Identifier: MIT
// What the player is told when the draw database cannot be used or is checked.
#pragma once

#include <QString>

#include <optional>

class DrawStore;
struct AppContext;

// What the player is told of the draw database itself: that it cannot be used, and what a check of the
// whole file found.
namespace DrawStoreNotice {

struct Notice
{
    QString text;
    int style = 0; // MsgBox buttons and icon
};

// After a failed open: a busy store every time (it may be free in a moment), a lasting failure once per
// run; nullopt when it was told already.
std::optional<Notice> unusable(DrawStore& store, AppContext& context);
// Reads every page of the file (DrawStore::quickCheck) and says whether it is sound.
Notice checked(DrawStore& store, AppContext& context);

} // namespace DrawStoreNotice
