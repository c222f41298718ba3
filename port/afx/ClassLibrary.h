// The class library's core in one include: strings, collections, times, modules and resources, and
// the message box.
#pragma once

#include "port/afx/Array.h"
#include "port/afx/CString.h"
#include "port/afx/List.h"
#include "port/afx/Lists.h"
#include "port/afx/Map.h"
#include "port/afx/MessageBox.h"
#include "port/afx/Modules.h"
#include "port/afx/Position.h"
#include "port/afx/Time.h"
