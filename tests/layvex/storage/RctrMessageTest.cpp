// The redundant-controller message: the body its message type chooses, the trailer after it and the
// order of the lines; and the message bodies that are maps of their own.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "layvex/storage/RctrBindFailureMaps.h"
#include "layvex/storage/RctrConfigMessageMaps.h"
#include "layvex/storage/RctrRaidsetMessageMaps.h"
#include "layvex/storage/RedundantControllerEventMaps.h"
#include "tests/layvex/support/LineText.h"

namespace {

using Bytes = std::vector<BYTE>;

// A message: byte count, tag, type and reason, then `body`, then the channel byte 0x0C and a pad.
Bytes Message(BYTE type, BYTE reason, const Bytes& body, BYTE count = 0x10)
{
    // Four header bytes, the body, and three trailer bytes. A 156-byte body therefore gives 163
    // bytes with the channel at 160, and the two pad bytes after it keep the fill value 0xEE.
    Bytes message(4 + body.size() + 3, 0xEE);
    message[0] = count;
    message[1] = 0xA5;
    message[2] = type;
    message[3] = reason;
    std::copy(body.begin(), body.end(), message.begin() + 4);
    message[4 + body.size()] = 0x0C;
    return message;
}

// Returns the value at `index` from the first line of that name that has enough values. Lines of
// the same name with fewer are passed over, and "(none)" stands for no match, so a comparison
// fails with readable text instead of reading through a null pointer.
std::string ValueOf(const Xlate* head, const std::string& name, int index = 0)
{
    for (const Xlate* line = head; line; line = line->next)
        if (line->name && name == line->name && line->valueCount > index)
            return line->values[index];
    return "(none)";
}

// Finds the first line of that name even if it has no values, which ValueOf cannot do. The tests
// need this to tell an empty bitmap line from a line that is absent.
const Xlate* LineNamed(const Xlate* head, const std::string& name)
{
    for (const Xlate* line = head; line; line = line->next)
        if (line->name && name == line->name)
            return line;
    return nullptr;
}

// Matches the default count 0x10 and the fixed tag 0xA5 that Message writes. A test that passes
// another count cannot use it.
const std::string Header = "\"ByteCount\" = \"x10\"\n\"Tag\" = \"xa5\"\n";

// The message type alone decides how long the body is, and the trailer starts wherever the body
// ends. The channel is thus at 4 for a query, at 5 for a one-byte body and at 160 for a body of
// 156 bytes.
TEST(RctrMessage, TypeChoosesTheBodyAndTheTrailerFollowsIt)
{
    struct Case {
        int type;
        const char* label;  // field 5; null: none
        DWORD bodyBytes;
        const char* typeText;
    };
    // A type without a meaning, such as 3, 32 or 0xFF, is not refused: it still gets a 156-byte
    // body labelled Unknown, so the trailer is found at the usual place.
    const Case cases[] = {
        {2, nullptr, 0, "Query"},
        {13, "Error on Raidset", 1, "Raid Set Error"},
        {0x80, "Ack", 156, "Ack"},
        {0x81, "Nak", 156, "Nak"},
        {3, "Unknown", 156, "Invalid"},
        {32, "Unknown", 156, "Invalid"},
        {0xFF, "Unknown", 156, "Invalid"},
        {9, "Bind Done", 156, "Bind Done"},
    };
    for (const Case& c : cases) {
        // The body is built to exactly the length the type calls for, so the map must be valid
        // without bytes left over or lacking.
        Bytes bytes = Message(static_cast<BYTE>(c.type), 0, Bytes(c.bodyBytes, 0x42));
        CVarrowRCTREventMap map(bytes.data(), static_cast<DWORD>(bytes.size()));
        EXPECT_TRUE(map.IsValid()) << c.type;
        DataField* body = map.GetField(static_cast<WORD>(CVarrowRCTREventMap::idBody));
        // Presence must agree both ways: a query has no field 5 at all, rather than one of length
        // 0.
        ASSERT_EQ(body != nullptr, c.label != nullptr) << c.type;
        if (body) {
            EXPECT_STREQ(body->GetName(), c.label);
            EXPECT_EQ(body->GetSize(), c.bodyBytes);
        }
        // The channel keeps id 6 and the pad id 7 even when field 5 is absent, so the ids do not
        // close up.
        DataField* channel = map.GetField(static_cast<WORD>(6));
        ASSERT_NE(channel, nullptr);
        EXPECT_STREQ(channel->GetName(), "Channel");
        EXPECT_EQ(channel->GetFieldOffset(), 4 + c.bodyBytes) << c.type;
        EXPECT_EQ(map.GetField(static_cast<WORD>(7))->GetSize(), 2u);
        OwnedLines lines(map.Translate(nullptr));
        EXPECT_EQ(ValueOf(lines.get(), "MessageType"), c.typeText) << c.type;
        // The pad follows the channel in the bytes but yields no line, so the channel ends the
        // list.
        EXPECT_EQ(LineNames(lines.get()).back(), "Channel") << c.type;
    }
}

// Reason 7 is given to the query on purpose: the type defines no reasons, so the line says N/A and
// not a number. The channel byte 0x0C is printed in decimal, 12.
TEST(RctrMessage, LinesOfQueryAndOfOneByteBody)
{
    Bytes query = Message(2, 7, {});
    CVarrowRCTREventMap map(query.data(), static_cast<DWORD>(query.size()));
    OwnedLines lines(map.Translate(nullptr));
    EXPECT_EQ(lines.Text(),
              "# \"Varrow Redundancy Controller Transmit and Receive (RCTR)\"\n" + Header +
                  "\"MessageType\" = \"Query\"\n\"Reason/Flag/Pad\" = \"N/A\"\n\"Channel\" = \"12\" ;last\n");

    // The body's line comes before the byte count, although its byte lies behind the header.
    Bytes error = Message(13, 0, {9});
    CVarrowRCTREventMap one(error.data(), static_cast<DWORD>(error.size()));
    OwnedLines oneLines(one.Translate(nullptr));
    EXPECT_EQ(oneLines.Text(),
              "# \"Varrow Redundancy Controller Transmit and Receive (RCTR)\"\n\"Error on Raidset\" = \"9\"\n" +
                  Header +
                  "\"MessageType\" = \"Raid Set Error\"\n\"Reason/Flag/Pad\" = \"N/A\"\n\"Channel\" = \"12\" ;last\n");
}

// Some types add fields of their own to the message, which moves the ids of the trailer but not
// its offset. The channel is field 7 for type 22 and field 9 for type 24, at byte 160 in both.
// Code that looks for the channel by id has to know the type.
TEST(RctrMessage, BodyLinesComeFirstAndTheTrailerHasIdsOfItsOwn)
{
    Bytes done = Message(22, 0, Bytes(156, 0));
    CVarrowRCTREventMap download(done.data(), static_cast<DWORD>(done.size()));
    OwnedLines doneLines(download.Translate(nullptr));
    EXPECT_EQ(LineNames(doneLines.get()).at(1), "Download Done Status");
    EXPECT_EQ(ValueOf(doneLines.get(), "Download Done Status"), "Success");
    EXPECT_STREQ(download.GetField(static_cast<WORD>(7))->GetName(), "Channel");
    EXPECT_EQ(download.GetField(static_cast<WORD>(7))->GetFieldOffset(), 160u);
    EXPECT_EQ(LineNames(doneLines.get()).back(), "Channel");

    Bytes lock(4 + 156 + 3, 0);
    lock = Message(24, 0, Bytes(156, 0));
    // Index 5 of the message is byte 1 of the body, since four header bytes come first.
    lock[5] = 0x33;  // the key
    CVarrowRCTREventMap map(lock.data(), static_cast<DWORD>(lock.size()));
    OwnedLines lines(map.Translate(nullptr));
    // The order is heading, body, header, trailer. The pad, field 10, is defined but has no place
    // in the list.
    const std::vector<std::string> expected = {"Varrow Redundancy Controller Transmit and Receive (RCTR)",
                                               "Lock Subsystem Operation",
                                               "Key",
                                               "Debug Data",
                                               "ByteCount",
                                               "Tag",
                                               "MessageType",
                                               "Reason/Flag/Pad",
                                               "Channel"};
    EXPECT_EQ(LineNames(lines.get()), expected);
    EXPECT_EQ(ValueOf(lines.get(), "Channel"), "12");
    EXPECT_EQ(map.GetField(static_cast<WORD>(9))->GetFieldOffset(), 160u);
    EXPECT_STREQ(map.GetField(static_cast<WORD>(10))->GetName(), "Pad");
}

// The numbers are four bytes each with the low byte first: 78 56 34 12 at body byte 8 is printed
// as x12345678. The module name starts at body byte 12.
TEST(RctrMessage, SwitchOverShowsItsDetails)
{
    Bytes body(156, 0);
    body[0] = 0x05;                                                    // error code 5
    body[4] = 0x2A;                                                    // line 42
    body[8] = 0x78, body[9] = 0x56, body[10] = 0x34, body[11] = 0x12;  // process control block
    std::copy_n("CACHEMGR", 8, body.begin() + 12);
    Bytes bytes = Message(11, 0, body);
    CVarrowRCTREventMap map(bytes.data(), static_cast<DWORD>(bytes.size()));
    Layvex* child = map.GetField(static_cast<WORD>(CVarrowRCTREventMap::idBody))->GetMap();
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->GetID(), CVarrowRCTR_SwitchOverMap::MapId);
    EXPECT_EQ(child->GetSize(), 156u);
    OwnedLines lines(map.Translate(nullptr));
    EXPECT_EQ(ValueOf(lines.get(), "Error code"), "5");
    EXPECT_EQ(ValueOf(lines.get(), "Module line number"), "42");
    EXPECT_EQ(ValueOf(lines.get(), "Address of the process control block"), "x12345678");
    // Only the first eight characters are compared, because the rest of the name field is filled
    // with zeros whose printed form is not the subject here.
    EXPECT_EQ(ValueOf(lines.get(), "Module name").substr(0, 8), "CACHEMGR");
    EXPECT_EQ(ValueOf(lines.get(), "Reason/Flag/Pad"), "Bug Check");

    // Without a parent the details are laid out all the same.
    CVarrowRCTR_SwitchOverMap alone(body.data(), static_cast<DWORD>(body.size()));
    EXPECT_TRUE(alone.IsValid());
    EXPECT_EQ(alone.GetSize(), 156u);
}

// The number of members is (count - 4) / 3, rounded down: 16 gives 4, 6 gives 0 and 200 gives 65.
// The pad is 156 - count, so 16 leaves 140 bytes and 154 leaves 2. Counts of 200 and 255 exceed
// 156, and then there is no pad field at all.
TEST(RctrMessage, RedundancyGroupMembersComeFromTheByteCount)
{
    struct Case {
        BYTE count;
        int members;
        DWORD pad;  // 0: none
    };
    const Case cases[] = {{16, 4, 140}, {4, 0, 152}, {6, 0, 150}, {154, 50, 2}, {200, 65, 0}, {255, 83, 0}};
    for (const Case& c : cases) {
        Bytes body(156);
        for (size_t i = 0; i < body.size(); ++i)
            body[i] = static_cast<BYTE>(i);
        Bytes bytes = Message(7, 0, body, c.count);
        CVarrowRCTREventMap map(bytes.data(), static_cast<DWORD>(bytes.size()));
        Layvex* group = map.GetField(static_cast<WORD>(CVarrowRCTREventMap::idBody))->GetMap();
        ASSERT_NE(group, nullptr);
        // Fields 1 and 2 come first and each member takes three ids, so four members use 3 to 14
        // and the pad would be 15.
        const auto padId = static_cast<WORD>(3 + 3 * c.members);
        DataField* pad = group->GetField(padId);
        if (c.pad) {
            ASSERT_NE(pad, nullptr) << int(c.count);
            EXPECT_STREQ(pad->GetName(), "pad");
            EXPECT_EQ(pad->GetSize(), c.pad);
        } else {
            EXPECT_EQ(pad, nullptr) << int(c.count);
        }
        // Nothing may follow the pad's id, which also proves that no further member was added when
        // the pad is absent.
        EXPECT_EQ(group->GetField(static_cast<WORD>(padId + 1)), nullptr) << int(c.count);
        OwnedLines lines(group->Translate(nullptr));
        const std::vector<std::string> names = LineNames(lines.get());
        // One heading, three lines for each member and two for the group itself. The pad has no
        // line, so the number is the same with or without it.
        ASSERT_EQ(names.size(), 1 + 3 * static_cast<size_t>(c.members) + 2) << int(c.count);
        // The group's own two lines stand after the members, although their fields have the lowest
        // ids.
        EXPECT_EQ(names[names.size() - 2], "Redundant Group Number");
        if (c.members) {
            EXPECT_EQ(names[1], "Member 0 SCSI ID");
            EXPECT_EQ(names[3 * c.members], "Member " + std::to_string(c.members - 1) + " Status");
        }
    }
    // Member 3's status is byte 13 of the body.
    Bytes bytes = Message(7, 0, Bytes(156, 0), 16);
    bytes[4 + 13] = 11;
    CVarrowRCTREventMap map(bytes.data(), static_cast<DWORD>(bytes.size()));
    // Member 3's status has id 3 + 3 * 3 + 2 = 14. Its offset is 2 + 3 * 3 + 2 = 13, counted from
    // the start of the body and not of the message.
    EXPECT_EQ(map.GetField(static_cast<WORD>(5))->GetMap()->GetField(static_cast<WORD>(14))->GetFieldOffset(), 13u);
    // Without a parent there is no count: no members, no pad.
    Bytes body(156, 0);
    // The count lies in the message header, which the group map can reach only through its parent.
    CVarrowRCTRRedGrpInfoMap alone(body.data(), static_cast<DWORD>(body.size()));
    EXPECT_EQ(alone.GetField(static_cast<WORD>(3)), nullptr);
}

// Each body lists many small entries packed into bytes; the tests set a few of them and check that
// they appear under the right host or module.
TEST(RctrMessage, ConfigurationBodies)
{
    Bytes unit(156, 0);
    // Body bytes 15 to 46 are the 32 units of host 0, and 0xFF marks a unit as not mapped. Byte 47
    // is therefore the first unit of host 1, and its 2 is the number of the redundancy group.
    std::fill_n(unit.begin() + 15, 32, 0xFF);
    unit[47] = 2;
    Bytes bytes = Message(4, 1, unit);
    CVarrowRCTREventMap map(bytes.data(), static_cast<DWORD>(bytes.size()));
    OwnedLines lines(map.Translate(nullptr));
    const Xlate* host0 = LineNamed(lines.get(), " Host 0 Lun Map ");
    ASSERT_NE(host0, nullptr);
    ASSERT_EQ(host0->valueCount, 32);
    for (int lun = 0; lun < 32; ++lun)
        EXPECT_EQ(std::string(host0->values[lun]), "\tLUN " + std::to_string(lun) + " Not Mapped");
    EXPECT_EQ(ValueOf(lines.get(), " Host 1 Lun Map "), "\tLUN 0 Mapped to Redundancy group 2");
    EXPECT_EQ(ValueOf(lines.get(), "Reason/Flag/Pad"), "Passive");

    Bytes system(156, 0);
    // Only bits 0 and 1 are set, yet eight values are expected: a clear bit has a text of its own,
    // such as "Passed Selftest", and is not left out.
    system[30] = 0x03;
    Bytes sys = Message(5, 0, system);
    CVarrowRCTREventMap sysMap(sys.data(), static_cast<DWORD>(sys.size()));
    OwnedLines sysLines(sysMap.Translate(nullptr));
    const Xlate* module0 = LineNamed(sysLines.get(), "Module 0 Status");
    ASSERT_NE(module0, nullptr);
    ASSERT_EQ(module0->valueCount, 8);
    EXPECT_STREQ(module0->values[0], "Slot not available (there is no slot on the motherboard for the module)");
    EXPECT_STREQ(module0->values[1], "Populated");
    EXPECT_STREQ(module0->values[2], "Passed Selftest");
    EXPECT_STREQ(module0->values[7], "Non-Fast 20");
    EXPECT_EQ(sysMap.GetField(static_cast<WORD>(5))->GetMap()->GetSize(), 156u);

    // The host configuration ends in its mode pages.
    Bytes host = Message(6, 0x10, Bytes(156, 0));
    CVarrowRCTREventMap hostMap(host.data(), static_cast<DWORD>(host.size()));
    Layvex* config = hostMap.GetField(static_cast<WORD>(5))->GetMap();
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->GetID(), CVarrowRCTRHostConfigMap::MapId);
    // The mode pages begin at byte 5 of the configuration body and are a map of their own, not
    // plain bytes.
    DataField* pages = config->GetField(static_cast<WORD>(CVarrowRCTRHostConfigMap::idModePages));
    ASSERT_NE(pages->GetMap(), nullptr);
    EXPECT_EQ(pages->GetMap()->GetID(), 154);
    EXPECT_EQ(pages->GetFieldOffset(), 5u);
}

// The reason byte in the message header, not a byte of the body, selects the layout of the failure
// details. Each known reason gives a label and a child map. Reasons 4 and 6 have different labels
// but share map 171.
TEST(RctrMessage, BindFailureBodyByReason)
{
    struct Case {
        BYTE reason;
        const char* label;  // null: no field
        WORD childId;
        // The bytes the child map accounts for. For reason 5 that is 155, one less than the body
        // holds.
        DWORD covered;
    };
    const Case cases[] = {
        {0, "Bind Error Timeout", 167, 156},
        {1, "Bind Error Cache Missmatch", 168, 156},
        {2, "Bind Error Firmware Version Missmatch", 169, 156},
        {3, "Bind Error Hardware Missmatch", 170, 156},
        {4, "Bind Error Hardware Error", 171, 156},
        {5, "Bind Error Parity Error", 172, 155},
        {6, "Bind Error Raidset Error", 171, 156},
        {7, "Bind Error Host Map Error", 173, 156},
        {8, "Bind Error Unexpected Opcode", 174, 156},
        {9, nullptr, 0, 0},
        {0x80, nullptr, 0, 0},
    };
    for (const Case& c : cases) {
        Bytes bytes = Message(8, c.reason, Bytes(156, 0));
        CVarrowRCTREventMap map(bytes.data(), static_cast<DWORD>(bytes.size()));
        // The failure map itself exists for an unknown reason too; only its details field is
        // missing, as for 9 and 0x80.
        Layvex* failed = map.GetField(static_cast<WORD>(CVarrowRCTREventMap::idBody))->GetMap();
        ASSERT_NE(failed, nullptr) << int(c.reason);
        DataField* reasonBody = failed->GetField(static_cast<WORD>(CVarrowRCTR_BindFailedMap::idReasonBody));
        ASSERT_EQ(reasonBody != nullptr, c.label != nullptr) << int(c.reason);
        if (!c.label)
            continue;
        EXPECT_STREQ(reasonBody->GetName(), c.label);
        ASSERT_NE(reasonBody->GetMap(), nullptr);
        EXPECT_EQ(reasonBody->GetMap()->GetID(), c.childId);
        // The child's name must agree with the table of names by id, so the two cannot drift apart
        // unnoticed.
        EXPECT_STREQ(reasonBody->GetMap()->GetName(), GetMapName(c.childId));
        EXPECT_EQ(reasonBody->GetMap()->GetSize(), c.covered) << int(c.reason);
    }

    Bytes hostMap(156, 0);
    // Bits 1 and 2 are set in 0x06, and the bit number is the number of the raid set.
    hostMap[0] = 0x06;  // raid sets 1 and 2
    Bytes bytes = Message(8, 7, hostMap);
    CVarrowRCTREventMap map(bytes.data(), static_cast<DWORD>(bytes.size()));
    OwnedLines lines(map.Translate(nullptr));
    const Xlate* raidsets = LineNamed(lines.get(), "Raidset Bitmap");
    ASSERT_NE(raidsets, nullptr);
    ASSERT_EQ(raidsets->valueCount, 2);
    EXPECT_STREQ(raidsets->values[0], "Raidset 1");
    EXPECT_STREQ(raidsets->values[1], "Raidset 2");
    const Xlate* groups = LineNamed(lines.get(), "Redundancy Group Bitmap");
    ASSERT_NE(groups, nullptr);
    // With no bit set the line is still present but has no values, unlike the module status above,
    // where clear bits have texts.
    EXPECT_EQ(groups->valueCount, 0);

    // With all bits set, each slot line must list eight values. The first ten lines belong to the
    // other controller and the next ten to this one, which the prefix check verifies by position.
    Bytes slots(156, 0xFF);
    Bytes hw = Message(8, 3, slots);
    CVarrowRCTREventMap hwMap(hw.data(), static_cast<DWORD>(hw.size()));
    OwnedLines hwLines(hwMap.Translate(nullptr));
    int slotLines = 0;
    for (const Xlate* line = hwLines.get(); line; line = line->next)
        if (std::string(line->name).find("controllers Slot") != std::string::npos) {
            EXPECT_EQ(line->valueCount, 8) << line->name;
            EXPECT_EQ(std::string(line->name).rfind(slotLines < 10 ? "Other" : "This", 0), 0u) << line->name;
            ++slotLines;
        }
    EXPECT_EQ(slotLines, 20);

    // Built on its own there is no reason to read: no field, and the definition succeeds.
    Bytes body(156, 0);
    // The reason belongs to the message, so the map needs its parent to choose the details.
    CVarrowRCTR_BindFailedMap alone(body.data(), static_cast<DWORD>(body.size()));
    EXPECT_EQ(alone.GetField(static_cast<WORD>(1)), nullptr);
}

// Here the selector is byte 1 of the body, not the reason in the message header. Changes 2 and 3
// have their own labels but use the same map, 179.
TEST(RctrMessage, RaidsetChangeBodies)
{
    struct Case {
        BYTE change;
        const char* label;  // null: no field 3
        WORD childId;
    };
    const Case cases[] = {
        {0, "New Raidset", 177},
        {1, "Rebuild", 178},
        {2, "Drive Failures", 179},
        {3, "Raidset Offline", 179},
        {4, "Spare Added", 180},
        {5, nullptr, 0},
        {0xFF, nullptr, 0},
    };
    for (const Case& c : cases) {
        Bytes body(156, 0);
        body[1] = c.change;
        Bytes bytes = Message(12, 0, body);
        CVarrowRCTREventMap map(bytes.data(), static_cast<DWORD>(bytes.size()));
        // A new raid set covers 156 bytes after the change's own two, so its message runs two bytes long.
        EXPECT_EQ(map.IsValid(), c.change != 0) << int(c.change);
        Layvex* change = map.GetField(static_cast<WORD>(5))->GetMap();
        ASSERT_NE(change, nullptr);
        DataField* field3 = change->GetField(static_cast<WORD>(CVarrowRCTR_RaidsetChangeMap::idChange));
        ASSERT_EQ(field3 != nullptr, c.label != nullptr) << int(c.change);
        OwnedLines lines(change->Translate(nullptr));
        if (!c.label) {
            // An unknown change leaves the heading and the change's own two lines.
            EXPECT_EQ(LineNames(lines.get()).size(), 3u);
            continue;
        }
        EXPECT_STREQ(field3->GetName(), c.label);
        EXPECT_EQ(field3->GetMap()->GetID(), c.childId);
        EXPECT_STREQ(field3->GetMap()->GetName(), GetMapName(c.childId));
    }
    // The trailing blank is part of the name and must be kept.
    EXPECT_STREQ(GetMapName(179), "Varrow RCTR RC Drive Failure ");
}

// The count is read as a signed byte, so 0x80 is -128 and gives no members. Each member takes two
// bytes after the first two, which makes the pad 154 - 2 * members: 148 for three members. At 77
// members nothing is left and the pad is absent, as it is for 100.
TEST(RctrMessage, NewRaidsetMembersAreASignedCount)
{
    struct Case {
        BYTE count;
        int members;
        DWORD pad;
    };
    const Case cases[] = {{3, 3, 148}, {0, 0, 154}, {0x80, 0, 154}, {77, 77, 0}, {100, 100, 0}};
    for (const Case& c : cases) {
        Bytes body(156, 0);
        body[1] = c.count;
        CVarrowRCTR_RC_NewRaidsetMap map(body.data(), static_cast<DWORD>(body.size()));
        // Members take two ids each from 3 on, so three members use 3 to 8 and the pad is 9.
        const auto padId = static_cast<WORD>(3 + 2 * c.members);
        DataField* pad = map.GetField(padId);
        ASSERT_EQ(pad != nullptr, c.pad != 0) << int(c.count);
        if (pad) {
            EXPECT_STREQ(pad->GetName(), "pad");
            EXPECT_EQ(pad->GetSize(), c.pad);
            // With a pad the map always accounts for the full 156 bytes, whatever the count.
            EXPECT_EQ(map.GetSize(), 156u);
        }
        if (c.members) {
            EXPECT_STREQ(map.GetField(static_cast<WORD>(3))->GetName(), "Member 0 SCSI id");
            // The last id before the pad is the last member's channel: for three members id 8,
            // "Member 2 Channel".
            EXPECT_EQ(std::string(map.GetField(static_cast<WORD>(2 + 2 * c.members))->GetName()),
                      "Member " + std::to_string(c.members - 1) + " Channel");
        }
        OwnedLines lines(map.Translate(nullptr));
        // One heading, the two fixed fields and two lines for each member; the pad again has none.
        EXPECT_EQ(LineNames(lines.get()).size(), 3 + 2 * static_cast<size_t>(c.members)) << int(c.count);
    }
}

// Three bodies made of bit maps or repeated groups. In the maps a set bit is listed by its number,
// and clear bits are left out.
TEST(RctrMessage, DriveRequestWriteCacheAndHostLunMap)
{
    Bytes request(156, 0);
    request[8] = 0x81;  // channel 2: SCSI ids 0 and 7
    Bytes bytes = Message(14, 0, request);
    CVarrowRCTREventMap map(bytes.data(), static_cast<DWORD>(bytes.size()));
    OwnedLines lines(map.Translate(nullptr));
    const Xlate* channel2 = LineNamed(lines.get(), "Drive Map for Channel 2");
    ASSERT_NE(channel2, nullptr);
    ASSERT_EQ(channel2->valueCount, 2);
    EXPECT_STREQ(channel2->values[0], "SCSI ID 0 Mapped");
    EXPECT_STREQ(channel2->values[1], "SCSI ID 7 Mapped");

    Bytes cache(156, 0);
    // Body byte 4 belongs to channel 1 and its bit 0 to unit 0. The blank at the end of the line's
    // name below is part of the name.
    cache[4] = 0x01;
    Bytes wc = Message(16, 0, cache);
    CVarrowRCTREventMap wcMap(wc.data(), static_cast<DWORD>(wc.size()));
    OwnedLines wcLines(wcMap.Translate(nullptr));
    EXPECT_EQ(ValueOf(wcLines.get(), "Channel 1 Write Cache enable status "), "LUN 0 Write Cache Enabled");

    // This map covers 157 bytes, one more than the 156-byte bodies above, so it is built directly
    // over its own buffer and not inside a message.
    Bytes luns(157, 1);
    CVarrowRCTR_HostLunMap hostLun(luns.data(), static_cast<DWORD>(luns.size()));
    EXPECT_EQ(hostLun.GetSize(), 157u);
    OwnedLines lunLines(hostLun.Translate(nullptr));
    std::vector<std::string> names = LineNames(lunLines.get());
    // One heading and 18 lines in groups of three, so the channel lines fall at 1, 4 and 7. Some
    // names end in a blank and some do not, and the comparisons depend on it.
    ASSERT_EQ(names.size(), 19u);
    EXPECT_EQ(names[1], "Channel ");
    EXPECT_EQ(names[4], "Channel");
    EXPECT_EQ(names[7], "Channel ");
    EXPECT_EQ(names[18], "Redundancy Group ");
}

}  // namespace
