#include "parameters/InstallDirectory.h"

#include "parameters/FennickState.h"
#include "port/win32/Registry.h"
#include "port/win32/WinError.h"

#include <algorithm>
#include <cctype>

namespace fennick {

namespace {

constexpr const char* OpenCommandKey = "SOFTWARE\\Classes\\Sorvik.Document\\shell\\open\\command";
constexpr std::string_view ProgramNames[] = {"/sorvik", "\\sorvik.exe"};

// Where the first of the program names that ends the program's path begins, or npos. A quoted path
// ends at its closing quotation mark (blanks belong to it); a plain one at the end, a blank or a quote.
size_t FindProgram(std::string_view command)
{
    std::string lower(command);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    const size_t closingQuote = !lower.empty() && lower[0] == '"' ? lower.find('"', 1) : std::string::npos;
    const auto endsPath = [&](size_t at) {
        if (closingQuote != std::string::npos)
            return at == closingQuote;
        return at == lower.size() || lower[at] == ' ' || lower[at] == '"';
    };
    size_t best = std::string::npos;
    for (std::string_view name : ProgramNames) {
        for (size_t at = lower.find(name); at != std::string::npos; at = lower.find(name, at + 1)) {
            if (endsPath(at + name.size())) {
                best = std::min(best, at);
                break;
            }
        }
    }
    return best;
}

}  // namespace

std::optional<std::string> InstallDirectoryFromCommand(std::string_view command)
{
    const size_t at = FindProgram(command);
    if (at == std::string::npos)
        return std::nullopt;
    std::string_view directory = command.substr(0, at);
    if (!directory.empty() && directory.front() == '"')
        directory.remove_prefix(1);
    if (directory.empty() || directory.front() != '/' || directory.find('"') != std::string_view::npos ||
        directory.size() > LongestPath)
        return std::nullopt;
    return std::string(directory);
}

std::optional<std::string> FindInstallDirectory()
{
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, OpenCommandKey, 0, KEY_READ, &key) != ERROR_SUCCESS)
        return std::nullopt;
    char value[LongestPath + 1] = {};
    DWORD type = 0;
    DWORD size = sizeof value - 1;
    const LONG result = RegQueryValueExA(key, nullptr, nullptr, &type, reinterpret_cast<BYTE*>(value), &size);
    RegCloseKey(key);
    if (result != ERROR_SUCCESS || type != REG_SZ)
        return std::nullopt;
    return InstallDirectoryFromCommand(value);  // the last byte of the buffer stays a terminator
}

}  // namespace fennick
