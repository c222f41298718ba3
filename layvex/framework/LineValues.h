// Giving a decoder's line its values: texts that outlive the line, or copies the line owns.
#pragma once

#include <string>

#include "layvex/framework/Xlate.h"

// Texts that outlive the line (code-table texts), not owned by it.
void ShowTexts(Xlate* line, const char* first, const char* second = nullptr);
// Copies of the texts, owned by the line.
void ShowCopies(Xlate* line, const std::string& first);
void ShowCopies(Xlate* line, const std::string& first, const std::string& second);
