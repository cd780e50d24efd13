// SPDX-License-Identifier: MIT
#include "platform/Keypad.h"

#include "platform/RuntimeError.h"

// Raises run-time error 340 and so never returns to its caller.
void ArrayKeypad::missingKey()
{
    throw RuntimeError(Err::ControlArrayElementMissing);
}
