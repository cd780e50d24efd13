// SPDX-License-Identifier: MIT
#pragma once

#include "platform/core/MessageBox.h"

// The box the player answers: a QMessageBox with the style's buttons, icon and default button.
class QtMessageBox : public MessageBoxService
{
public:
    int show(const QString& text, int style, const QString& title) override;
};
