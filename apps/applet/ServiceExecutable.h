// Where the service's program is: Vigilon in the install directory.
#pragma once

#include "port/afx/CString.h"

// The program's absolute path; empty when the install directory is not known or holds no executable
// Vigilon, so that nothing is installed that could not start.
CString ServiceExecutable();
