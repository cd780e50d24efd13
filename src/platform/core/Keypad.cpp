// SPDX-License-Identifier: MIT
#include "platform/core/Keypad.h"

#include "platform/core/RuntimeError.h"

// Fails with error 340 for key numbers outside 1 to 49.
void ArrayKeypad::missingKey()
{
    throw RuntimeError(Err::ControlArrayElementMissing);
}
