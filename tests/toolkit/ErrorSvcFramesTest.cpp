// The error-service processor frames: flags texts, error data, the extended error block chosen by
// address space and memory source, processor and system information, and the optional frames.
#include "rules/toolkit/Ambrith.h"
#include "tests/toolkit/ToolkitFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace toolkit_test;

namespace {

// Builds correctable and uncorrectable error frames field by field and checks the fields and texts
// that their translators produce. A test fills in a Frame, Run lays it out as bytes and calls the
// translator that fits its kind, and the Result is searched by id, table or text. The flags word
// selects the validity texts and, through address space and memory source, the layout of the
// extended block. Later tests cover the optional frames at the end, the sizes that the block
// translators accept, and the route through TranslateHeader.
constexpr ULONGLONG ERROR_STRING = 1 << 2, PHYSICAL = 1 << 3, MASKS = 1 << 4, EXTENDED = 1 << 5, PROCESSOR = 1 << 6,
                    SYSTEM = 1 << 7, LOST = 1 << 13;

// The address space sits in the lowest bits and the memory source starts at bit 8, so Space(1, 5)
// is 0x501. The address space must stay below 4, because bit 2 is already ERROR_STRING.
ULONGLONG Space(ULONGLONG addressSpace, ULONGLONG memorySource)
{
    return addressSpace | memorySource << 8;
}

// Describes one frame by its contents and leaves the offsets to Build. Both kinds share one
// layout, but the uncorrectable one has a 128-byte error string behind the flags, which makes its
// fixed part 312 bytes instead of 184. The sizes and offsets of the optional frames are written as
// given, so a test can make them point outside the data.
struct Frame {
    bool correctable = false;
    ULONGLONG flags = 0;
    std::string errorString;
    ULONGLONG physical = 0x1234;
    evtfixture::Bytes extended = evtfixture::Bytes(40, 0);
    DWORD processorType = 0;
    std::string systemType = "Vexa";
    DWORD zv5Size = 0, zv5Offset = 0, tamselSize = 0, tamselOffset = 0;
    std::size_t after = 0;  // bytes after the fixed part

    std::size_t Fixed() const { return correctable ? 184 : 312; }
    evtfixture::Bytes Build() const
    {
        evtfixture::Bytes b(Fixed() + after, 0);
        // Everything after the flags moves by this amount: the physical address is at 8 in a
        // correctable frame and at 136 in an uncorrectable one.
        const std::size_t base = correctable ? 0 : 128;  // the error string before the error data
        PutQword(b, 0, flags);
        // The string must not exceed 128 characters, since the fields written next would overwrite
        // its end.
        if (!correctable)
            std::copy(errorString.begin(), errorString.end(), b.begin() + 8);
        PutQword(b, 8 + base, physical);
        PutQword(b, 16 + base, 0xAA);
        PutQword(b, 24 + base, 0xBB);
        std::copy(extended.begin(), extended.end(), b.begin() + 32 + base);
        // The processor information takes 16 bytes from 72 and the system information 76 bytes
        // from 88, which leads to the size and offset words at 164.
        PutDword(b, 72 + base, processorType);
        std::copy(systemType.begin(), systemType.end(), b.begin() + 88 + base);
        PutDword(b, 164 + base, zv5Size);
        PutDword(b, 168 + base, zv5Offset);
        PutDword(b, 172 + base, tamselSize);
        PutDword(b, 176 + base, tamselOffset);
        // The bytes behind the fixed part carry the low byte of their own offset, so byte 312 is
        // 0x38.
        for (std::size_t k = Fixed(); k < b.size(); ++k)
            b[k] = static_cast<BYTE>(k);
        return b;
    }
};

// Makes a 40-byte extended block in which offsets that are not named stay zero. An offset may be
// at most 36, so that its word fits.
evtfixture::Bytes Block(std::initializer_list<std::pair<std::size_t, DWORD>> words)
{
    evtfixture::Bytes b(40, 0);
    for (const auto& [at, value] : words)
        PutDword(b, at, value);
    return b;
}

struct Result {
    int result;
    std::vector<FieldView> fields;
    std::vector<std::string> texts;
    bool HasText(const std::string& t) const { return std::find(texts.begin(), texts.end(), t) != texts.end(); }
    // Counts the fields of one string table, which shows which block layout was used without
    // naming its fields.
    int InTable(DWORD table) const
    {
        int n = 0;
        for (const FieldView& f : fields)
            n += FieldTable(f.id) == table ? 1 : 0;
        return n;
    }
};

class ErrorSvcFramesTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        CStringList names;
        EnumerateFunctions(&names);
    }
    // A length of 0 stands for the whole built frame, so this helper cannot test a true zero
    // length. Any other value goes to the translator unchanged, even if it is larger than the
    // data.
    Result Run(const Frame& frame, DWORD length = 0)
    {
        evtfixture::Bytes data = frame.Build();
        CEvtInfo info;
        const DWORD used = length ? length : static_cast<DWORD>(data.size());
        Result r;
        r.result = frame.correctable ? TranslateCorrectableError(data.data(), map.Map(), used, info, 0, 0)
                                     : TranslateUncorrectableError(data.data(), map.Map(), used, info, 0, 0);
        r.fields = DisplayFields(info);
        r.texts = TextLines(r.fields);
        return r;
    }
    AmbrithMap map;
};

TEST_F(ErrorSvcFramesTest, MemorySpaceAndSystemMemoryReadTheBlockAsAMemoryError)
{
    Frame frame;
    frame.flags = Space(1, 5) | EXTENDED;
    // The validity word 3 has two bits set, matching the board and SIMM texts. The board number 7
    // is read from offset 20.
    frame.extended = Block({{0, 3}, {20, 7}, {24, 9}, {28, 2}});
    const Result r = Run(frame);
    ASSERT_GE(r.texts.size(), 3u);
    EXPECT_EQ(r.texts[0], "Memory Address Space");
    EXPECT_EQ(r.texts[1], "System Memory");
    EXPECT_EQ(r.texts[2], "Extended Error Information Valid");
    EXPECT_TRUE(r.HasText("Memory Board"));
    EXPECT_TRUE(r.HasText("Memory SIMM"));
    EXPECT_EQ(r.InTable(8), 3);
    EXPECT_EQ(FindId(r.fields, MakeFieldId(8, 2))->number, 7u);
    EXPECT_EQ(FindId(r.fields, MakeFieldId(8, 2))->name, "MemoryBoard");
}

struct BlockCase {
    const char* what;
    ULONGLONG space;
    DWORD table;  // of the extended block's fields, 0 for none
    const char* sourceText;
};

TEST_F(ErrorSvcFramesTest, AddressSpaceAndMemorySourceChooseTheExtendedBlock)
{
    // Memory space takes the cache layout for sources 2 and 3 and the memory layout for source 4.
    // I/O space ignores the source, and an unidentified space with a cache source gives the system
    // layout. The remaining combinations decode no block even though EXTENDED is set.
    const BlockCase cases[] = {
        {"memory, processor cache", Space(1, 2), 7, "Processor Cache"},
        {"memory, system cache", Space(1, 3), 7, "System Cache"},
        {"memory, processor memory", Space(1, 4), 8, "Processor Memory"},
        {"memory, source 1", Space(1, 1), 0, "Unidentified Memory Source"},
        {"I/O, any source", Space(2, 9), 9, "Unidentified Memory Source"},
        {"unidentified, system cache", Space(0, 3), 10, "System Cache"},
        {"unidentified, memory", Space(0, 4), 0, "Processor Memory"},
        {"reserved", Space(3, 2), 0, "Processor Cache"},
    };
    for (const BlockCase& c : cases) {
        Frame frame;
        frame.flags = c.space | EXTENDED;
        // Setting the four lowest bits of the first word gives whichever layout is chosen
        // something to show.
        frame.extended = Block({{0, 0xF}});
        const Result r = Run(frame);
        EXPECT_EQ(r.texts.at(1), c.sourceText) << c.what;
        // Checking all four tables proves that the expected layout is used and also that no other
        // one is.
        for (DWORD table : {7u, 8u, 9u, 10u})
            EXPECT_EQ(r.InTable(table) > 0, table == c.table) << c.what;
    }
}

TEST_F(ErrorSvcFramesTest, BusInterfaceTexts)
{
    const struct {
        DWORD type;
        const char* text;
    } cases[] = {{0, "Internal Bus Interface"},
                 {5, "PCI Bus Interface"},
                 {13, "Internal Power Bus Interface"},
                 {14, "Unknown Bus Interface"},
                 {0xFFFFFFFF, "Unknown Bus Interface"}};
    for (const auto& c : cases) {
        Frame frame;
        frame.flags = Space(2, 0) | EXTENDED;
        frame.extended = Block({{0, c.type}, {4, 3}});
        const Result r = Run(frame);
        const FieldView* type = FindId(r.fields, MakeFieldId(9, 1));
        ASSERT_NE(type, nullptr);
        EXPECT_EQ(type->label, "Interface");
        EXPECT_EQ(type->kind, CField::KIND_SIGNED);
        EXPECT_TRUE(r.HasText(c.text)) << c.type;
        EXPECT_EQ(FindId(r.fields, MakeFieldId(9, 2))->label, "Bus Number");
    }
}

TEST_F(ErrorSvcFramesTest, SystemErrorFlagsAndWatchdogNeverReadPastTheirTable)
{
    Frame frame;
    frame.flags = Space(0, 2) | EXTENDED;
    // 0xB sets bits 0, 1 and 3, which announce the fan, the temperature sensor and the watchdog.
    // The watchdog value itself is the word at offset 16.
    frame.extended = Block({{0, 0xB}, {4, 1}, {8, 2}, {16, 3}});
    const Result r = Run(frame);
    EXPECT_TRUE(r.HasText("Fan Number is Valid"));
    EXPECT_TRUE(r.HasText("Temperature Sensor Number is Valid"));
    EXPECT_TRUE(r.HasText("Watch Dog Expired Valid"));
    const FieldView* flags = FindId(r.fields, MakeFieldId(10, 4));
    const FieldView* watchdog = FindId(r.fields, MakeFieldId(10, 5));
    ASSERT_NE(flags, nullptr);
    ASSERT_NE(watchdog, nullptr);
    EXPECT_EQ(flags->label, "System Error Flags");
    EXPECT_EQ(watchdog->label, "Watch Dog Expired");
    EXPECT_EQ(watchdog->number, 3u);
    // The watchdog field has a label and a number but an empty name, unlike the fan number checked
    // below.
    EXPECT_EQ(watchdog->name, "");
    EXPECT_EQ(FindId(r.fields, MakeFieldId(10, 1))->name, "FanNumber");
}

TEST_F(ErrorSvcFramesTest, UncorrectableValidityTextsAndErrorData)
{
    Frame frame;
    frame.flags = Space(0, 0) | ERROR_STRING | PHYSICAL | MASKS | PROCESSOR | SYSTEM;
    // The physical address follows directly, so a reader that ignored the width would run on into
    // its bytes.
    frame.errorString = std::string(128, 'e');  // no zero byte: the width bounds it
    const Result r = Run(frame);
    EXPECT_EQ(r.texts,
              (std::vector<std::string>{"Unidentified Address Space",
                                        "Unidentified Memory Source",
                                        "Error String Valid",
                                        "Physical Address Valid",
                                        "Error Bit Masks Valid",
                                        "Processor Information Valid",
                                        "System Information Valid"}));
    EXPECT_EQ(r.fields[0].label, "Uncorrectable Flags");
    EXPECT_EQ(r.fields[0].name, "Uncorrectable_Flags");
    EXPECT_EQ(FindId(r.fields, MakeFieldId(6, 2))->value, std::string(128, 'e'));
    EXPECT_EQ(FindId(r.fields, MakeFieldId(6, 2))->label, "Error String");
    EXPECT_EQ(FindId(r.fields, MakeFieldId(6, 3))->label, "Physical Address");
    EXPECT_EQ(FindId(r.fields, MakeFieldId(6, 4))->number, 0xAAu);
    EXPECT_EQ(FindId(r.fields, MakeFieldId(6, 5))->number, 0xBBu);
    // Four fields come from the 16 bytes of processor information and twelve from the 76 bytes of
    // system information.
    EXPECT_EQ(r.InTable(12), 4);
    EXPECT_EQ(r.InTable(11), 12);
}

TEST_F(ErrorSvcFramesTest, CorrectableFrameScrubsAlwaysAndReportsLostErrors)
{
    Frame frame;
    frame.correctable = true;
    // With no flag set, the two unidentified texts and the scrub text still appear.
    const Result plain = Run(frame);
    EXPECT_EQ(
        plain.texts,
        (std::vector<std::string>{
            "Unidentified Address Space", "Unidentified Memory Source", "Driver attempted to scrub the memory error"}));
    EXPECT_EQ(plain.fields[0].label, "");  // its label string is not in the table
    EXPECT_EQ(plain.fields[0].id, MakeFieldId(5, 1));

    // Bit 2 reads differently here: a correctable frame reports it as system management
    // information, not as an error string. LOST adds three lines after the scrub text, the last
    // two repeating the address space and the source.
    frame.flags = Space(2, 4) | LOST | PHYSICAL | ERROR_STRING | SYSTEM;
    const Result lost = Run(frame);
    EXPECT_EQ(lost.texts,
              (std::vector<std::string>{"I/O Address Space",
                                        "Processor Memory",
                                        "System Management Information Valid",
                                        "Physical Address Valid",
                                        "System Information Valid",
                                        "Driver attempted to scrub the memory error",
                                        "Lost Correctable Error Reported",
                                        "Lost correctable error in I/O Space",
                                        "Lost correctable error from Processor Memory"}));
    // The id is the one used for the uncorrectable physical address, but in this frame the field
    // comes without a label.
    const FieldView* physical = FindId(lost.fields, MakeFieldId(6, 3));
    ASSERT_NE(physical, nullptr);
    EXPECT_EQ(physical->label, "");
    EXPECT_EQ(physical->number, 0x1234u);
}

TEST_F(ErrorSvcFramesTest, ProcessorTypesNameTheirChips)
{
    for (const auto& [type, text] : {std::pair<DWORD, const char*>{58371, "ZV4 Vexa Chip"}, {58471, "ZV5 Vexa Chip"}}) {
        Frame frame;
        frame.processorType = type;
        EXPECT_TRUE(Run(frame).HasText(text));
    }
    // An unknown processor type is no error; it just adds neither chip text.
    Frame other;
    other.processorType = 1;
    const Result r = Run(other);
    EXPECT_FALSE(r.HasText("ZV4 Vexa Chip") || r.HasText("ZV5 Vexa Chip"));
}

// One frame with optional parts and the number of hex dump lines expected from it. The dump puts
// eight bytes on a line, so both a 16-byte and a 9-byte frame give two.
struct HandOnCase {
    const char* what;
    bool correctable;
    ULONGLONG flags;
    DWORD processorType;
    std::string systemType;
    DWORD zv5Size, zv5Offset, tamselSize, tamselOffset;
    std::size_t after;
    int dumpLines;  // of the frames handed on (the hex dump shows them)
    int result;
};

TEST_F(ErrorSvcFramesTest, OptionalFramesAreHandedOnByNameWhenTheyLieInside)
{
    // Name and bounds must both fit. The system type is matched as lower-case tamsel, so the
    // padded capitals hand nothing on. With 328 bytes of data, offset 320 plus 16 ends at 336 and
    // is refused. Offset 0xFFFFFFF8 plus 16 would wrap to 8 in 32 bits and must be refused as
    // well.
    const HandOnCase cases[] = {
        {"ZV5 frame", false, PROCESSOR, 58471, "Vexa", 16, 312, 0, 0, 16, 2, 0},
        {"ZV5 frame of size 0", false, PROCESSOR, 58471, "Vexa", 0, 312, 0, 0, 0, 0, 0},
        {"ZV5 frame of another chip", false, PROCESSOR, 58371, "Vexa", 16, 312, 0, 0, 16, 0, 0},
        {"Tamsel frame", true, SYSTEM, 0, "tamsel", 0, 0, 9, 184, 9, 2, 0},
        {"Tamsel in capitals padded", true, SYSTEM, 0, "TAMSEL  ", 0, 0, 9, 184, 9, 0, 0},
        {"ZV5 frame past the end", false, PROCESSOR, 58471, "Vexa", 16, 320, 0, 0, 16, 0, 0},
        {"offset that wraps", false, PROCESSOR, 58471, "Vexa", 16, 0xFFFFFFF8, 0, 0, 16, 0, 0},
    };
    for (const HandOnCase& c : cases) {
        Frame frame;
        frame.correctable = c.correctable;
        frame.flags = c.flags;
        frame.processorType = c.processorType;
        frame.systemType = c.systemType;
        frame.zv5Size = c.zv5Size;
        frame.zv5Offset = c.zv5Offset;
        frame.tamselSize = c.tamselSize;
        frame.tamselOffset = c.tamselOffset;
        frame.after = c.after;
        const Result r = Run(frame);
        EXPECT_EQ(CountId(r.fields, FID_HEX_DUMP), c.dumpLines) << c.what;
        EXPECT_EQ(r.result, c.result) << c.what;
    }
}

TEST_F(ErrorSvcFramesTest, WholeOnlyWhenEveryPartWasTranslatedAndTheFramesFillTheRest)
{
    Frame frame;
    frame.flags = Space(1, 2) | EXTENDED | PROCESSOR | SYSTEM;
    frame.processorType = 58471;
    frame.systemType = "tamsel";
    frame.zv5Size = 8;
    // The ZV5 frame covers 312 to 320 and the Tamsel frame 320 to 328, exactly the 16 bytes behind
    // the fixed part.
    frame.zv5Offset = 312;
    frame.tamselSize = 8;
    frame.tamselOffset = 320;
    frame.after = 16;
    EXPECT_EQ(Run(frame).result, 1);
    // Without this flag the extended block is not translated, so the result drops to 0 although
    // the optional frames still fill the rest.
    frame.flags &= ~EXTENDED;
    EXPECT_EQ(Run(frame).result, 0);
}

TEST_F(ErrorSvcFramesTest, ShortFramesAddNothing)
{
    Frame frame;
    // The declared size counts toward the minimum length even though no flag or processor type
    // announces the frame: 312 + 100 is 412, one more than the 411 bytes built.
    frame.zv5Size = 100;
    frame.after = 99;
    const struct {
        const char* what;
        DWORD length;
    } cases[] = {{"below the fixed part", 311},
                 {"below the fixed part and the frames", 411},
                 {"self-test length", static_cast<DWORD>(-1)},
                 {"pattern length", static_cast<DWORD>(-2)}};
    for (const auto& c : cases) {
        const Result r = Run(frame, c.length);
        EXPECT_EQ(r.result, 0) << c.what;
        EXPECT_TRUE(r.fields.empty()) << c.what;
    }
    CEvtInfo info;
    // The length of 400 would be enough for the fixed part, so it is the null data that is turned
    // down here.
    EXPECT_EQ(TranslateUncorrectableError(nullptr, nullptr, 400, info, 0, 0), 0);
}

TEST_F(ErrorSvcFramesTest, BlocksSucceedOnlyAtTheirExactSize)
{
    // 80 bytes cover the largest call, 76 + 1 for the system information.
    evtfixture::Bytes block(80, 0);
    const struct {
        const char* what;
        FIELD_TRANSLATE_FUNC translate;
        DWORD size;
    } cases[] = {{"cache", TranslateCacheError, 40},
                 {"memory", TranslateMemoryError, 40},
                 {"I/O", TranslateIoError, 40},
                 {"system", TranslateSystemError, 40},
                 {"processor", TranslateProcessorInfo, 16},
                 {"system information", TranslateSystemInfo, 76}};
    for (const auto& c : cases) {
        CEvtInfo shortInfo, exactInfo, longInfo;
        EXPECT_EQ(c.translate(block.data(), c.size - 1, shortInfo, 0, 0), 0) << c.what;
        EXPECT_TRUE(DisplayFields(shortInfo).empty()) << c.what;
        EXPECT_EQ(c.translate(block.data(), c.size, exactInfo, 0, 0), 1) << c.what;
        EXPECT_EQ(c.translate(block.data(), c.size + 1, longInfo, 0, 0), 0) << c.what;
        // One byte too many still gives the fields, and just the result says that the size was
        // wrong.
        EXPECT_FALSE(DisplayFields(longInfo).empty()) << c.what;
    }
}

TEST_F(ErrorSvcFramesTest, SystemInformationFieldsInLayoutOrder)
{
    evtfixture::Bytes info76(76, 0);
    // The next bytes are those of 500, 0xF4 and 0x01, so the text would grow if it were not cut at
    // eight characters.
    std::copy_n("SYSTYPE9", 8, info76.begin());  // no zero byte within its 8 characters
    PutDword(info76, 8, 500);
    std::copy_n("FW 5.2", 6, info76.begin() + 24);
    std::copy_n("SN0001", 6, info76.begin() + 48);
    PutDword(info76, 72, 0x77);
    CEvtInfo info;
    EXPECT_EQ(TranslateSystemInfo(info76.data(), 76, info, 1, 0), 1);
    const auto fields = DisplayFields(info);
    ASSERT_EQ(fields.size(), 12u);
    EXPECT_EQ(fields[0].label, "System Type");
    EXPECT_EQ(fields[0].value, "SYSTYPE9");
    EXPECT_EQ(fields[0].id, MakeFieldId(11, 1) | 1);
    EXPECT_EQ(fields[1].number, 500u);
    EXPECT_EQ(fields[5].value, "FW 5.2");
    EXPECT_EQ(fields[8].value, "SN0001");
    EXPECT_EQ(fields[11].label, "Module Serial Number");
    EXPECT_EQ(fields[11].number, 0x77u);
    EXPECT_EQ(fields[11].name, "ModuleSerialNumber");
}

TEST_F(ErrorSvcFramesTest, ErrorServiceEventsGetTheFrameThenTheHexDumpWhenNotWhole)
{
    Frame frame;
    // EXTENDED is not set, so the frame is not whole. TranslateHeader still returns 1 and adds a
    // hex dump of the data, 312 / 8 = 39 lines.
    frame.flags = Space(1, 5);
    const evtfixture::Bytes data = frame.Build();
    CEvtInfo info;
    CEvtStruct event = Event(Record("ErrorSvc", data, 1));
    EXPECT_EQ(TranslateHeader(&event, map.Map(), event.GetEventLength(), info, 0, 0), 1);
    const auto fields = DisplayFields(info);
    EXPECT_NE(FindId(fields, MakeFieldId(6, 1)), nullptr);
    EXPECT_EQ(CountId(fields, FID_HEX_DUMP), 39);  // 312 bytes

    Frame whole;
    whole.correctable = true;
    whole.flags = Space(2, 0) | EXTENDED | PROCESSOR | SYSTEM;
    whole.processorType = 58471;
    whole.systemType = "tamsel";
    whole.zv5Size = 8;
    whole.zv5Offset = 184;
    whole.tamselSize = 8;
    whole.tamselOffset = 192;
    whole.after = 16;
    CEvtInfo wholeInfo;
    // The last argument of Record decides how the frame is read: 1 above led to the uncorrectable
    // flags field of table 6, and 2 here leads to the correctable one of table 5.
    CEvtStruct wholeEvent = Event(Record("ErrorSvc", whole.Build(), 2));
    EXPECT_EQ(TranslateHeader(&wholeEvent, map.Map(), wholeEvent.GetEventLength(), wholeInfo, 0, 0), 1);
    const auto wholeFields = DisplayFields(wholeInfo);
    EXPECT_NE(FindId(wholeFields, MakeFieldId(5, 1)), nullptr);
    // The two 8-byte frames give one line each. A dump of the whole 200 bytes would have added 25
    // more.
    EXPECT_EQ(CountId(wholeFields, FID_HEX_DUMP), 2);  // the two frames handed on, nothing after
}

}  // namespace
