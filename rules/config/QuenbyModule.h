// Quenby's module: the one its exported translators make current while they run.
#pragma once

#include "port/win32/WinTypes.h"

HINSTANCE QuenbyModule();
