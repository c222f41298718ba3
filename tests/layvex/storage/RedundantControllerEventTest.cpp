// The redundant pair's events: status changes with their bodies, parity-error actions, drive
// validations, SWAP_L and degraded validations, and the event header that chooses them.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "layvex/storage/RctrBindFailureMaps.h"
#include "layvex/storage/RedundantControllerEventMaps.h"
#include "layvex/storage/VarrowEventHdrMap.h"
#include "tests/layvex/support/LineText.h"
#include "tests/support/storage/StorageRecordFixture.h"

namespace {

using Bytes = std::vector<BYTE>;
using RCSC = CVarrowRCSCEventMap;

// Builds a status change message: status in byte 0, reason in byte 1 and one filler value in the
// rest, so that a test sets just the bytes it is about.
Bytes StatusChange(BYTE status, BYTE reason)
{
    // The length fits the longest body tested: 156 bytes after the two leading ones, then the
    // four-byte pad at 158, which ends at 162. With a shorter body, filler is left over behind the
    // pad.
    Bytes bytes(2 + 156 + 4, 0x11);
    bytes[0] = status;
    bytes[1] = reason;
    return bytes;
}

// Status 4 is left out of the table because its body also depends on the reason; the next test
// covers it.
TEST(RedundantControllerStatusChange, StatusChoosesTheBody)
{
    struct Case {
        int status;
        const char* label;  // field 3; null: none
        // The pad follows the body directly, so this offset also fixes the body's length: 2 means
        // no body bytes, 24 means 22 of them and 158 means 156.
        DWORD padAt;        // offset of field 4
        WORD childId;
    };
    const Case cases[] = {
        {0, "Unbound", 24, 0},
        {1, "Attempting Bind", 24, 0},
        {2, "Bind Aborted", 2, CVarrowRCTR_BindFailedMap::MapId},  // no reason to read yet: an empty body
        {3, "Bind Successfully Completed", 24, 0},
        {5, "Controller Failed", 24, 0},
        {6, "Switchover in Progress", 24, 0},
        {7, "SwitchoverFailed", 158, CVarrowRCTR_SwitchOverMap::MapId},
        {8, "Switchover Successful", 158, CVarrowRCTR_SwitchOverMap::MapId},
        {9, nullptr, 2, 0},
        {0x80, nullptr, 2, 0},
    };
    for (const Case& c : cases) {
        Bytes bytes = StatusChange(static_cast<BYTE>(c.status), 0);
        RCSC map(bytes.data(), static_cast<DWORD>(bytes.size()));
        EXPECT_TRUE(map.IsValid()) << c.status;
        DataField* body = map.GetField(static_cast<WORD>(RCSC::idStatusBody));
        // Both sides are null checks, so a status without a label must have no body field at all,
        // not one with an empty name.
        ASSERT_EQ(body != nullptr, c.label != nullptr) << c.status;
        // The pad is used without a null check: it has to exist for every status, also for 9 and
        // 0x80, which have no body.
        EXPECT_EQ(map.GetField(static_cast<WORD>(RCSC::idPad))->GetFieldOffset(), c.padAt) << c.status;
        EXPECT_EQ(map.GetField(static_cast<WORD>(RCSC::idPad))->GetSize(), 4u);
        if (!body)
            continue;
        EXPECT_STREQ(body->GetName(), c.label);
        // An id of 0 in the table means that the body is a plain field with no map below it.
        EXPECT_EQ(body->GetMap() ? body->GetMap()->GetID() : 0, c.childId) << c.status;
        OwnedLines lines(map.Translate(nullptr));
        const std::vector<std::string> names = LineNames(lines.get());
        // Index 0 is the map's heading, so the fields start at 1. A list that is too short makes
        // at() throw, which fails the test instead of reading past the end.
        EXPECT_EQ(names.at(1), "Status ");
        EXPECT_EQ(names.at(2), "Reason");
        // The child's lines are part of the same list, after the parent's Reason: its heading at 3
        // and its first field at 4.
        if (c.childId == CVarrowRCTR_SwitchOverMap::MapId) {
            EXPECT_EQ(names.at(3), "Varrow RCTR Switchover");
            EXPECT_EQ(names.at(4), "Error code");
        }
    }
}

TEST(RedundantControllerStatusChange, ControllerFailedBodyByReason)
{
    struct Case {
        BYTE reason;
        const char* label;
        // Null skips the check at the end of the loop. Reason 3 needs that, because its body line
        // moves Reason from the third line to the fourth; its whole text is compared instead.
        const char* reasonText;
    };
    const Case cases[] = {
        {0, "Incorrect Heartbeat", "Incorrect heartbeat"},
        {1, "System Restart Command Received", "System Restart Command Received"},
        {2, "System Shutdown Command Received", "System Shutdown Command Received"},
        {3, "Raidset Error", nullptr},
        {4, "uery Message Received During Bind", nullptr},
        {5, "ommunication Problems", nullptr},
        {6, "Controller Failed", "Invalid"},
        {0xFF, "Controller Failed", "UnknownReason"},
    };
    for (const Case& c : cases) {
        Bytes bytes = StatusChange(4, c.reason);
        // The first body byte differs from the filler, so the Raidset Error line can be matched as
        // 7.
        bytes[2] = 7;
        RCSC map(bytes.data(), static_cast<DWORD>(bytes.size()));
        EXPECT_TRUE(map.IsValid());
        DataField* body = map.GetField(static_cast<WORD>(RCSC::idStatusBody));
        ASSERT_NE(body, nullptr);
        EXPECT_STREQ(body->GetName(), c.label);
        // The bodies differ in layout but end at the same offset. Reason 3 has one body byte and a
        // 21-byte reason pad, 2 + 1 + 21 = 24; the others have a single 22-byte body, 2 + 22 = 24.
        EXPECT_EQ(map.GetField(static_cast<WORD>(RCSC::idPad))->GetFieldOffset(), 24u) << int(c.reason);
        EXPECT_EQ(map.GetField(static_cast<WORD>(RCSC::idReasonPad)) != nullptr, c.reason == 3);
        // One body only: no second field 3 after it.
        EXPECT_EQ(body->GetFieldOffset() + body->GetSize() + (c.reason == 3 ? 21u : 0u), 24u);
        OwnedLines lines(map.Translate(nullptr));
        if (c.reason == 3) {
            // The body's own line comes first.
            EXPECT_EQ(lines.Text(),
                      "# \"Varrow Redundency Controller Status Change(RCSC)\"\n\"Raidset Error\" = \"7\"\n"
                      "\"Status \" = \"Redundant Controller Set Broken\"\n\"Reason\" = \"Raid Set Error\" ;last\n");
        } else {
            // The heading, the status and the reason: a 22-byte body adds no line of its own.
            EXPECT_EQ(LineNames(lines.get()).size(), 3u) << int(c.reason);
        }
        if (c.reasonText) {
            EXPECT_STREQ(lines->next->next->values[0], c.reasonText);
        }
    }
}

// The action byte at offset 12 decides what the map has from field 5 on: one four-byte field, two
// two-byte fields for action 9, or nothing for action 10.
TEST(RedundantControllerEvents, ParityErrorActionFields)
{
    struct Case {
        BYTE action;
        std::vector<std::string> fields;  // after "Action"
        std::vector<DWORD> sizes;
    };
    const Case cases[] = {
        {0, {"Value"}, {4}},
        {3, {"Redundancy Group"}, {4}},
        {5, {"Host ID"}, {4}},
        {8, {"Value"}, {4}},
        {9, {"Host ID", "LUN"}, {2, 2}},
        {10, {}, {}},
    };
    for (const Case& c : cases) {
        Bytes bytes(20, 0);
        bytes[0] = 1;
        bytes[1] = 0x77;  // the type is named by its first byte alone
        bytes[12] = c.action;
        CVarrowRCPEAEventMap map(bytes.data(), static_cast<DWORD>(bytes.size()));
        for (size_t k = 0; k < c.fields.size(); ++k) {
            DataField* field = map.GetField(static_cast<WORD>(5 + k));
            ASSERT_NE(field, nullptr) << int(c.action);
            EXPECT_EQ(field->GetName(), c.fields[k]);
            EXPECT_EQ(field->GetSize(), c.sizes[k]);
        }
        // The id after the last expected field must be free. For action 9 that is field 7, for
        // action 10 it is field 5 itself.
        EXPECT_EQ(map.GetField(static_cast<WORD>(5 + c.fields.size())), nullptr) << int(c.action);
        OwnedLines lines(map.Translate(nullptr));
        // The heading and the four fixed fields make five lines, so action 9 gives 7 lines and
        // action 10 gives 5.
        EXPECT_EQ(LineNames(lines.get()).size(), 5 + c.fields.size());
        EXPECT_STREQ(lines->next->values[0], "InvalidStructureAddress");
    }
}

TEST(RedundantControllerEvents, DegradedValidationMembers)
{
    // Eight leading bytes, then 56 members of two bytes each. Every byte holds its own offset, so
    // a shown value tells where it was read: x08 is offset 8 and x77 is offset 119.
    Bytes bytes(8 + 112);
    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<BYTE>(i);
    CVarrowValidationDegradedEventMap map(bytes.data(), static_cast<DWORD>(bytes.size()));
    EXPECT_TRUE(map.IsValid());
    EXPECT_EQ(map.GetSize(), 120u);
    DataField* first = map.GetField(static_cast<WORD>(2));
    // Member k has its channel in field 2 + 2k and its id in field 3 + 2k, so the id of member 55
    // is field 113.
    DataField* last = map.GetField(static_cast<WORD>(113));
    EXPECT_STREQ(first->GetName(), "Member 0 SCSI Channel");
    EXPECT_EQ(first->GetFieldOffset(), 8u);
    EXPECT_STREQ(map.GetField(static_cast<WORD>(3))->GetName(), "Member 0 SCSI Id");
    EXPECT_STREQ(last->GetName(), "Member 55 SCSI Id");
    EXPECT_EQ(last->GetFieldOffset(), 119u);
    OwnedLines lines(map.Translate(nullptr));
    const std::string text = lines.Text();
    EXPECT_NE(text.find("\"Member 0 SCSI Channel\" = \"x08\"\n"), std::string::npos);
    EXPECT_TRUE(text.ends_with("\"Member 55 SCSI Id\" = \"x77\" ;last\n"));
}

TEST(RedundantControllerEvents, DriveValidationAndSwapL)
{
    Bytes bytes = {1, 5, 2, 0, 2, 3, 1, 1, 2, 6, 0, 0};
    CVarrowDriveValidationEventMap map(bytes.data(), static_cast<DWORD>(bytes.size()));
    EXPECT_TRUE(map.IsValid());
    EXPECT_EQ(map.GetField(static_cast<WORD>(2))->GetFieldOffset(), 8u);
    OwnedLines lines(map.Translate(nullptr));
    const std::vector<std::string> names = LineNames(lines.get());
    // The names are counted from the end, so the number of lines that the first eight bytes give
    // does not matter here.
    EXPECT_EQ(std::vector<std::string>(names.end() - 4, names.end()),
              (std::vector<std::string>{"Channel", "SCSI ID", "Drive Status", "Validation Status"}));

    Bytes swap = {3, 0};
    CVarrowSwapLEventMap swapL(swap.data(), 2);
    OwnedLines swapLines(swapL.Translate(nullptr));
    EXPECT_EQ(swapLines.Text(), "# \"Varrow SWAP_L\"\n\"Channel\" = \"3\" ;last\n");
}

TEST(RedundantControllerEvents, EventHeaderChoosesTheMap)
{
    const std::pair<BYTE, WORD> cases[] = {
        {27, CVarrowRCTREventMap::MapId},
        {28, CVarrowRCTREventMap::MapId},
        {29, CVarrowRCSCEventMap::MapId},
        {31, CVarrowRCPEAEventMap::MapId},
        {34, CVarrowDriveValidationEventMap::MapId},
        {35, CVarrowSwapLEventMap::MapId},
        {36, CVarrowValidationDegradedEventMap::MapId},
    };
    for (const auto& [type, mapId] : cases) {
        // The same 200 bytes serve for every type, more than the 162 of a status change or the 120
        // of a degraded validation.
        Bytes body = storagefixture::ControllerBody(type, 1, 12, 25, 99, 23, 59, 58, Bytes(200, 2));
        CVarrowEventHdrMap header(body.data(), static_cast<DWORD>(body.size()));
        Layvex* data = header.GetField(CVarrowEventHdrMap::idEventData)->GetMap();
        ASSERT_NE(data, nullptr) << int(type);
        EXPECT_EQ(data->GetID(), mapId);
    }
}

// Maps that own their labels, deleted through the base as top map, child and grandchild; the lines
// are read while the tree lives. The sanitizer build reports any leak.
TEST(RedundantControllerEvents, LabelOwningMapsFreeTheirLabels)
{
    Bytes degraded(120, 1);
    // A count of 16, then type 7 in byte 2. The next message has type 12 there, with change type 0
    // in byte 5.
    Bytes group = {16, 0, 7, 0};
    group.resize(4 + 156 + 3, 2);
    Bytes newRaidset = {0x10, 0, 12, 0, 1, 0, 0, 5};
    newRaidset.resize(4 + 158 + 3, 1);
    // Type 36 puts the degraded map directly below the header. Type 27 puts the RCTR map there,
    // and the map of its message one level deeper.
    Bytes header = storagefixture::ControllerBody(36, 1, 12, 25, 99, 23, 59, 58, degraded);
    Bytes headerOfGroup = storagefixture::ControllerBody(27, 1, 12, 25, 99, 23, 59, 58, group);
    // The buffers are declared before the loop and outlive the maps that are laid over them.
    const std::pair<Bytes*, std::function<Layvex*(Bytes&)>> trees[] = {
        {&degraded,
         [](Bytes& b) -> Layvex* {
             return new CVarrowValidationDegradedEventMap(b.data(), DWORD(b.size()));
         }},
        {&group,
         [](Bytes& b) -> Layvex* {
             return new CVarrowRCTREventMap(b.data(), DWORD(b.size()));
         }},
        {&newRaidset,
         [](Bytes& b) -> Layvex* {
             return new CVarrowRCTREventMap(b.data(), DWORD(b.size()));
         }},
        {&header,
         [](Bytes& b) -> Layvex* {
             return new CVarrowEventHdrMap(b.data(), DWORD(b.size()));
         }},
        {&headerOfGroup,
         [](Bytes& b) -> Layvex* {
             return new CVarrowEventHdrMap(b.data(), DWORD(b.size()));
         }},
    };
    for (const auto& [bytes, make] : trees) {
        // Declared before the lines, so the lines are freed first and the tree after them.
        std::unique_ptr<Layvex> tree(make(*bytes));
        OwnedLines lines(tree->Translate(nullptr));
        // Proves that the tree really built member labels; without them there would be nothing to
        // free and the test would pass for no reason.
        EXPECT_NE(lines.Text().find("\"Member 0 "), std::string::npos) << lines.Text();
    }
}

}  // namespace
