// SPDX-License-Identifier: MIT
// A library under the printing module's name that has none of its functions.
#include <QtGlobal>

extern "C" Q_DECL_EXPORT int tippora_not_printing()
{
    return 0;
}
