// The rule-set files that the command line names: each directory's "*.krs" files in the order the
// search returns them, and each file whose last three characters are "krs" in any case. Paths whose
// status cannot be read are skipped.
#pragma once

#include "port/afx/CString.h"

#include <vector>

std::vector<CString> RuleSetFiles(const std::vector<CString>& paths);
