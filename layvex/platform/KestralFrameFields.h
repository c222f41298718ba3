// What the Kestral error frames of both processor generations share: the 24 bytes of software error
// flags they begin with, and the optional subpackets those flags announce, each a map-typed field of
// its own id with its child map.
#pragma once

#include "layvex/framework/FieldTable.h"
#include "layvex/framework/Layvex.h"
#include "port/win32/WinTypes.h"

namespace kestral {

inline constexpr WORD ERROR_FLAGS_LOWER_ID = 3;
inline constexpr WORD ERROR_FLAGS_ID = 4;

// The presence bits of "Error Flags" (bit n is bit n + 64 of the 128-bit flag pair).
inline constexpr unsigned QKSB_PRESENT = 32;
inline constexpr unsigned CHANNEL_PRESENT = 47;
inline constexpr unsigned PCIA_PRESENT = 51;
inline constexpr unsigned ESC_PRESENT = 52;
inline constexpr unsigned PCI_PRESENT = 53;

inline constexpr FieldRow ErrorFlagRows[] = {
    {1, "Frame Revision", DataFieldType::uint, 4, Shown::hex},
    {2, "Reserved", DataFieldType::uint, 4, Shown::no},
    {ERROR_FLAGS_LOWER_ID, "Error Flags (lower)", DataFieldType::uint, 8, Shown::hex},
    {ERROR_FLAGS_ID, "Error Flags", DataFieldType::uint, 8, Shown::hex},
};

// Builds the frame header child of a processor frame's field `id`; false when the field is missing.
bool AddQkepHeader(Layvex& frame, WORD id);

// Lays the flag pair's bit layout on both flag fields, each at its place in the pair.
void LayErrorFlagBits(Layvex& map);

// The value of "Error Flags" (0 when it lies beyond the buffer); false when the field is missing.
bool ReadErrorFlags(Layvex& map, ULONGLONG& flags);

inline bool IsSet(ULONGLONG flags, unsigned bit)
{
    return (flags >> bit) & 1;
}

// The subpacket fields a frame appends after its fixed part: the first takes `firstId`, each later one
// the next id. A field added without data (the buffer ended before it) shows its line alone.
class SubpacketWalk {
public:
    SubpacketWalk(Layvex& map, WORD firstId) : m_map(map), m_nextId(firstId) {}

    // Adds the field, registers its line and builds its child; false when the field did not come back.
    template <class Child>
    bool Add(const char* name, Layvex::DecodeType type)
    {
        DataField* field = AddField(name, DataFieldType::map, 0, true, type);
        if (field)
            NewChildMap<Child>(field, &m_map);
        return field != nullptr;
    }
    // An 8-byte filler, never translated.
    bool AddPadding() { return AddField("Padding", DataFieldType::filler, 8, false, Layvex::dtDefault) != nullptr; }

private:
    DataField* AddField(const char* name, DataFieldType type, DWORD length, bool shown, Layvex::DecodeType decode);

    Layvex& m_map;
    WORD m_nextId;
};

// The subpackets of an uncorrectable frame, in frame order: system-bus snapshot, PCIA, PCI snapshot
// (with 8 bytes of padding when the PCIA subpacket is there too) and ESC, though the ESC flag lies
// below the PCI flag. False when "Error Flags" is missing or a field did not come back.
bool AddUncorrectableSubpackets(Layvex& map, WORD firstId, Layvex::DecodeType type);

}  // namespace kestral
