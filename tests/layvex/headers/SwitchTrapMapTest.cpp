// The switch traps of the storage console: the header's two types, the body each enterprise-specific
// trap gets, the names of their codes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "layvex/headers/SwitchTrapMaps.h"
#include "tests/layvex/headers/ConsoleBodies.h"

namespace {

// The body starts at the generic type byte. Each string in `lines` must occur somewhere in the
// console's text, but their order is not checked.
struct TrapCase {
    const char* what;
    std::vector<BYTE> body;
    WORD bodyField;  // 0: the trap has only its header
    std::vector<std::string> lines;
};

// Builds generic type 6, specific type 11, a 32-bit word, the time stamp with its NUL, the level,
// the count and the description. The stamp's length moves everything behind it.
std::vector<BYTE> EventTrap(const std::string& stamp)
{
    RecordBytes r;
    r.U8(6).U8(11).U32(0x10).Text(stamp).U8(2).U32(5).Text("Switch offline");
    return r.Take();
}

// Numbers are little-endian: in the sensor row, 3, 0 is index x0003 and 0x28, 0, 0, 0 is value
// x00000028. The event trap's code x0b has no name in the list, yet the trap still gets its body.
const TrapCase TrapCases[] = {
    {"software fault",
     {6, 1, 0},
     MAP_Brocade::idSoftwareFault,
     {"\"Generic Trap Type\" = \"x06\" | \"Enterprise-Specific Traps\"",
      "\"Specific Trap Type\" = \"x01\" | \"Post Failure\"",
      "\"Diagnostic Result\" = \"x00\" | \"??\""}},
    {"event trap",
     EventTrap("abc"),
     MAP_Brocade::idEventTrap,
     {"\"Specific Trap Type\" = \"x0b\" | \"Unknown Trap Type\"",
      "\"Event Timestamp\" = \"abc\"",
      "\"Event Level\" = \"x02\" | \"Error\"",
      "\"Event Count\" = \"5\"",
      "\"Event Description\" = \"Switch offline\""}},
    {"logged event", {6, 17}, 0, {"\"Specific Trap Type\" = \"x11\" | \"Logged Event\""}},
    {"authorization failure", {4, 1}, 0, {"\"Generic Trap Type\" = \"x04\" | \"Authorization Failure\""}},
    {"generic type 5", {5, 0}, 0, {"\"Generic Trap Type\" = \"x05\" | \"Unknown Trap Type\""}},
    {"sensor status 1",
     {6, 2, 1, 3, 0, 1, 0x28, 0, 0, 0, 'T', 0},
     MAP_Brocade::idSensorScreen,
     {"\"Sensor Status\" = \"x01\" | \"Unknown\"",
      "\"Sensor Index\" = \"x0003\"",
      "\"Sensor Type\" = \"x01\" | \"Temperature\"",
      "\"Sensor Value\" = \"x00000028\"",
      "\"Sensor Information\" = \"T\""}},
    {"sensor status 4",
     {6, 2, 4, 0, 0, 9, 0, 0, 0, 0, 0},
     MAP_Brocade::idSensorScreen,
     {"\"Sensor Status\" = \"x04\" | \"Nominal\"", "\"Sensor Type\" = \"x09\" | \"???\""}},
    {"port screen",
     {6, 3, 1, 7},
     MAP_Brocade::idPortScreen,
     {"\"Port Status\" = \"x01\" | \"Online\"", "\"Port Index\" = \"x07\""}},
};

TEST(SwitchTraps, BodiesAndNames)
{
    for (const TrapCase& c : TrapCases) {
        SCOPED_TRACE(c.what);
        std::vector<BYTE> record = ConsoleRecordAround(2, c.body);
        MAP_StorageHdr console(record.data(), static_cast<DWORD>(record.size()));
        Layvex* trap = BodyMap(console);
        ASSERT_NE(trap, nullptr);
        EXPECT_EQ(trap->GetID(), MAP_Brocade::MapId);
        EXPECT_TRUE(trap->IsValid());
        // Walks the ids from the first body field to the last and allows only the expected one to
        // exist. With a `bodyField` of 0 no id in the range matches, so all of them must be null.
        // A new body field has to lie between these two ids to be covered.
        for (WORD id = MAP_Brocade::idSoftwareFault; id <= MAP_Brocade::idPortScreen; ++id)
            EXPECT_EQ(trap->GetField(id) != nullptr, id == c.bodyField) << id;
        const std::string text = LinesOf(console);
        for (const std::string& line : c.lines)
            EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
    }
}

// The level follows the time stamp's NUL: three characters put it at 8.
TEST(SwitchTraps, EventLevelFollowsTheTimeStamp)
{
    std::vector<BYTE> body = EventTrap("abc");
    MAP_Brocade trap(body.data(), static_cast<DWORD>(body.size()));
    Layvex* event = trap.GetField(static_cast<WORD>(MAP_Brocade::idEventTrap))->GetMap();
    ASSERT_NE(event, nullptr);
    // The offset counts from the start of the event's own map, not from the trap: the 32-bit word
    // takes 4 bytes and "abc" with its NUL another 4, which gives 8.
    EXPECT_EQ(event->GetField(static_cast<WORD>(3))->GetFieldOffset(), 8u);
    EXPECT_EQ(event->GetField(static_cast<WORD>(3))->GetInt(), 2u);
    // The event takes all of the trap except the two type bytes in front.
    EXPECT_EQ(event->GetSize(), body.size() - 2);
}

TEST(SwitchTraps, SoftwareFaultLinesAndTags)
{
    std::vector<BYTE> body = {6, 1, 2};
    MAP_Brocade trap(body.data(), static_cast<DWORD>(body.size()));
    // The whole text is compared, so this also fixes the order of the blocks and that header and
    // body each close with their own ;last mark.
    EXPECT_EQ(LinesOf(trap),
              "# \"Brocade Switch\"\n"
              "# \"Trap Header\"\n"
              "\"Generic Trap Type\" = \"x06\" | \"Enterprise-Specific Traps\"\n"
              "\"Specific Trap Type\" = \"x01\" | \"Post Failure\" ;last\n"
              "# \"Software Fault\"\n"
              "\"Diagnostic Result\" = \"x02\" | \"Central Memory Fault\" ;last\n");
    OwnedLines tags(trap.BuildAnalysisTags());
    // The tags carry the same fields as plain decimal numbers, without the names shown in the
    // lines.
    EXPECT_EQ(tags.Text(),
              "# \"Brocade Switch\"\n"
              "# \"Trap Header\"\n"
              "\"Generic Trap Type\" = \"6\"\n"
              "\"Specific Trap Type\" = \"1\" ;last\n"
              "# \"Software Fault\"\n"
              "\"Diagnostic Result\" = \"2\" ;last\n");
}

}  // namespace
