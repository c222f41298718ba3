// What the Brannock tests share: the lines of a CEvtInfo, and byte images of Kestral structures.
#pragma once

#include "port/afx/Lists.h"
#include "port/afx/Position.h"
#include "port/translation/EvtInfo.h"
#include "port/translation/Field.h"
#include "port/win32/WinTypes.h"
#include "rules/kestral/Brannock.h"

#include <dlfcn.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace kestraltest {

struct Line {
    DWORD id;
    std::string label;
    std::string value;  // the shown text, else the string value
    std::string name;
    bool operator==(const Line&) const = default;
};

inline std::vector<Line> Lines(const CEvtInfo& info)
{
    std::vector<Line> lines;
    POSITION position = nullptr;
    CField* field = nullptr;
    if (!info.GetFirstFieldPosition(position))
        return lines;
    while (info.GetField(field, position)) {
        CString text;
        CString label;
        CField::OUTFORMAT format{};
        field->GetTrans(text, format, label);
        const std::string shown = static_cast<LPCTSTR>(text);
        lines.push_back({field->GetId(),
                         static_cast<LPCTSTR>(label),
                         shown.empty() ? std::string(static_cast<LPCTSTR>(field->GetStringValue())) : shown,
                         static_cast<LPCTSTR>(field->GetName())});
    }
    return lines;
}

inline std::vector<std::string> Labels(const CEvtInfo& info)
{
    std::vector<std::string> labels;
    for (const Line& line : Lines(info))
        labels.push_back(line.label);
    return labels;
}

// The values of the free-text lines (id 208, any instance).
inline std::vector<std::string> FreeTexts(const CEvtInfo& info)
{
    std::vector<std::string> texts;
    for (const Line& line : Lines(info)) {
        if ((line.id & ~0xFu) == 208)
            texts.push_back(line.value);
    }
    return texts;
}

// The ids of the group start and end lines (240 and 256, each with its instance), in order.
inline std::vector<DWORD> GroupIds(const CEvtInfo& info)
{
    std::vector<DWORD> ids;
    for (const Line& line : Lines(info)) {
        if (line.id >= 240 && line.id < 272)
            ids.push_back(line.id);
    }
    return ids;
}

// Brannock's EnumerateFunctions as the translation library finds it: by dlsym in Brannock itself.
inline int CallBrannockEnumerate(CStringList* names)
{
    Dl_info where{};
    if (dladdr(reinterpret_cast<const void*>(&Translate_SW_ERR_FLAGS), &where) == 0)
        throw std::runtime_error("dladdr");
    void* handle = dlopen(where.dli_fname, RTLD_NOW | RTLD_NOLOAD);
    if (handle == nullptr)
        throw std::runtime_error("dlopen");
    auto* enumerate = reinterpret_cast<int (*)(CStringList*)>(dlsym(handle, "EnumerateFunctions"));
    dlclose(handle);
    return enumerate(names);
}

// Registers Brannock's name tables, so that lines carry their analysis names.
inline void RegisterBrannock()
{
    CStringList names;
    CallBrannockEnumerate(&names);
}

using Bytes = std::vector<BYTE>;

inline void PutLe(Bytes& data, std::size_t offset, std::uint64_t value, int width)
{
    for (int i = 0; i < width; ++i)
        data[offset + i] = static_cast<BYTE>(value >> (8 * i));
}

}  // namespace kestraltest
