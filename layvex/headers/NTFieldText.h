// Texts of an NT record's string fields, read within the field's bytes whether or not they end in NUL.
#pragma once

#include <string>
#include <vector>

#include "layvex/framework/DataField.h"

// The field's first string; empty when the field is not valid or has no bytes.
std::string FirstStringOf(DataField* field);
// The field's strings, at most its element count of them.
std::vector<std::string> StringsOf(DataField* field);
