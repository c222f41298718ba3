// The decoders of the array controller's event maps and of its redundant-controller messages, over
// fields of small maps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "layvex/storage/RedundantControllerDecoders.h"
#include "layvex/storage/VarrowEventDecoders.h"
#include "tests/layvex/support/LambdaMap.h"

namespace {

using Bytes = std::vector<BYTE>;
using Values = std::vector<std::string>;

// The field number that the map definitions and `Decode` share; a definition that leaves it out
// gives the decoder no field to work on.
constexpr WORD Decoded = 1;

// The values a decoder gives field 1 of a map over `bytes`; the definition adds field 1 (and any
// field the decoder reads beside it).
Values Decode(XlateCallback decode, Bytes bytes, const LambdaMap::Definition& define, DWORD length)
{
    // `bytes` is a copy owned by this call, so the map has a writable buffer that lives as long as
    // it does. `length` may be smaller than the buffer, which is how the tests put a field beyond
    // the end of the data.
    LambdaMap map(bytes.data(), length, define);
    Xlate line;
    decode(&line, map.GetField(Decoded));
    Values values;
    // The values are copied into strings because `line` ends with this call. A null value becomes
    // "(null)", since a std::string must not be built from a null pointer.
    for (INT i = 0; i < line.valueCount; ++i)
        values.push_back(line.values[i] ? line.values[i] : "(null)");
    return values;
}

// Field 1 of `width` bytes over the first bytes of `bytes`, all of which are the map's buffer unless
// `length` says fewer.
Values Decode(XlateCallback decode, Bytes bytes, DWORD width, DWORD length = 0xFFFFFFFF)
{
    // The default length is larger than any buffer here, so the minimum turns it into the whole
    // buffer. A caller's length can only shorten the data, never extend it past the vector.
    const DWORD size = std::min<DWORD>(length, static_cast<DWORD>(bytes.size()));
    return Decode(
        decode, bytes, [width](LambdaMap& m) { m.Add(Decoded, "Code", DataFieldType::uint, width); }, size);
}

// `width` is the size of the field, which may be larger than the one byte that holds the code;
// `what` names the row when it fails.
struct CodeCase {
    const char* what;
    XlateCallback decode;
    Bytes bytes;
    DWORD width;
    Values expected;
};

TEST(VarrowDecoders, CodesAreNamedByTheirFirstByte)
{
    // Two rows hold the same two bytes in opposite order: 0x13 first gives "Target always busy",
    // while 0x00 first gives "Good" whatever follows. The four-byte row likewise takes its name
    // from the 1 and ignores 0xEE, 0x77 and 0x12.
    const CodeCase cases[] = {
        {"event type 36", DecodeVarrowEventType, {36}, 1, {"Validation Degraded"}},
        {"event type 11", DecodeVarrowEventType, {11}, 1, {"Invalid"}},
        {"port status, code first", DecodeScsiEventStatus, {0x13, 0x00}, 2, {"Target always busy"}},
        {"port status, code second", DecodeScsiEventStatus, {0x00, 0x13}, 2, {"Good"}},
        {"SCSI status 2", DecodeHostScsiStatus, {0x02}, 1, {"Error Check Condition"}},
        {"SCSI status 1", DecodeHostScsiStatus, {0x01}, 1, {"Invalid"}},
        {"shutdown reason 2", DecodeShutdownReason, {2}, 1, {"Restart System"}},
        {"shutdown reason 9", DecodeShutdownReason, {9}, 1, {"Invalid"}},
        {"hot spare", DecodeSpareKind, {12}, 1, {"Hot Spare"}},
        {"spare kind 14", DecodeSpareKind, {14}, 1, {"Invalid"}},
        {"opcode ack", DecodeRctrOpcode, {0x80}, 1, {"Ack"}},
        {"opcode nak", DecodeRctrOpcode, {0x81}, 1, {"Nak"}},
        {"opcode 3", DecodeRctrOpcode, {3}, 1, {"Invalid"}},
        {"parity error type of 4 bytes", DecodePeaError, {1, 0xEE, 0x77, 0x12}, 4, {"InvalidStructureAddress"}},
        {"raid level", DecodeVarrowRaidLevel, {5}, 1, {"Level 5"}},
    };
    // Each row is decoded twice, the second time with a buffer one byte short of the field. For
    // the four-byte field the code byte is still there at length 3, yet no value may appear: the
    // field has to fit as a whole.
    for (const CodeCase& c : cases) {
        EXPECT_EQ(Decode(c.decode, c.bytes, c.width), c.expected) << c.what;
        // A field beyond the data gives the line no value.
        EXPECT_EQ(Decode(c.decode, c.bytes, c.width, c.width - 1), Values{}) << c.what;
    }
}

TEST(VarrowDecoders, PhaseHistoryListsThePhasesUpToItsEnd)
{
    // The 13 bytes after the 0xFF are valid phase codes, so a decoder that ran past the end mark
    // would show up as extra "Command Phase" values. The end mark itself gives a value too.
    Bytes history(16, 0x02);
    history[0] = 0x01;
    history[1] = 0x03;
    history[2] = 0xFF;
    EXPECT_EQ(Decode(DecodePhaseHistory, history, 16),
              (Values{"Data In Phase", "Status Phase", "End of Phase History"}));

    history[0] = 0xFF;
    EXPECT_EQ(Decode(DecodePhaseHistory, history, 16), Values{"End of Phase History"});

    // Without an end mark each of the 16 bytes gives a value. A code without a phase comes out in
    // one of two ways: 5 is "Invalid", while 15 is shown as its number.
    Bytes full(16, 0x00);
    full[3] = 5;
    full[9] = 15;
    const Values all = Decode(DecodePhaseHistory, full, 16);
    // Fatal on a mismatch, because the lines below index into the list.
    ASSERT_EQ(all.size(), 16u);
    EXPECT_EQ(all[0], "Data Out Phase");
    EXPECT_EQ(all[3], "Invalid");
    EXPECT_EQ(all[9], "15");

    // No more than 16 bytes are read, and no more than the field holds.
    Bytes longer(20, 0x01);
    // The end mark lies beyond the first 16 bytes. A decoder that read the whole field would stop
    // there with 19 values instead of 16.
    longer[18] = 0xFF;
    EXPECT_EQ(Decode(DecodePhaseHistory, longer, 20).size(), 16u);
    EXPECT_EQ(Decode(DecodePhaseHistory, {0x01, 0x02, 0x03}, 3),
              (Values{"Data In Phase", "Command Phase", "Status Phase"}));
    // `history` still starts with the end mark, so one byte would be enough to decode it; a field
    // of 16 bytes over 15 gives nothing all the same.
    EXPECT_EQ(Decode(DecodePhaseHistory, history, 16, 15), Values{});
}

// A reason has no meaning without its message type, so a row holds both.
struct ReasonCase {
    BYTE messageType;
    BYTE reason;
    Values expected;
};

TEST(RedundantControllerDecoders, ReasonIsNamedByTheMessageType)
{
    // The rows of type 6 show a small code and the 0x20 code under one type. Types 5 and 2 give
    // "N/A" for reasons 0 and 7, which differs from giving no value at all.
    const ReasonCase cases[] = {
        {4, 2, {"Active"}},
        {6, 1, {"Passive"}},
        {6, 0x20, {"This controller is at SCSI ID 7."}},
        {8, 6, {"Raid Set Error"}},
        {10, 5, {"Communication Problems"}},
        {11, 0, {"Bug Check"}},
        {5, 0, {"N/A"}},
        {2, 7, {"N/A"}},
    };
    // The pad puts the message type at the third byte, and the decoder finds it through field 3.
    // The bytes {2, 0, 4} are thus reason 2 of type 4, which is "Active".
    const auto withType = [](LambdaMap& m) {
        m.Add(Decoded, "Reason/Flag/Pad", DataFieldType::uint, 1);
        m.Add(2, "Pad", DataFieldType::bytes, 1);
        m.Add(3, "MessageType", DataFieldType::uint, 1);
    };
    for (const ReasonCase& c : cases)
        EXPECT_EQ(Decode(DecodeRctrReason, {c.reason, 0, c.messageType}, withType, 3), c.expected)
            << int(c.messageType) << "/" << int(c.reason);

    // Without a readable message type the reason gives no value.
    EXPECT_EQ(Decode(DecodeRctrReason, {6, 0, 8}, withType, 2), Values{});
    // Here the map has no field 3 at all, as this overload of `Decode` adds only field 1; above,
    // the field exists but lies beyond the two bytes of data.
    EXPECT_EQ(Decode(DecodeRctrReason, {6}, 1), Values{});
}

TEST(RedundantControllerDecoders, ModuleStatusExplainsEveryBit)
{
    // Each bit gives one value whether it is set or clear, so the list has eight entries in bit
    // order. 0x0A sets bits 1 and 3, which is why its second and fourth values equal those of 0xFF
    // below, while the other six show the wording for a clear bit.
    EXPECT_EQ(Decode(DecodeModuleStatus, {0x0A}, 1),
              (Values{"Slot available",
                      "Populated",
                      "Passed Selftest",
                      "16 bit Wide",
                      "Single-Ended",
                      "Non-PCI Module",
                      "Configured as a Host Module",
                      "Non-Fast 20"}));
    EXPECT_EQ(Decode(DecodeModuleStatus, {0xFF}, 1),
              (Values{"Slot not available (there is no slot on the motherboard for the module)",
                      "Populated",
                      "Failed Selftest",
                      "16 bit Wide",
                      "Differential",
                      "PCI Module",
                      "Configured as a Disk Module",
                      "Fast 20"}));
    EXPECT_EQ(Decode(DecodeModuleStatus, {0xFF}, 1, 0), Values{});
}

TEST(RedundantControllerDecoders, MasksNameTheirSetBitsInOrder)
{
    // The mask is little-endian: these bytes are 0x80000005, with bits 0, 2 and 31 set. The first
    // and last bits of the range are both covered.
    const Bytes bits31and2and0 = {0x05, 0x00, 0x00, 0x80};
    EXPECT_EQ(Decode(DecodeRedundancyGroupMask, bits31and2and0, 4),
              (Values{"Redundancy Group 0", "Redundancy Group 2", "Redundancy Group 31"}));
    EXPECT_EQ(Decode(DecodeRaidsetMask, bits31and2and0, 4), (Values{"Raidset 0", "Raidset 2", "Raidset 31"}));
    // A mask may also be a single byte: 0x02 has only bit 1 set, hence LUN 1.
    EXPECT_EQ(Decode(DecodeWriteCacheMask, {0x02}, 1), Values{"LUN 1 Write Cache Enabled"});
    // A readable mask of zero gives an empty list, the same result as a mask beyond the data.
    EXPECT_EQ(Decode(DecodeRedundancyGroupMask, {0, 0, 0, 0}, 4), Values{});
    // Only the low 32 bits count.
    EXPECT_EQ(Decode(DecodeScsiIdMask, {0x80, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF}, 8), Values{"SCSI ID 7 Mapped"});
    EXPECT_EQ(Decode(DecodeScsiIdMask, {0x80, 0, 0, 0}, 4, 3), Values{});
}

TEST(RedundantControllerDecoders, HostLunMapGivesEveryLun)
{
    // One byte for each of 32 LUNs: the index is the LUN, the byte is its redundancy group, and
    // 0xFF means not mapped.
    const auto lunMap = [](LambdaMap& m) {
        m.Add(Decoded, "Host 0 LUN Map", DataFieldType::bytes, 32);
    };
    const Values unmapped = Decode(DecodeHostLunMap, Bytes(32, 0xFF), lunMap, 32);
    ASSERT_EQ(unmapped.size(), 32u);
    EXPECT_EQ(unmapped[0], "\tLUN 0 Not Mapped");
    EXPECT_EQ(unmapped[31], "\tLUN 31 Not Mapped");

    Bytes some(32, 0xFF);
    // Only byte 5 changes, so LUN 5 now names group 3.
    some[5] = 3;
    EXPECT_EQ(Decode(DecodeHostLunMap, some, lunMap, 32)[5], "\tLUN 5 Mapped to Redundancy group 3");
    // With 31 of the 32 bytes present the decoder gives no lines at all, not the 31 it could read.
    EXPECT_EQ(Decode(DecodeHostLunMap, some, lunMap, 31), Values{});
}

}  // namespace
