#include "windows/WindowHost.h"
