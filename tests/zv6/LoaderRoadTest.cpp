// Pellmont's entries on their whole road: NT records of the error service whose OS error-log header names a
// ZV6 Kestral machine check or PCI-adapter error, translated through every rule library the loader opens.
#include "tests/zv6/PellmontFixture.h"

#include "port/afx/MessageBox.h"
#include "port/translation/EvtStruct.h"
#include "port/translation/RuleLoader.h"
#include "tests/support/evt/EvtFixture.h"
#include "tests/support/osheader/OsHeaderBuilder.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace pellmonttest {
namespace {

// Wraps a binary frame in a complete NT event record, sends it through the header translator the
// loader provides, and tells from the resulting lines whether Pellmont handled it. TranslateRecord
// builds the record and copies what the translation left in the event info into a Translated,
// which outlives that info. The test loads the rule libraries once and uses the same loader for
// its whole case table, so Load has to come before the first record. HasId then looks for the one
// line id that separates Pellmont's flags line from Brannock's.
struct Translated {
    int result;
    std::vector<Line> lines;
    std::string orvelClass;
};

Translated TranslateRecord(CRuleLoader& loader, WORD major, WORD minor, ULONGLONG hwType, DWORD subtype, Bytes frame)
{
    oshdrtest::ExtendedBlueprint header;
    header.major = major;
    header.minor = minor;
    header.hwType = hwType;
    header.subtype = subtype;
    header.frame = std::move(frame);
    evtfixture::RecordBlueprint blueprint;
    blueprint.source = "ZvrErSvc";
    blueprint.utf16 = false;
    blueprint.data = oshdrtest::BuildExtended(header);
    // The event is given a pointer into this buffer, so the buffer is a named local that lives
    // until the translation is done.
    const evtfixture::Bytes record = evtfixture::BuildRecord(blueprint);
    CEvtStruct event(reinterpret_cast<const EVENTLOGRECORD*>(record.data()), static_cast<DWORD>(record.size()));
    CEvtInfo info;
    const int result =
        loader.GetTranslateHeader()(&event, &loader.GetMap(), static_cast<DWORD>(record.size()), info, 0, 0);
    return {result, Lines(info), std::string(info.GetOrvelClass())};
}

bool HasId(const std::vector<Line>& lines, DWORD id)
{
    // The whole id is compared, low instance bits included, so a line shown under a nonzero
    // instance does not match a plain id.
    return std::any_of(lines.begin(), lines.end(), [id](const Line& line) { return line.id == id; });
}

TEST(PellmontLoaderRoadTest, ZvSixEntriesReachPellmontAndNoOthers)
{
    MessageBoxScript script;
    CRuleLoader loader(LibraryDirectory().c_str(), {});
    loader.Load();
    // Each case calls through this pointer, so a missing translator has to end the test here.
    ASSERT_NE(loader.GetTranslateHeader(), nullptr);
    // Pellmont's flags line carries its own table's id, though Brannock has a translator of that name too.
    const DWORD flagsLine = MakeFieldId(231, 4);
    // Each rejected row differs from an accepted one in a single value: 100/3 with hardware 12
    // passes with subtype 0 but not with subtype 2, nor with hardware 22.
    const struct {
        WORD major;
        WORD minor;
        ULONGLONG hwType;
        DWORD subtype;
        DWORD size;
        bool pellmont;
        const char* shown;  // a label that Pellmont's entry shows
    } kCases[] = {
        {100, 3, 12, 0, 240, true, "\r\n*CPU Registers*"},
        {100, 4, 12, 1, 240, true, "\r\n*CPU Registers*"},
        {100, 1, 12, 0, 384, true, "MCHK Reason Mask"},
        {100, 2, 12, 3, 384, true, "MCHK Reason Mask"},
        {105, 10, 12, 0, 464, true, "Software Flags"},
        {105, 16, 12, 6, 464, true, "Software Flags"},
        {100, 3, 12, 2, 240, false, nullptr},
        {100, 1, 12, 5, 384, false, nullptr},
        {105, 10, 12, 7, 464, false, nullptr},
        {100, 3, 22, 0, 240, false, nullptr},
        {100, 1, 27, 0, 384, false, nullptr},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(std::to_string(c.major) + "/" + std::to_string(c.minor) + " hardware " + std::to_string(c.hwType) +
                     " subtype " + std::to_string(c.subtype));
        // The frame is all zeros at its exact size. For the 464-byte adapter entry that means
        // flags announcing no optional part, so the length adds up and the result can be 1.
        const Translated run = TranslateRecord(loader, c.major, c.minor, c.hwType, c.subtype, Bytes(c.size, 0));
        EXPECT_EQ(HasId(run.lines, flagsLine), c.pellmont);
        // Rejected records are held only to lacking Pellmont's flags line; their result, class and
        // other lines are left open.
        if (!c.pellmont)
            continue;
        EXPECT_EQ(run.result, 1);
        EXPECT_EQ(run.orvelClass, "clsENT_Errlog");
        const std::vector<std::string> texts = Texts(run.lines);
        // IndexOf gives the number of texts when it finds nothing, so a smaller index means the
        // label is there.
        EXPECT_LT(IndexOf(texts, c.shown), texts.size());
        // The low four bits are masked off because they carry the instance; a dump line is caught
        // under any instance.
        for (const Line& line : run.lines)
            EXPECT_NE(line.id & ~0xFu, FID_HEX_DUMP) << "no hex dump of the frame";
    }
}

}  // namespace
}  // namespace pellmonttest
