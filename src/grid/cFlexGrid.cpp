#include "grid/cFlexGrid.h"
