// Marlet's results stream, on descriptor 1 at start and rebound to a results file by /f, and its error
// stream. Lines end with LF on this platform.
#pragma once

#include <cstdio>

namespace marlet {

// The results stream all normal output goes to.
std::FILE* Results();
// Writes formatted text to the results stream.
void Out(const char* format, ...) __attribute__((format(printf, 1, 2)));
// An end of line on the results stream.
void EndLine();
// Writes formatted text to the error stream, after the pending results, so the two read in order.
void Err(const char* format, ...) __attribute__((format(printf, 1, 2)));
// The system error text of errno with a prefix, on the error stream.
void ErrSystem(const char* prefix);

// /f: appends to the named file from now on (created when missing); descriptor 1 when it cannot be opened.
void OpenResultsFile(const char* path);
// Closes a results file, if one is open; the stream is on descriptor 1 again.
void CloseResults();

}  // namespace marlet
