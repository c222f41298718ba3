/*
 * Builds directory paths as text only; nothing here checks or creates the directories.
 */
#include "port/win32/SorvikRoot.h"

#include <cctype>
#include <cstdlib>

std::string SorvikRootDir()
{
    const char* root = std::getenv("SORVIK_ROOT");
    return (root != nullptr && *root != '\0') ? root : "/var/lib/sorvik";
}

std::string SorvikHostDir(const char* computer)
{
    if (computer == nullptr)
        return SorvikRootDir();
    while (*computer == '\\')
        ++computer;
    if (*computer == '\0')
        return SorvikRootDir();
    // Upper-casing makes "alpha" and "\\Alpha" share hosts/ALPHA on a case-sensitive file system.
    // Callers must test for the empty result before appending to it, or they would get a path from
    // the file system's root.
    std::string name;
    for (const char* p = computer; *p != '\0'; ++p) {
        const auto c = static_cast<unsigned char>(*p);
        // A computer name never names a path of its own.
        if (c == '/' || c == '\\' || std::iscntrl(c))
            return {};
        name += static_cast<char>(std::toupper(c));
    }
    if (name == "." || name == "..")
        return {};
    return SorvikRootDir() + "/hosts/" + name;
}
