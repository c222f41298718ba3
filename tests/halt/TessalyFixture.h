// What the Tessaly tests share: the rule libraries of this build loaded as the translation library
// loads them, and the lines of a CEvtInfo (the Brannock tests' reader). This test program is a carrier
// of Tessaly's decoders and of the ZV6 decoders at Tessaly's text base.
#pragma once

#include "port/afx/CString.h"
#include "port/translation/RuleLoader.h"
#include "rules/halt/Tessaly.h"
#include "tests/kestral/KestralFixture.h"

#include <dlfcn.h>

#include <stdexcept>
#include <string>

namespace tessalytest {

using kestraltest::Bytes;
using kestraltest::FreeTexts;
using kestraltest::Line;
using kestraltest::Lines;
using kestraltest::PutLe;

// The directory of libTessaly.so, which holds every rule library of this build.
inline std::string RulesDirectory()
{
    Dl_info where{};
    if (dladdr(reinterpret_cast<const void*>(&Translate_CA_SYS12_DEH_FRAME_HEADER), &where) == 0)
        throw std::runtime_error("dladdr");
    const std::string path = where.dli_fname;
    return path.substr(0, path.rfind('/'));
}

// The rule libraries loaded once, their tables registered.
inline CRuleLoader& Rules()
{
    static CRuleLoader* loader = [] {
        auto* rules = new CRuleLoader(CString(RulesDirectory().c_str()), {});
        rules->Load();
        return rules;
    }();
    return *loader;
}

// libTessaly.so's module handle.
inline HINSTANCE TessalyHandle()
{
    Dl_info where{};
    dladdr(reinterpret_cast<const void*>(&Translate_CA_SYS12_DEH_FRAME_HEADER), &where);
    return static_cast<HINSTANCE>(where.dli_fbase);
}

}  // namespace tessalytest
