// Marlet's results stream, on descriptor 1 at start and rebound to a results file by /f, and its error
// stream. Lines end with LF on this platform.
//
// The results stream collects its text in one buffer of its own and hands it on at the end of an event
// (EndEvent) once enough has gathered, at once on a terminal; so a results file or a pipe always sees
// whole events, and a log of many events costs few writes. Results(), Err and CloseResults hand on
// whatever is pending first.
#pragma once

#include <cstdio>
#include <string_view>

namespace marlet {

// The results stream, with everything written so far handed to it.
std::FILE* Results();
// Writes formatted text to the results stream.
void Out(const char* format, ...) __attribute__((format(printf, 1, 2)));
// Writes text as it stands.
void Write(std::string_view text);
// Writes a text of the rule libraries or the engine: C text, which ends at its first NUL, its CR LF line
// ends made LF. Returns the number of characters written.
std::size_t WriteLf(std::string_view text);
// Writes label as WriteLf does, left-justified in width columns, then a blank, text as WriteLf does, and
// an end of line.
void WriteLfField(std::string_view label, std::size_t width, std::string_view text);
// Writes prefix as it stands, then text as WriteLf does, and an end of line.
void WriteLfLine(std::string_view prefix, std::string_view text);
// Writes a number in decimal, right-justified in width columns (as "%*u").
void WriteNumber(unsigned long long value, std::size_t width = 0);
// WriteNumber at out, which has room for max(width, 20) bytes; returns the end.
char* PutNumber(char* out, unsigned long long value, std::size_t width = 0);
// A line laid out in place: room for n bytes at the end of the results, filled through the pointer and
// handed on by Take with the bytes used (as Write hands them on); nothing else is written in between.
char* Room(std::size_t n);
void Take(std::size_t used);
// An end of line on the results stream.
void EndLine();
// The end of one event's output: hands the pending text on when enough has gathered (or on a terminal).
void EndEvent();
// Writes formatted text to the error stream, after the pending results, so the two read in order.
void Err(const char* format, ...) __attribute__((format(printf, 1, 2)));
// The system error text of errno with a prefix, on the error stream.
void ErrSystem(const char* prefix);

// /f: appends to the named file from now on (created when missing); descriptor 1 when it cannot be opened.
void OpenResultsFile(const char* path);
// Closes a results file, if one is open; the stream is on descriptor 1 again.
void CloseResults();

}  // namespace marlet
