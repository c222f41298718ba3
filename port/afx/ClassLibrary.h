// The class library's core in one include: strings, collections, times, modules and resources, the
// message box, objects and archives, exceptions, files, synchronisation objects and threads.
#pragma once

#include "port/afx/Archive.h"
#include "port/afx/Array.h"
#include "port/afx/CString.h"
#include "port/afx/Exceptions.h"
#include "port/afx/Files.h"
#include "port/afx/List.h"
#include "port/afx/Lists.h"
#include "port/afx/Map.h"
#include "port/afx/MessageBox.h"
#include "port/afx/Modules.h"
#include "port/afx/Object.h"
#include "port/afx/Position.h"
#include "port/afx/Sync.h"
#include "port/afx/Threads.h"
#include "port/afx/Time.h"
