// What the Quenby tests share: Quenby's registration as the translation library calls it, and the lines
// of a CEvtInfo (the Brannock tests' view of them).
#pragma once

#include "port/afx/Lists.h"
#include "rules/config/Quenby.h"
#include "tests/kestral/KestralFixture.h"
#include "tests/support/config/ConfigFrames.h"

#include <dlfcn.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace quenbytest {

using configframe::Bytes;
using kestraltest::FreeTexts;
using kestraltest::Labels;
using kestraltest::Line;
using kestraltest::Lines;

constexpr DWORD kSelfTest = 0xFFFFFFFF;
constexpr DWORD kPattern = 0xFFFFFFFE;

inline int CallQuenbyEnumerate(CStringList* names)
{
    Dl_info where{};
    if (dladdr(reinterpret_cast<const void*>(&Translate_FRU_TABLE), &where) == 0)
        throw std::runtime_error("dladdr");
    void* handle = dlopen(where.dli_fname, RTLD_NOW | RTLD_NOLOAD);
    if (handle == nullptr)
        throw std::runtime_error("dlopen");
    auto* enumerate = reinterpret_cast<int (*)(CStringList*)>(dlsym(handle, "EnumerateFunctions"));
    dlclose(handle);
    return enumerate(names);
}

// Registers Quenby's name tables once, so that lines carry their analysis names.
inline void RegisterQuenby()
{
    static const bool registered = [] {
        CStringList names;
        return CallQuenbyEnumerate(&names) == 1;
    }();
    (void)registered;
}

// The value of every line whose label is label, in order.
inline std::vector<std::string> ValuesOf(const CEvtInfo& info, const std::string& label)
{
    std::vector<std::string> values;
    for (const Line& line : Lines(info)) {
        if (line.label == label)
            values.push_back(line.value);
    }
    return values;
}

// The free texts that follow the first line labelled label, up to the next line that is not free text.
inline std::vector<std::string> TextsAfter(const CEvtInfo& info, const std::string& label)
{
    std::vector<std::string> texts;
    bool inside = false;
    for (const Line& line : Lines(info)) {
        const bool freeText = (line.id & ~0xFu) == 208;
        if (inside && !freeText)
            break;
        if (inside)
            texts.push_back(line.value);
        inside = inside || (!freeText && line.label == label);
    }
    return texts;
}

// The labels of the lines that are not free text, in order.
inline std::vector<std::string> ValueLabels(const CEvtInfo& info)
{
    std::vector<std::string> labels;
    for (const Line& line : Lines(info)) {
        if ((line.id & ~0xFu) != 208)
            labels.push_back(line.label);
    }
    return labels;
}

// The ids of the group, heading and free-text lines and the labels of the others: the frame's outline.
inline std::vector<std::string> Outline(const CEvtInfo& info)
{
    std::vector<std::string> outline;
    for (const Line& line : Lines(info)) {
        switch (line.id & ~0xFu) {
        case 240:
            outline.push_back("start");
            break;
        case 256:
            outline.push_back("end");
            break;
        case 0:
            outline.push_back(line.label.find("FRU Subpacket") != std::string::npos ? "fru" : "resource");
            break;
        default:
            break;
        }
    }
    return outline;
}

}  // namespace quenbytest
