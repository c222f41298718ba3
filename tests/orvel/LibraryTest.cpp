// Tolvane as a process loads it: the CLIPS engine is inside it, and none of CLIPS's names are seen
// from outside, so no other copy of CLIPS in a process can take their place or be bound to them.
#include <gtest/gtest.h>

#include <dlfcn.h>
#include <link.h>

#include <string>
#include <vector>

#include "orvel/engine/Engine.h"

namespace {

TEST(TolvaneLibrary, HoldsTheEngineAndExportsNoneOfItsNames)
{
    Dl_info where{};
    ASSERT_NE(dladdr(reinterpret_cast<void*>(&engine::DribbleActive), &where), 0);
    void* tolvane = dlopen(where.dli_fname, RTLD_NOW | RTLD_NOLOAD);
    ASSERT_NE(tolvane, nullptr) << dlerror();
    for (const char* name : {"CreateEnvironment", "EnvRun", "EnvBuild", "EnvEval", "EnvAddRouter", "EnvUserFunctions"})
        EXPECT_EQ(dlsym(tolvane, name), nullptr) << name;
    dlclose(tolvane);

    std::vector<std::string> loaded;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* out) {
            static_cast<std::vector<std::string>*>(out)->push_back(info->dlpi_name);
            return 0;
        },
        &loaded);
    for (const std::string& object : loaded)
        EXPECT_EQ(object.find("libclips"), std::string::npos) << object;
}

}  // namespace
