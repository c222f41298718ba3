// Giving a decoder's line its values: texts that outlive the line, or copies the line owns.
#pragma once

#include <string_view>

#include "layvex/framework/Xlate.h"

// Texts that outlive the line (code-table texts), not owned by it.
void ShowTexts(Xlate* line, const char* first, const char* second = nullptr);
// Copies of the texts, owned by the line.
void ShowCopies(Xlate* line, std::string_view first);
void ShowCopies(Xlate* line, std::string_view first, std::string_view second);
