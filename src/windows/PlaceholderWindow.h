#pragma once

#include "windows/ChildWindow.h"

// A working window still to be built: its caption and the shared menu set, so every entry opens it.
class PlaceholderWindow : public ChildWindow
{
    Q_OBJECT

public:
    PlaceholderWindow(WindowKind kind, WindowEnv env, QWidget* parent = nullptr);
};
