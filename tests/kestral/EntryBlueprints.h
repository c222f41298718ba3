// Byte images of the Kestral processor entries, logout frames and system-bus snapshots, built from
// their layouts: zero everywhere but the words a test sets.
#pragma once

#include "tests/kestral/KestralFixture.h"

#include <cstdint>
#include <vector>

namespace kestraltest {

inline constexpr std::size_t kCorrectableSize = 184;
inline constexpr std::size_t kUncorrectableSize = 608;

// Generic flag bit n of the software error flags (bit 32 + n of the word at offset 16).
inline void SetGenericFlag(Bytes& entry, unsigned flag)
{
    entry[20 + flag / 8] |= static_cast<BYTE>(1u << (flag % 8));
}

// A system-bus node subpacket of size bytes with its device-type register and valid bits.
inline Bytes Node(std::size_t size, DWORD deviceType, ULONGLONG validBits = 0)
{
    Bytes node(size, 0);
    PutLe(node, 8, validBits, 8);
    PutLe(node, 16, deviceType, 4);
    return node;
}

// A snapshot: its size word (the bytes after it), the present-node mask, a zero base address, the nodes.
inline Bytes Snapshot(DWORD mask, const std::vector<Bytes>& nodes)
{
    Bytes snapshot(16, 0);
    PutLe(snapshot, 4, mask, 4);
    for (const Bytes& node : nodes)
        snapshot.insert(snapshot.end(), node.begin(), node.end());
    PutLe(snapshot, 0, snapshot.size() - 4, 4);
    return snapshot;
}

inline Bytes Joined(Bytes first, const Bytes& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// The value of the line labelled label, then the free texts that follow it up to the next labelled line.
inline std::vector<std::string> LinesOf(const std::vector<Line>& lines, const std::string& label)
{
    std::vector<std::string> found;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].label != label)
            continue;
        found.push_back(lines[i].value);
        for (std::size_t j = i + 1; j < lines.size() && lines[j].label.empty() && (lines[j].id & ~0xFu) == 208; ++j)
            found.push_back(lines[j].value);
        break;
    }
    return found;
}

// The free texts that follow the line labelled label (without its value).
inline std::vector<std::string> TextsAfter(const std::vector<Line>& lines, const std::string& label)
{
    std::vector<std::string> found = LinesOf(lines, label);
    if (!found.empty())
        found.erase(found.begin());
    return found;
}

inline std::vector<std::string> Labels(const std::vector<Line>& lines)
{
    std::vector<std::string> labels;
    for (const Line& line : lines)
        labels.push_back(line.label);
    return labels;
}

inline std::vector<std::string> FreeTexts(const std::vector<Line>& lines)
{
    std::vector<std::string> texts;
    for (const Line& line : lines) {
        if ((line.id & ~0xFu) == 208)
            texts.push_back(line.value);
    }
    return texts;
}

inline std::size_t CountIds(const std::vector<Line>& lines, DWORD id)
{
    std::size_t count = 0;
    for (const Line& line : lines)
        count += (line.id & ~0xFu) == id;
    return count;
}

}  // namespace kestraltest
