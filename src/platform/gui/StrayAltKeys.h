// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>

class QKeyEvent;

// Drops an Alt+character that no access key answered before it reaches a control that takes typing:
// the box would type the letter (a date box would lose its date to it). AltGr is not Alt here: the
// platforms give it as Ctrl+Alt or as the group switch, and those keys type as ever. Menus keep
// their Alt+letter. Escape in a menu of the menu bar gives the keyboard back to where it was.
class StrayAltKeys : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    // Watches every key of the application while this lives.
    static StrayAltKeys* install(QObject* owner);
    static bool isStray(const QKeyEvent& key);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
