// SPDX-License-Identifier: MIT
// Fills the Customize (49 columns) and Favorites (6 columns) grids from an arbitrary row string,
// builds the row strings back, and checks their shape.
#include "grid/GridRows.h"
#include "platform/core/MemoryGrid.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString row = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    for (const int columns : {49, 6}) {
        MemoryGrid grid(11, columns + 1);
        GridRows::fill(grid, 1, row, columns);
        const QString back = GridRows::build(grid, 1, columns);
        // Each cell holds no ";" and the row string has exactly one per column.
        if (back.count(QLatin1Char(';')) != columns)
            std::abort();
        // Filling again from what was built gives the same cells.
        MemoryGrid again(11, columns + 1);
        GridRows::fill(again, 1, back, columns);
        for (int c = 1; c <= columns; ++c)
            if (again.TextMatrix(1, c) != grid.TextMatrix(1, c))
                std::abort();
    }
    return 0;
}
