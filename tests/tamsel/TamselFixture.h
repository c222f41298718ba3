// What the Dunmarrow tests share: the lines of a CEvtInfo with their numeric values, and byte images.
#pragma once

#include "port/afx/Position.h"
#include "port/translation/EvtInfo.h"
#include "port/translation/Field.h"
#include "port/win32/WinTypes.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tamseltest {

struct Line {
    DWORD id;
    std::string label;
    std::string value;  // the shown text, else the string value
    ULONGLONG number;
    bool operator==(const Line&) const = default;
};

inline std::vector<Line> Lines(const CEvtInfo& info)
{
    std::vector<Line> lines;
    POSITION position = nullptr;
    CField* field = nullptr;
    for (info.GetFirstFieldPosition(position); info.GetField(field, position);) {
        CString text;
        CString label;
        CField::OUTFORMAT format{};
        field->GetTrans(text, format, label);
        const std::string shown = static_cast<const char*>(text);
        lines.push_back({field->GetId(),
                         static_cast<const char*>(field->GetLabel()),
                         shown.empty() ? std::string(static_cast<const char*>(field->GetStringValue())) : shown,
                         field->GetValue()});
    }
    return lines;
}

inline bool IsFreeText(const Line& line)
{
    return (line.id & ~0xFu) == 208;
}

// The values of the free-text lines, in order.
inline std::vector<std::string> FreeTexts(const CEvtInfo& info)
{
    std::vector<std::string> texts;
    for (const Line& line : Lines(info)) {
        if (IsFreeText(line))
            texts.push_back(line.value);
    }
    return texts;
}

// The labels of the lines that are not free text, in order.
inline std::vector<std::string> Labels(const CEvtInfo& info)
{
    std::vector<std::string> labels;
    for (const Line& line : Lines(info)) {
        if (!IsFreeText(line))
            labels.push_back(line.label);
    }
    return labels;
}

using Bytes = std::vector<BYTE>;

inline void PutLe(Bytes& data, std::size_t offset, std::uint64_t value, int width)
{
    for (int i = 0; i < width; ++i)
        data[offset + i] = static_cast<BYTE>(value >> (8 * i));
}

inline Bytes Le(std::uint64_t value, int width)
{
    Bytes data(width, 0);
    PutLe(data, 0, value, width);
    return data;
}

}  // namespace tamseltest
