/*
 * Gives the process's rule loader a temporary directory of symbolic links, one for the library
 * behind each given symbol, and loads from it at once. The environment has to be set before Load
 * runs.
 */
#include "bench/support/BenchRules.h"

#include "port/translation/RuleLoader.h"

#include <dlfcn.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace benchevents {

bool UseRuleLibrariesOf(std::initializer_list<const void*> symbols)
{
    char pattern[] = "/tmp/sorvik-bench-rules-XXXXXX";
    if (mkdtemp(pattern) == nullptr)
        return false;
    const std::string root = pattern;
    std::filesystem::create_directories(root + "/rules");
    std::filesystem::create_directories(root + "/state");
    for (const void* symbol : symbols) {
        Dl_info where{};
        // dladdr gives 0 for an address in no loaded object; such a symbol adds no link.
        if (dladdr(symbol, &where) == 0)
            continue;
        const std::filesystem::path library = std::filesystem::canonical(where.dli_fname);
        // Two symbols of one library would give the same link name, and create_symlink throws on
        // the second.
        std::filesystem::create_symlink(library, root + "/rules/" + library.filename().string());
    }
    setenv("SORVIK_ROOT", (root + "/state").c_str(), 1);
    setenv("SORVIK_RULES_DIR", (root + "/rules").c_str(), 1);
    unsetenv("SORVIK_RULES");
    CRuleLoader::Process().Load();
    // This deletes the links, not the libraries they point to.
    std::filesystem::remove_all(root);
    return true;
}

}  // namespace benchevents
