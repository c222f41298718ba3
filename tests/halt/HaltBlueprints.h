// Byte images of double-error-halt frames and entries, built from their layouts: zero registers, every
// node slot empty (device type 0) and every PCI entry marked not present, unless a test sets them.
#pragma once

#include "tests/halt/TessalyFixture.h"

#include <string>
#include <vector>

namespace tessalytest {

struct FrameLayout {
    DWORD size;
    DWORD nodes;  // the nine 56-byte node subpackets
    DWORD pci;    // the twenty 12-byte PCI entries
};

inline constexpr FrameLayout kZv5Layout{1280, 536, 1040};
inline constexpr FrameLayout kZv6Layout{1056, 312, 816};

inline Bytes Frame(const FrameLayout& layout)
{
    Bytes frame(layout.size, 0);
    PutLe(frame, 0, layout.size, 2);  // its byte count: the low byte is not 8
    for (DWORD entry = 0; entry < 20; ++entry)
        PutLe(frame, layout.pci + 12 * entry, 0xDEADBEEF, 4);
    return frame;
}

inline void SetNode(Bytes& frame, const FrameLayout& layout, DWORD node, DWORD qkdev)
{
    PutLe(frame, layout.nodes + 56 * node, qkdev, 4);
}

// The frames back to back, then a closing header of byte count 8, class 3, type 1 and revision 2.
inline Bytes Entry(const std::vector<Bytes>& frames)
{
    Bytes entry;
    for (const Bytes& frame : frames)
        entry.insert(entry.end(), frame.begin(), frame.end());
    const std::size_t header = entry.size();
    entry.resize(header + 8, 0);
    PutLe(entry, header, 8, 2);
    PutLe(entry, header + 2, 3, 2);
    PutLe(entry, header + 4, 1, 2);
    PutLe(entry, header + 6, 2, 2);
    return entry;
}

struct Translated {
    int result;
    std::vector<Line> lines;
    std::string orvelClass;
    int matchKeys;
};

// The translator over a heap copy of exactly length bytes of data (more bytes of data are not passed).
inline Translated Translate(StructureTranslator* translator, const Bytes& data, DWORD length, WORD instance = 0)
{
    Bytes copy(data.begin(), data.begin() + std::min<std::size_t>(length, data.size()));
    CEvtInfo info;
    const int result = translator(copy.data(), nullptr, length, info, instance, 0);
    return {result, Lines(info), static_cast<const char*>(info.GetOrvelClass()), info.GetMatchKeyCount()};
}

inline std::size_t IndexOfLabel(const std::vector<Line>& lines, const std::string& label, std::size_t from = 0)
{
    for (std::size_t i = from; i < lines.size(); ++i) {
        if (lines[i].label == label)
            return i;
    }
    return lines.size();
}

inline std::size_t CountIds(const std::vector<Line>& lines, DWORD id)
{
    std::size_t count = 0;
    for (const Line& line : lines)
        count += line.id == id;
    return count;
}

}  // namespace tessalytest
