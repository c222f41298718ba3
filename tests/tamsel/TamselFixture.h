// What the Dunmarrow tests share: the lines of a CEvtInfo with their numeric values, and byte images.
#pragma once

#include "port/afx/Position.h"
#include "port/translation/EvtInfo.h"
#include "port/translation/Field.h"
#include "port/win32/WinTypes.h"
#include "rules/toolkit/Toolkit.h"
#include "tests/tamsel/TamselBytes.h"

#include <gmock/gmock.h>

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

// One field decoder on one value: the value line's text (empty: no value line) and the free texts after it.
struct DecoderCase {
    const char* what;
    FieldTranslator* decoder;
    int width;
    ULONGLONG value;
    std::string shown;
    std::vector<std::string> texts;
};

// Runs the case with instance 3 and a field id of table 0x123: every line carries the instance.
inline void ExpectDecoded(const DecoderCase& c)
{
    SCOPED_TRACE(c.what);
    Bytes field = Le(c.value, c.width);
    CEvtInfo info;
    EXPECT_EQ(c.decoder(field.data(), c.width, info, 3, 0x12300000), 1);
    const std::vector<Line> lines = Lines(info);
    ASSERT_FALSE(lines.empty() && !c.shown.empty());
    if (!c.shown.empty()) {
        EXPECT_EQ(lines[0].id, 0x12300003u);
        EXPECT_FALSE(lines[0].label.empty());
        EXPECT_EQ(lines[0].value, c.shown);
    } else {
        EXPECT_THAT(Labels(info), testing::IsEmpty());
    }
    EXPECT_THAT(FreeTexts(info), testing::ElementsAreArray(c.texts));
    for (const Line& line : lines) {
        if (IsFreeText(line)) {
            EXPECT_EQ(line.id, 208u + 3);
        }
    }
}

}  // namespace tamseltest
