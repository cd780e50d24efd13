// SPDX-License-Identifier: MIT
// The Draws window's Add, Change and Delete carried out on the store, with the player's words.
#pragma once

#include "data/Draw.h"

#include <QDate>
#include <QString>

class DrawStore;
struct AppState;

// The Draws window's Add, Change and Delete carried out on the store, each with the player's words for
// what came of it. The store alone decides whether a date is taken, inside its own transaction.
namespace DrawEdits {

struct Done
{
    bool done = false;
    QString text; // done: the status line's; else the refusal's
};

Done add(DrawStore& store, const Draw& draw, const AppState& state);
// The draw of original becomes draw, perhaps of another date.
Done change(DrawStore& store, QDate original, const Draw& draw, const AppState& state);
Done remove(DrawStore& store, QDate date, const AppState& state);

} // namespace DrawEdits
