// Splits CLIPS source text into its top-level constructs, one record each.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct SplitResult {
    std::vector<std::string> constructs;
    std::string error;  // empty when the text split cleanly
    int errorLine = 0;
};

// Comments (';' to the end of the line) are dropped; strings are kept as written.
SplitResult SplitConstructs(std::string_view source);
