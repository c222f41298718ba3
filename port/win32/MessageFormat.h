// The message formatter behind FormatMessage: the home rules for inserts and escapes, bounded in what it
// reads (an insert past the arguments given stays as written) and in what it writes.
//   %1 ... %99       insert an argument, as a string unless a !printf form! follows (s, c, d, i, u, x, X, o,
//                    with flags, width, precision and the l, h, ll, I32, I64 sizes)
//   %0               end of the message, without the line end that follows
//   %n %r %t %b      CR LF, CR, tab, blank;  %. %! %space  the character itself
//   %% then a digit  kept as "%%" and the digits: a parameter reference that the caller resolves
//   %% otherwise     a single %
#pragma once

#include "port/win32/WinTypes.h"

#include <string>
#include <string_view>

// The arguments of the inserts: count of them, or, when endsAtNull, as many as precede the first null
// entry (read no further than an insert asks).
struct InsertArguments {
    const DWORD_PTR* values = nullptr;
    size_t count = 0;
    bool endsAtNull = false;
};

enum class FormatResult { Done, TooLong };

// Formats pattern into out (which it replaces); ignoreInserts copies inserts as they stand. Stops with
// TooLong as soon as out would pass limit characters.
FormatResult FormatMessageText(
    std::string_view pattern, InsertArguments arguments, bool ignoreInserts, size_t limit, std::string& out);
