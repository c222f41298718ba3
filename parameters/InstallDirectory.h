// The install directory, as the shell's open command of the GUI program's document type names it: the
// text before the program's name ("/sorvik", or "\SORVIK.EXE" as the home platform writes it), found
// without regard to case where it ends the program's path (the end, a blank or a quotation mark follows;
// in a path in quotation marks, only the closing one).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace fennick {

// The directory keeps its case; a leading quotation mark is dropped. Nothing without the program's name
// or for a directory that is not absolute, holds a quotation mark, or reaches 1024 bytes.
std::optional<std::string> InstallDirectoryFromCommand(std::string_view command);

// From HKEY_LOCAL_MACHINE "SOFTWARE\Classes\Sorvik.Document\shell\open\command", default value, which
// must be a plain string; nothing when it is missing or names no directory.
std::optional<std::string> FindInstallDirectory();

}  // namespace fennick
