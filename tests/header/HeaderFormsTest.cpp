// The two header forms: their fields, TLV texts, the hardware type and the frame handed on.
#include "tests/header/HeaderFixture.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace oshdrtest {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Pins down what the two header forms print and what they hand to the entry translator. A
// blueprint is built into bytes, sometimes patched at a fixed offset, and translated; the fields
// collected in CEvtInfo are then compared as Line values or picked out by id. The recorded calls
// show whether dispatch was reached and with which frame. Several tests depend on the order inside
// the translator: the header fields come first, then the check of the header length, then the
// entry.
struct Line {
    DWORD id;
    std::string label;
    std::string text;
    bool operator==(const Line&) const = default;
};

void PrintTo(const Line& line, std::ostream* os)
{
    *os << line.id << " [" << line.label << "] " << line.text;
}

// Reduces the fields to id, label and text, so that one comparison covers content and order.
std::vector<Line> Lines(const CEvtInfo& info)
{
    std::vector<Line> lines;
    for (const FieldView& field : Fields(info))
        lines.push_back({field.id, field.label, field.text});
    return lines;
}

// One TLV for each tag the extended header shows. Tags 3, 4, 6 and 7 become fields of tables 101,
// 102, 103 and 104, while tag 5 supplies the header's own OS Version.
ExtendedBlueprint FullExtended()
{
    ExtendedBlueprint blueprint;
    blueprint.tlvs = {Tlv::Text(5, "V4.0 build 1381"),
                      Tlv::Text(3, "Kestral 8400 5/300"),
                      Tlv::Text(4, "4.0"),
                      Tlv::Text(7, "KZPSA"),
                      Tlv::Text(6, "NI71500123")};
    return blueprint;
}

using CorridenFormsTest = HeaderTest;

TEST_F(CorridenFormsTest, ExtendedHeaderAddsItsFieldsAndTlvTextsInOrder)
{
    CEvtInfo info;
    ExtendedBlueprint blueprint = FullExtended();
    blueprint.subtype = 5;
    EXPECT_EQ(Translate(BuildExtended(blueprint), info), 1);
    // The tag 5 text stands among the header fields, before the classes, although it comes from
    // the TLV list. It and the system type are shown in quotes; the other texts are not.
    EXPECT_THAT(Lines(info),
                ElementsAre(Line{HeaderId(4), "Operating System", "3"},
                            Line{FID_FREE_TEXT, "", "Windows NT"},
                            Line{HeaderId(7), "Logging CPU Number", "1"},
                            Line{HeaderId(8), "OS Version", "\"V4.0 build 1381\""},
                            Line{HeaderId(10), "Major Class", "100 (0x64 hex)"},
                            Line{HeaderId(9), "Minor Class", "1"},
                            Line{HeaderId(11), "CPUs in System", "4"},
                            Line{HeaderId(12), "DSR Number", "1234"},
                            Line{TlvTextId(101), "System Type", "\"Kestral 8400 5/300\""},
                            Line{TlvTextId(102), "OS Version", "4.0"},
                            Line{TlvTextId(104), "Device Type", "KZPSA"},
                            Line{TlvTextId(103), "System Serial Number", "NI71500123"}));
}

TEST_F(CorridenFormsTest, FieldsCarryTheirTableNamesAndOutputs)
{
    CEvtInfo info;
    Translate(BuildExtended(FullExtended()), info);
    std::vector<FieldView> fields = Fields(info);
    // The free text Windows NT counts as field 1, which puts MAJOR_CLASS at index 4 and the first
    // TLV text at index 8.
    ASSERT_EQ(fields.size(), 12u);
    EXPECT_EQ(fields[0].name, "SOFTWARE_SYSTYPE");
    EXPECT_EQ(fields[0].outputs, 1u);
    EXPECT_EQ(fields[4].name, "MAJOR_CLASS");
    EXPECT_EQ(fields[4].outputs, 10u);
    EXPECT_EQ(fields[5].name, "MINOR_CLASS");
    EXPECT_EQ(fields[8].name, "SYSTEM_TYPE");
    EXPECT_EQ(fields[8].outputs, 3u);
    EXPECT_EQ(fields[10].name, "DDR_TLV_STRING");
    EXPECT_EQ(fields[11].name, "SYSTEM_SERIAL_NUMBER");
}

TEST_F(CorridenFormsTest, InstanceGoesIntoEveryHeaderFieldButTheEntryGetsZero)
{
    CEvtInfo info;
    EXPECT_EQ(Translate(BuildExtended(FullExtended()), info, 3), 1);
    for (const FieldView& field : Fields(info))
        EXPECT_EQ(field.id & 15, 3u) << field.label;
    ASSERT_EQ(RecordingMap::Calls().size(), 1u);
    // The entry starts afresh: instance and field id are 0 and it gets no translator map, whatever
    // the header was called with.
    EXPECT_EQ(RecordingMap::Calls()[0].instance, 0);
    EXPECT_EQ(RecordingMap::Calls()[0].fieldId, 0u);
    EXPECT_EQ(RecordingMap::Calls()[0].translatorMap, nullptr);
}

TEST_F(CorridenFormsTest, EntryGetsTheFrameBehindTheHeaderAndTheRestOfTheData)
{
    CEvtInfo info;
    const Bytes data = BuildExtended(FullExtended());
    Translate(data, info);
    ASSERT_EQ(RecordingMap::Calls().size(), 1u);
    const DWORD headerLength = HeaderLengthOf(data);
    // The pointer is compared with the fixture's copy, since that is the buffer the translator was
    // given, not the local data.
    EXPECT_EQ(RecordingMap::Calls()[0].data, copy.data() + headerLength);
    EXPECT_EQ(RecordingMap::Calls()[0].length, data.size() - headerLength);
}

TEST_F(CorridenFormsTest, ExtendedHeaderWithoutTlvsAddsOnlyHeaderFieldsAndDispatches)
{
    CEvtInfo info;
    ExtendedBlueprint blueprint;
    blueprint.softwareType = 7;
    EXPECT_EQ(Translate(BuildExtended(blueprint), info), 1);
    // The six are operating system, CPU number, major class, minor class, CPUs and DSR number.
    EXPECT_EQ(Fields(info).size(), 6u);  // no decoded text for software type 7, no OS Version
    EXPECT_THAT(TextsOf(info, HeaderId(8)), IsEmpty());
    EXPECT_THAT(CalledNames(), ElementsAre("Translate_SYS12_UNCORRECTABLE_LOG_FRAME"));
}

TEST_F(CorridenFormsTest, SystemTypeIsQuotedUnlessItAlreadyBeginsWithAQuote)
{
    // The second text opens with a quote but does not end with one and still comes out unchanged,
    // so the first character decides.
    for (const auto& [text, shown] : {std::pair<std::string, std::string>{"AlphaServer", "\"AlphaServer\""},
                                      {"\"Quoted\" already", "\"Quoted\" already"}}) {
        CEvtInfo info;
        ExtendedBlueprint blueprint;
        blueprint.tlvs = {Tlv::Text(3, text)};
        Translate(BuildExtended(blueprint), info);
        EXPECT_THAT(TextsOf(info, TlvTextId(101)), ElementsAre(shown));
    }
}

TEST_F(CorridenFormsTest, TlvTextsLongerThanTheNominalStructureAreReadWhole)
{
    CEvtInfo info;
    ExtendedBlueprint blueprint;
    // The text must be bounded by the TLV's own length; a limit of fixed size would cut these
    // strings.
    const std::string longText = "Kestral 8400 5/440 with a long system type text";
    blueprint.tlvs = {Tlv::Text(3, longText), Tlv::Text(7, "Device description longer than twelve")};
    Translate(BuildExtended(blueprint), info);
    EXPECT_THAT(TextsOf(info, TlvTextId(101)), ElementsAre("\"" + longText + "\""));
    EXPECT_THAT(TextsOf(info, TlvTextId(104)), ElementsAre("Device description longer than twelve"));
}

TEST_F(CorridenFormsTest, TlvTextEndsAtItsNulOrItsLength)
{
    CEvtInfo info;
    ExtendedBlueprint blueprint;
    // Tag 4 holds six bytes but stops at the zero after three. Tag 7 has no bytes at all and still
    // yields a field with an empty text.
    blueprint.tlvs = {Tlv{4, {'4', '.', '0', 0, 'x', 'y'}}, Tlv::Text(6, "SN123", false), Tlv{7, {}}};
    Translate(BuildExtended(blueprint), info);
    EXPECT_THAT(TextsOf(info, TlvTextId(102)), ElementsAre("4.0"));
    EXPECT_THAT(TextsOf(info, TlvTextId(103)), ElementsAre("SN123"));
    EXPECT_THAT(TextsOf(info, TlvTextId(104)), ElementsAre(""));  // tags 4, 7 and 6 are translated when present
}

TEST_F(CorridenFormsTest, TextTlvsOfLengthZeroAndAbsentTagsAreSkipped)
{
    CEvtInfo info;
    ExtendedBlueprint blueprint;
    // Tags 5 and 3 are dropped when empty, unlike tags 4, 6 and 7, which give an empty text.
    blueprint.tlvs = {Tlv{5, {}}, Tlv{3, {}}};
    EXPECT_EQ(Translate(BuildExtended(blueprint), info), 1);
    EXPECT_THAT(TextsOf(info, HeaderId(8)), IsEmpty());
    EXPECT_THAT(TextsOf(info, TlvTextId(101)), IsEmpty());
    // Six header fields and the text Windows NT.
    EXPECT_EQ(Fields(info).size(), 7u);
}

TEST_F(CorridenFormsTest, TlvSearchSkipsOtherTagsAndUsesTheFirstOfATag)
{
    CEvtInfo info;
    ExtendedBlueprint blueprint;
    // An unknown tag in front must be stepped over by its length, and the second tag 6 must not
    // replace or follow the first.
    blueprint.tlvs = {Tlv::Text(9, "other"), Tlv::Text(6, "first"), Tlv::Text(6, "second")};
    Translate(BuildExtended(blueprint), info);
    EXPECT_THAT(TextsOf(info, TlvTextId(103)), ElementsAre("first"));
}

TEST_F(CorridenFormsTest, TlvTagIsBits15To5OfItsWord)
{
    CEvtInfo info;
    ExtendedBlueprint blueprint;
    blueprint.tlvs = {Tlv::Text(6, "SN")};
    Bytes data = BuildExtended(blueprint);
    // Tag 6 is stored shifted left by five, as 0xC0. Setting the low five bits makes it 0xDF,
    // which shifted back is still 6.
    data[124] |= 0x1F;  // bits 4-0 are not the tag
    Translate(data, info);
    EXPECT_THAT(TextsOf(info, TlvTextId(103)), ElementsAre("SN"));
}

TEST_F(CorridenFormsTest, TlvListEndsAtTheFirstTlvThatRunsPastTheData)
{
    CEvtInfo info;
    ExtendedBlueprint blueprint;
    blueprint.tlvs = {Tlv::Text(6, "serial"), Tlv::Text(7, "device")};
    blueprint.headerLength = 152;
    blueprint.frame = {};
    Bytes data = BuildExtended(blueprint);
    // The length word follows the two-byte tag word. Since the next TLV is found through this
    // length, the device TLV behind it is lost too, but the header itself still succeeds and
    // dispatches.
    PutWord(data, 124 + 2, 0x7FFF);  // the serial number TLV claims more than the data holds
    EXPECT_EQ(Translate(data, info), 1);
    EXPECT_THAT(TextsOf(info, TlvTextId(103)), IsEmpty());
    EXPECT_THAT(TextsOf(info, TlvTextId(104)), IsEmpty());
}

TEST_F(CorridenFormsTest, TlvCountBeyondTheListIsBoundedByTheData)
{
    CEvtInfo info;
    ExtendedBlueprint blueprint;
    blueprint.tlvs = {Tlv::Text(7, "device")};
    // The count is far larger than the list, so the walk has to stop at the end of the data and
    // keep what it found.
    blueprint.tlvCount = 0xFFFFFFFF;
    EXPECT_EQ(Translate(BuildExtended(blueprint), info), 1);
    EXPECT_THAT(TextsOf(info, TlvTextId(104)), ElementsAre("device"));
}

TEST_F(CorridenFormsTest, OlderHeaderMapsItsMajorClassAndReadsItsThreeTlvs)
{
    CEvtInfo info;
    OlderBlueprint blueprint;
    EXPECT_EQ(Translate(BuildOlder(blueprint), info), 1);
    // Unlike the extended form, the older one shows the OS version and system type without quotes
    // and has no device type line.
    EXPECT_THAT(Lines(info),
                ElementsAre(Line{HeaderId(4), "Operating System", "3"},
                            Line{FID_FREE_TEXT, "", "Windows NT"},
                            Line{HeaderId(7), "Logging CPU Number", "2"},
                            Line{HeaderId(8), "OS Version", "1381"},
                            Line{HeaderId(10), "Major Class", "100 (0x64 hex)"},
                            Line{HeaderId(9), "Minor Class", "1"},
                            Line{HeaderId(11), "CPUs in System", "2"},
                            Line{HeaderId(12), "DSR Number", "77"},
                            Line{TlvTextId(101), "System Type", "Kestral 8400"},
                            Line{TlvTextId(102), "OS Version", "4.0"},
                            Line{TlvTextId(103), "System Serial Number", "NI71500123"}));
    EXPECT_THAT(CalledNames(), ElementsAre("Translate_UNCORRECTABLE_ERROR_ENTRY"));  // subtype 2, class 100
}

TEST_F(CorridenFormsTest, OlderHeaderShowsTheMappedMajorAndDecodesTheMinorByIt)
{
    CEvtInfo info;
    OlderBlueprint blueprint;
    // The code 0x110 is not turned into 110: it is shown as 272, still gets its minor text, and
    // finds no entry, although class 110 with minor 3 has one in the extended form.
    blueprint.major = 0x110;
    blueprint.minor = 3;
    EXPECT_EQ(Translate(BuildOlder(blueprint), info), 0);
    EXPECT_THAT(TextsOf(info, HeaderId(10)), ElementsAre("272 (0x110 hex)"));
    EXPECT_THAT(TextsOf(info, FID_FREE_TEXT), ElementsAre("Windows NT", "Configuration"));
    EXPECT_THAT(CalledNames(), IsEmpty());
}

TEST_F(CorridenFormsTest, OlderHeaderTlvThatRunsPastTheDataFailsTheHeader)
{
    CEvtInfo info;
    OlderBlueprint blueprint;
    blueprint.headerLength = 152;
    blueprint.frame = {};
    Bytes data = BuildOlder(blueprint);
    // The length word is at 90, and 88 plus 200 lies well beyond 152. Here a bad TLV fails the
    // whole header with no dispatch, whereas the extended form merely ends its list.
    PutWord(data, 88 + 2, 200);  // the system type TLV reaches past the 152 bytes
    EXPECT_EQ(Translate(data, info), 0);
    EXPECT_THAT(TextsOf(info, TlvTextId(101)), IsEmpty());
    EXPECT_THAT(CalledNames(), IsEmpty());
}

TEST_F(CorridenFormsTest, MinorClassTextsFollowTheMajorAsHandedOver)
{
    struct Case {
        WORD major;
        WORD minor;
        const char* text;
    };
    // These majors are 0x100, 0x101, 0x105 and 0x110 in decimal. The extended header does not map
    // them, so the minor texts are found while the dispatch, which knows 100 and 105, finds no
    // owner.
    for (const Case& c : {Case{256, 1, "Machine check 660"},
                          Case{256, 4, "630 Processor Correctable Error"},
                          Case{257, 1, "Extended CRD"},
                          Case{261, 16, "PCIA"},
                          Case{272, 2, "Power System"}}) {
        CEvtInfo info;
        ExtendedBlueprint blueprint;
        // Type 0 has no operating system text, which leaves the class text as the single free
        // text.
        blueprint.softwareType = 0;
        blueprint.major = c.major;
        blueprint.minor = c.minor;
        EXPECT_EQ(Translate(BuildExtended(blueprint), info), 0);  // no entry owns these classes
        EXPECT_THAT(TextsOf(info, FID_FREE_TEXT), ElementsAre(c.text)) << c.major << "/" << c.minor;
    }
}

TEST_F(CorridenFormsTest, ClassesBelowTenShowDecimalOnly)
{
    CEvtInfo info;
    ExtendedBlueprint blueprint;
    // The limit applies to each value by itself: major 9 has no hexadecimal part, while minor 10
    // beside it does.
    blueprint.major = 9;
    blueprint.minor = 10;
    Translate(BuildExtended(blueprint), info);
    EXPECT_THAT(TextsOf(info, HeaderId(10)), ElementsAre("9"));
    EXPECT_THAT(TextsOf(info, HeaderId(9)), ElementsAre("10 (0xa hex)"));
}

TEST_F(CorridenFormsTest, OperatingSystemCodesAreNamed)
{
    // The default classes add no free text of their own, so the system's name is the one element
    // expected.
    for (const auto& [code, name] : {std::pair<WORD, const char*>{1, "OpenNRV"}, {2, "Orsival UNIX"}}) {
        CEvtInfo info;
        ExtendedBlueprint blueprint;
        blueprint.softwareType = code;
        Translate(BuildExtended(blueprint), info);
        EXPECT_THAT(TextsOf(info, FID_FREE_TEXT), ElementsAre(name));
    }
}

TEST_F(CorridenFormsTest, HardwareTypeIsRecordedAsItsLow32Bits)
{
    CEvtInfo extended;
    ExtendedBlueprint blueprint;
    // The high half is dropped when the type is stored, though the dispatch still compares it.
    blueprint.hwType = 0x0000000100000016ull;
    Translate(BuildExtended(blueprint), extended);
    EXPECT_EQ(GetHWType(), 0x16u);

    CEvtInfo older;
    OlderBlueprint olderBlueprint;
    olderBlueprint.hwType = 22;
    Translate(BuildOlder(olderBlueprint), older);
    EXPECT_EQ(GetHWType(), 22u);
}

TEST_F(CorridenFormsTest, HeaderLengthPastTheDataEndsWithZeroAfterTheFields)
{
    CEvtInfo info;
    ExtendedBlueprint blueprint;
    blueprint.hwType = 22;
    Bytes data = BuildExtended(blueprint);
    // The dword at offset 4 is the header length, set here to one byte more than the data.
    PutDword(data, 4, static_cast<DWORD>(data.size() + 1));
    EXPECT_EQ(Translate(data, info), 0);
    EXPECT_THAT(CalledNames(), IsEmpty());
    EXPECT_EQ(Fields(info).size(), 7u);
    // The type is recorded before the length is rejected, so a failed header still changes it.
    EXPECT_EQ(GetHWType(), 22u);
}

TEST_F(CorridenFormsTest, HeaderLengthEqualToTheDataHandsTheEntryAnEmptyFrame)
{
    CEvtInfo info;
    ExtendedBlueprint blueprint;
    // With no frame the header length equals the data size, which is still accepted: the entry is
    // called with length 0 and must cope with that.
    blueprint.frame = {};
    Translate(BuildExtended(blueprint), info);
    ASSERT_EQ(RecordingMap::Calls().size(), 1u);
    EXPECT_EQ(RecordingMap::Calls()[0].length, 0u);
}

TEST_F(CorridenFormsTest, ShortHeaderFailsWithoutOutput)
{
    CEvtInfo info;
    Bytes data = BuildExtended(ExtendedBlueprint{});
    // The extended header needs 152 bytes. One byte less stops it before any field is added, and
    // the hardware type keeps the 0 from SetUp.
    data.resize(151);
    EXPECT_EQ(Translate(data, info), 0);
    EXPECT_THAT(Fields(info), IsEmpty());
    EXPECT_EQ(GetHWType(), 0u);
}

TEST_F(CorridenFormsTest, FailingEntryFailsTheHeaderAndKeepsTheFields)
{
    CEvtInfo info;
    // The entry's result becomes the header's, without removing fields already added. SetUp puts
    // the preset back to 1 for the next test.
    RecordingMap::Result() = 0;
    EXPECT_EQ(Translate(BuildExtended(ExtendedBlueprint{}), info), 0);
    EXPECT_EQ(RecordingMap::Calls().size(), 1u);
    EXPECT_EQ(Fields(info).size(), 7u);
}

TEST_F(CorridenFormsTest, SelfTestRunsOverAZeroHeaderAndReportsFalse)
{
    CEvtInfo info;
    // A length of 0xFFFFFFFF asks for the self-test, which takes null data. Its headings and its
    // closing verdict arrive as free text, so the verdict must be the last one.
    EXPECT_EQ(Translate_OS_ERRORLOG_HEADER(nullptr, entries.Map(), 0xFFFFFFFF, info, 0, 0), 0);
    const std::vector<std::string> texts = TextsOf(info, FID_FREE_TEXT);
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.back(), "Translate_OS_ERRORLOG_HEADER returned FALSE");
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "************** Testing Maj: 100 Min : 1 ***********"), 1);
    EXPECT_THAT(CalledNames(), IsEmpty());
}

TEST_F(CorridenFormsTest, PatternPassReadsNoDataAndCallsNoEntry)
{
    CEvtInfo info;
    // A length of 0xFFFFFFFE asks for the pattern pass. Data and map are both null, so neither a
    // read nor an entry lookup may happen.
    EXPECT_EQ(Translate_OS_ERRORLOG_HEADER(nullptr, nullptr, 0xFFFFFFFE, info, 0, 0), 1);
    // One call adds the same field several times with sample values, such as both ends of the
    // 16-bit range for the major class and -1 to 3 for the operating system.
    EXPECT_THAT(TextsOf(info, HeaderId(10)), ElementsAre("65535 (0xffff hex)", "0"));
    EXPECT_THAT(TextsOf(info, HeaderId(4)), ElementsAre("-1", "0", "1", "2", "3"));
    EXPECT_THAT(TextsOf(info, TlvTextId(101)), ElementsAre("aaaaaaaaaaaa"));
    EXPECT_THAT(CalledNames(), IsEmpty());
}

}  // namespace
}  // namespace oshdrtest
