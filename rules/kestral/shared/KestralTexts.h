// The texts of the shared Kestral decoders, under Brannock's ids (rules/kestral/BrannockStrings.h).
//
// A library that links KestralShared defines kestral::kTextBase (hidden, its own) and one static
// kestral::SharedTexts, which adds these texts to its string table at kTextBase + id; the decoders load
// their texts from there (TextId). Brannock's base is 0; a carrier whose own numbers meet Brannock's
// picks a base above them.
#pragma once

#include "port/afx/Modules.h"
#include "port/win32/WinTypes.h"

#include <cstddef>
#include <vector>

namespace kestral {

// Defined by each library that carries the shared decoders.
extern const UINT kTextBase;

// The texts by decoder group; SharedTexts registers them all.
extern const ModuleString kSharedTexts[];  // PAL temporaries block
extern const std::size_t kSharedTextCount;
extern const ModuleString kCpuRegisterTexts[];
extern const std::size_t kCpuRegisterTextCount;
extern const ModuleString kNodeRegisterTexts[];
extern const std::size_t kNodeRegisterTextCount;

// The id under which the carrier's table holds Brannock's text id.
inline UINT TextId(UINT id)
{
    return kTextBase + id;
}

// The shared texts registered for the module that holds this object, each at base + id.
class SharedTexts {
public:
    explicit SharedTexts(UINT base = kTextBase);

private:
    std::vector<ModuleString> m_rows;
    ModuleStringTable m_table;
};

}  // namespace kestral
