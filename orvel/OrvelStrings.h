// Tolvane's own string table.
#pragma once

#include "port/win32/WinTypes.h"

constexpr UINT IDS_UNIQUE_RULESET_NAMES = 10000;
constexpr UINT IDS_WITHDRAW_FAILED = 10001;

// Shows string id of this library in a message box.
int OrvelMessageBox(UINT id, UINT type);
