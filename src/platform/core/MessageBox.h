// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// Button sets, icons and default buttons as style bits, combined as Buttons | Icon | Default.
namespace MsgBox {
enum Style : int {
    OKOnly = 0,
    OKCancel = 1,
    AbortRetryIgnore = 2,
    YesNoCancel = 3,
    YesNo = 4,
    RetryCancel = 5,
    Critical = 16,
    Question = 32,
    Exclamation = 48,
    Information = 64,
    DefaultButton1 = 0,
    DefaultButton2 = 256,
    DefaultButton3 = 512,
};
enum Answer : int { OK = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7 };
} // namespace MsgBox

// Every modal box of the program goes through this, so a test can answer it.
class MessageBoxService
{
public:
    virtual ~MessageBoxService() = default;
    // Returns one of MsgBox::Answer.
    virtual int show(const QString& text, int style, const QString& title) = 0;
};
