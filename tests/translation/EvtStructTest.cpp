/*
 * Checks CEvtStruct, which wraps one event-log record, over well-formed, damaged, borrowed and
 * archived records. FullBlueprint describes a typical record, Record8 turns such a description
 * into bytes, and AsRecord passes those bytes to the constructor. With a length the constructor
 * copies the record; without one it borrows the caller's memory, which must then outlive the
 * event. Translations come from a text set by hand, from the source's message module, or else from
 * the record's own strings. CEvtStruct_ShutDown drops what events look up and share, so some tests
 * ask again after calling it.
 */
#include "port/afx/Archive.h"
#include "port/afx/Exceptions.h"
#include "port/afx/Files.h"
#include "port/translation/EvtStruct.h"
#include "port/win32/Registry.h"
#include "tests/port/MessageModuleImage.h"
#include "tests/translation/TranslationTestRoot.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

using evtfixture::Bytes;
using evtfixture::RecordBlueprint;

namespace {

// Overwrites four bytes at a byte offset of the fixed part. It uses memcpy because an offset such
// as 26 is not aligned for a DWORD. There is no bounds check: offset + 4 must lie within the
// record.
void PutDword(Bytes& record, std::size_t offset, DWORD value)
{
    std::memcpy(record.data() + offset, &value, 4);
}

// A view, not a copy: the pointer holds as long as the vector is alive and is not resized.
const EVENTLOGRECORD* AsRecord(const Bytes& bytes)
{
    return reinterpret_cast<const EVENTLOGRECORD*>(bytes.data());
}

// The generated time and event ID have their top bit set, which would show up any signed handling.
// The five data bytes are not a multiple of four, and no SID is given, so the user reads as "N/A".
RecordBlueprint FullBlueprint()
{
    RecordBlueprint blueprint;
    blueprint.number = 42;
    blueprint.timeGenerated = 0x80000010;
    blueprint.timeWritten = 1000;
    blueprint.eventId = 0xC0040010;
    blueprint.type = EVENTLOG_WARNING_TYPE;
    blueprint.category = 3;
    blueprint.source = "ErrorSvc";
    blueprint.computer = "SERVER7";
    blueprint.strings = {"first", "second"};
    blueprint.data = {0xFE, 0xFF, 0xFF, 0xFF, 0x01};
    return blueprint;
}

}  // namespace

using CEvtStructTest = TranslationTestRoot;

TEST_F(CEvtStructTest, GettersReadAnEightBitRecord)
{
    Bytes bytes = Record8(FullBlueprint());
    CEvtStruct event(AsRecord(bytes), static_cast<DWORD>(bytes.size()));
    EXPECT_EQ(event.GetRecordNumber(), 42u);
    EXPECT_EQ(event.GetTimeGenerated(), 0x80000010u);
    EXPECT_EQ(event.GetTimeWritten(), 1000u);
    EXPECT_EQ(event.GetEventId(), 0xC0040010u);
    EXPECT_EQ(event.GetEventType(), EVENTLOG_WARNING_TYPE);
    EXPECT_EQ(event.GetEventCategory(), 3);
    EXPECT_EQ(event.GetSourceName(), CString("ErrorSvc"));
    EXPECT_EQ(event.GetComputerNameA(), CString("SERVER7"));
    EXPECT_EQ(event.GetUserString(), CString("N/A"));
    // No message module is registered for the source here, so the strings are joined with a space.
    EXPECT_STREQ(event.GetTranslation(), "first second");
    ASSERT_EQ(event.GetDataLength(), 5u);
    EXPECT_EQ(Bytes(event.GetData(), event.GetData() + 5), FullBlueprint().data);
    // The length covers the whole record, names, strings and data included, and not just the fixed
    // part.
    EXPECT_EQ(event.GetEventLength(), bytes.size());
    // A copy of its own.
    EXPECT_NE(reinterpret_cast<const BYTE*>(event.GetEvent()), bytes.data());
    EXPECT_EQ(std::memcmp(event.GetEvent(), bytes.data(), bytes.size()), 0);

    // A text set by hand takes precedence over the one already worked out from the strings.
    event.SetTranslation("Short description");
    EXPECT_STREQ(event.GetTranslation(), "Short description");
}

TEST_F(CEvtStructTest, TheTranslationIsTheSourcesMessageWithTheStrings)
{
    // The registry value below names this module in lower case and inside a System32 directory,
    // and the cases expect it to be found all the same. In the message, %r yields a carriage
    // return and %n a carriage return with line feed, hence the "\r\r\n" in the results.
    evtfixture::WriteFile(Path("state/messages/DISKMSG.DLL"),
                          MessageModuleImage::Build({{0xC0040010, "Disk %1 failed at %2.%r%n"}}));
    struct Registration {
        const char* log;
        const char* source;
        DWORD type;
        const char* file;
    };
    // The two sources sit under different logs. A record does not say which log it came from, so
    // the lookup has to find a source by its name under either log. The REG_EXPAND_SZ entry also
    // needs %SystemRoot% expanded before its file can be found.
    const Registration registrations[] = {
        {"Security", "ErrorSvc", REG_EXPAND_SZ, "%SystemRoot%\\System32\\diskmsg.dll"},
        {"System", "NoMessages", REG_SZ, "C:\\WINNT\\System32\\missing.dll"},
    };
    for (const Registration& r : registrations) {
        CString key = CString("SYSTEM\\CurrentControlSet\\Services\\EventLog\\") + r.log + "\\" + r.source;
        HKEY opened = nullptr;
        ASSERT_EQ(RegCreateKeyExA(HKEY_LOCAL_MACHINE, key, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &opened, nullptr),
                  0);
        // The size counts the terminating NUL, as registry string values expect.
        ASSERT_EQ(RegSetValueExA(opened,
                                 "EventMessageFile",
                                 0,
                                 r.type,
                                 reinterpret_cast<const BYTE*>(r.file),
                                 static_cast<DWORD>(std::strlen(r.file) + 1)),
                  0);
        RegCloseKey(opened);
    }
    struct Case {
        const char* source;
        DWORD eventId;
        const char* translation;
    };
    // The first two rows reach the message; the other three fail at different stages (message,
    // module, registration) and must all fall back to the joined strings.
    const Case cases[] = {
        {"ErrorSvc", 0xC0040010, "Disk first failed at second.\r\r\n"},
        {"ERRORSVC", 0xC0040010, "Disk first failed at second.\r\r\n"},  // a source's case is ignored
        {"ErrorSvc", 0xC0040011, "first second"},                        // the module has no such message
        {"NoMessages", 0xC0040010, "first second"},                      // the module is not there
        {"Unregistered", 0xC0040010, "first second"},
    };
    for (int round = 0; round < 2; ++round) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.source);
            RecordBlueprint blueprint = FullBlueprint();
            blueprint.source = c.source;
            blueprint.eventId = c.eventId;
            Bytes bytes = Record8(blueprint);
            CEvtStruct event(AsRecord(bytes), static_cast<DWORD>(bytes.size()));
            EXPECT_STREQ(event.GetTranslation(), c.translation);
        }
        // The modules are let go and loaded again when asked.
        CEvtStruct_ShutDown();
    }
}

TEST_F(CEvtStructTest, TheUserIsTheSidsAccountOrItsText)
{
    RecordBlueprint blueprint = FullBlueprint();
    // Authority 5 and five sub-authorities, which as text read S-1-5-21-1-2-3-1001. No account is
    // known for this SID, so the text form is the result.
    blueprint.sid = evtfixture::MakeSid(5, {21, 1, 2, 3, 1001});
    Bytes bytes = Record8(blueprint);
    CEvtStruct event(AsRecord(bytes), static_cast<DWORD>(bytes.size()));
    EXPECT_EQ(event.GetUserString(), CString("S-1-5-21-1-2-3-1001"));
    // The source and computer names do not move with the SID.
    EXPECT_EQ(event.GetComputerNameA(), CString("SERVER7"));
    // Drops what the first lookup may have left behind, so the second event has to work out its
    // user afresh and must reach the same answer.
    CEvtStruct_ShutDown();
    CEvtStruct again(AsRecord(bytes), static_cast<DWORD>(bytes.size()));
    EXPECT_EQ(again.GetUserString(), CString("S-1-5-21-1-2-3-1001"));
}

TEST_F(CEvtStructTest, BorrowingKeepsTheCallersRecordAndCopiesAreDeep)
{
    Bytes bytes = Record8(FullBlueprint());
    // Without a length argument the event points at the caller's bytes, and its length comes from
    // the record's own length word.
    CEvtStruct borrowed(AsRecord(bytes));
    EXPECT_EQ(reinterpret_cast<const BYTE*>(borrowed.GetEvent()), bytes.data());
    EXPECT_EQ(borrowed.GetEventLength(), bytes.size());
    EXPECT_EQ(borrowed.GetData(), bytes.data() + AsRecord(bytes)->DataOffset);
    borrowed.SetTranslation("kept");

    // A copy of a borrowed event gets a record of its own and takes the hand-set translation with
    // it.
    CEvtStruct copy(borrowed);
    EXPECT_NE(reinterpret_cast<const BYTE*>(copy.GetEvent()), bytes.data());
    EXPECT_EQ(copy.GetSourceName(), CString("ErrorSvc"));
    EXPECT_STREQ(copy.GetTranslation(), "kept");
    // Wipes the caller's buffer. The copy must still read 42, while borrowed looks at the wiped
    // bytes and is not used from here on.
    std::memset(bytes.data(), 0, bytes.size());
    EXPECT_EQ(copy.GetRecordNumber(), 42u);

    // An event without a record gives a null record, length 0 and an empty translation rather than
    // a null one. It can still take a record by assignment.
    CEvtStruct empty;
    EXPECT_EQ(empty.GetEvent(), nullptr);
    EXPECT_EQ(empty.GetEventLength(), 0u);
    EXPECT_STREQ(empty.GetTranslation(), "");
    empty = copy;
    EXPECT_EQ(empty.GetRecordNumber(), 42u);
}

// Events share one copy of each name; a name outlives any one of the events that carry it, and an
// event that takes another record (its own included) keeps names of the record it now holds.
TEST_F(CEvtStructTest, EventsShareTheirNamesAndEachKeepsItsOwn)
{
    // The two records have the same computer but different sources, so one name can be checked as
    // shared and the other as separate.
    const Bytes first = Record8(FullBlueprint());
    RecordBlueprint other = FullBlueprint();
    other.source = "Disk";
    other.computer = "SERVER7";
    const Bytes second = Record8(other);
    auto a = std::make_unique<CEvtStruct>(AsRecord(first), static_cast<DWORD>(first.size()));
    CEvtStruct b(AsRecord(first), static_cast<DWORD>(first.size()));
    CEvtStruct c(AsRecord(second), static_cast<DWORD>(second.size()));
    // Compares addresses, not text: the getters return references, and equal names must be one and
    // the same object.
    EXPECT_EQ(&a->GetSourceName(), &b.GetSourceName());
    EXPECT_EQ(&a->GetComputerNameA(), &c.GetComputerNameA());
    EXPECT_NE(&a->GetSourceName(), &c.GetSourceName());
    // Destroys one of the two holders of "ErrorSvc"; the other must keep the name alive.
    a.reset();
    EXPECT_EQ(b.GetSourceName(), CString("ErrorSvc"));
    b = c;
    EXPECT_EQ(b.GetSourceName(), CString("Disk"));
    // The temporary is built from b's record and is gone after this statement, so c needs its own
    // hold on the names.
    c = CEvtStruct(b.GetEvent(), b.GetEventLength());
    EXPECT_EQ(c.GetSourceName(), CString("Disk"));
    EXPECT_EQ(c.GetComputerNameA(), CString("SERVER7"));
    // At this point no live event carries "ErrorSvc" any more: a is destroyed and b has moved to
    // "Disk". The name must be obtainable anew.
    CEvtStruct reborn(AsRecord(first), static_cast<DWORD>(first.size()));
    EXPECT_EQ(reborn.GetSourceName(), CString("ErrorSvc"));
    EXPECT_EQ(CEvtStruct().GetSourceName(), CString());
}

TEST_F(CEvtStructTest, MalformedRecordsReadAsEmptyNeverPastTheirEnd)
{
    struct Case {
        const char* what;
        Bytes bytes;
        DWORD given;
        bool kept;  // the record is taken, with its fixed part
        const char* source;
        DWORD dataLength;
        const char* translation;
    };
    // Most of the broken records are copies of this one with a field or two damaged, so a failing
    // case points to the check concerned. The offsets follow EVENTLOGRECORD: 0 length, 26 string
    // count, 36 string offset, 40 and 44 SID length and offset, 48 and 52 data length and offset.
    // The fixed part takes 56 bytes.
    Bytes good = Record8(FullBlueprint());
    const DWORD goodLength = static_cast<DWORD>(good.size());
    Bytes shortRecord(40, 0);
    PutDword(shortRecord, 0, 40);
    Bytes lengthBelowFixed = good;
    PutDword(lengthBelowFixed, 0, 52);
    Bytes lengthPastBuffer = good;
    PutDword(lengthPastBuffer, 0, goodLength + 4);
    // The eight bytes behind the fixed part are all 'A', so a name scan meets no NUL before the
    // record ends. Data length, SID length and string count are zeroed to leave the names as the
    // sole problem; the write at 26 also clears the category beside the count.
    Bytes unterminatedNames(56 + 8, 'A');
    PutDword(unterminatedNames, 0, 56 + 8);
    PutDword(unterminatedNames, 48, 0);
    PutDword(unterminatedNames, 40, 0);
    PutDword(unterminatedNames, 26, 0);
    // Five data bytes starting two bytes before the end would run three bytes past it.
    Bytes dataOutside = good;
    PutDword(dataOutside, 52, goodLength - 2);
    // In 32 bits 0xFFFFFFF0 + 0x20 wraps to 0x10, which looks like an end inside the record. A
    // check that merely compares the sum with the length would accept it.
    Bytes dataWraps = good;
    PutDword(dataWraps, 48, 0x20);
    PutDword(dataWraps, 52, 0xFFFFFFF0);
    // A SID of 28 bytes placed eight bytes before the end reaches 20 bytes too far. The user then
    // reads as "N/A", while names, data and strings stay readable.
    Bytes sidOutside = good;
    PutDword(sidOutside, 40, 28);
    PutDword(sidOutside, 44, goodLength - 8);
    Bytes stringsOutside = good;
    PutDword(stringsOutside, 36, goodLength + 100);

    Case cases[] = {
        {"shorter than the fixed part", shortRecord, 40, false, "", 0, ""},
        {"given less than the fixed part", good, 55, false, "", 0, ""},
        {"length word below the fixed part", lengthBelowFixed, goodLength, false, "", 0, ""},
        {"length word past the buffer", lengthPastBuffer, goodLength, false, "", 0, ""},
        {"names without their NUL", unterminatedNames, 64, true, "", 0, ""},
        {"data past the record", dataOutside, goodLength, true, "ErrorSvc", 0, "first second"},
        {"data offset that wraps", dataWraps, goodLength, true, "ErrorSvc", 0, "first second"},
        {"SID past the record", sidOutside, goodLength, true, "ErrorSvc", 5, "first second"},
        {"strings past the record", stringsOutside, goodLength, true, "ErrorSvc", 5, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CEvtStruct event(AsRecord(c.bytes), c.given);
        // A refused record leaves the event empty. One that is kept loses just the part that
        // points outside.
        EXPECT_EQ(event.GetEventLength(), c.kept ? c.given : 0u);
        EXPECT_EQ(event.GetEvent() != nullptr, c.kept);
        EXPECT_EQ(event.GetRecordNumber(), c.kept ? AsRecord(c.bytes)->RecordNumber : 0u);
        EXPECT_EQ(event.GetSourceName(), CString(c.source));
        EXPECT_EQ(event.GetDataLength(), c.dataLength);
        // The data pointer must be null exactly when the data length is 0.
        EXPECT_EQ(event.GetData() != nullptr, c.dataLength != 0);
        EXPECT_EQ(event.GetUserString(), CString("N/A"));
        EXPECT_STREQ(event.GetTranslation(), c.translation);
    }
    // A borrowed record that claims less than its fixed part.
    CEvtStruct borrowed(AsRecord(lengthBelowFixed));
    // A borrowed record comes without a buffer size, so its length word is the one thing to judge
    // it by; 52 is below the 56 bytes needed.
    EXPECT_EQ(borrowed.GetEvent(), nullptr);
    CEvtStruct none(nullptr, 100);
    EXPECT_EQ(none.GetEventLength(), 0u);
}

TEST_F(CEvtStructTest, SerializeRoundTripKeepsRecordAndTranslation)
{
    Bytes bytes = Record8(FullBlueprint());
    CEvtStruct described(AsRecord(bytes), static_cast<DWORD>(bytes.size()));
    described.SetTranslation("Varrow SubSystem Event");
    CEvtStruct plain(AsRecord(bytes), static_cast<DWORD>(bytes.size()));
    CEvtStruct empty;

    CMemFile file;
    {
        CArchive store(&file, CArchive::store);
        // An archive has no markers to search by, so the three events must be loaded in the order
        // they are stored here.
        described.Serialize(store);
        plain.Serialize(store);
        empty.Serialize(store);
        store.Close();
    }
    file.SeekToBegin();
    CArchive load(&file, CArchive::load);
    CEvtStruct first;
    CEvtStruct second;
    CEvtStruct third;
    first.Serialize(load);
    second.Serialize(load);
    third.Serialize(load);
    // Fatal, because the comparison below reads bytes.size() bytes from the loaded record.
    ASSERT_EQ(first.GetEventLength(), bytes.size());
    EXPECT_EQ(std::memcmp(first.GetEvent(), bytes.data(), bytes.size()), 0);
    EXPECT_STREQ(first.GetTranslation(), "Varrow SubSystem Event");
    EXPECT_EQ(first.GetComputerNameA(), CString("SERVER7"));
    EXPECT_STREQ(second.GetTranslation(), "first second");
    EXPECT_EQ(third.GetEventLength(), 0u);
}

TEST_F(CEvtStructTest, ATruncatedArchiveRaisesAnArchiveError)
{
    Bytes bytes = Record8(FullBlueprint());
    CEvtStruct event(AsRecord(bytes), static_cast<DWORD>(bytes.size()));
    CMemFile file;
    {
        CArchive store(&file, CArchive::store);
        event.Serialize(store);
        store.Close();
    }
    // The archive begins with a four-byte length. A cut of 2 ends inside it, a cut of 20 ends
    // inside the record, and a cut of bytes.size() falls short because the length takes up four of
    // those bytes.
    for (DWORD cut : {2u, 20u, static_cast<DWORD>(bytes.size())}) {
        SCOPED_TRACE(cut);
        Bytes whole(file.GetLength());
        file.SeekToBegin();
        file.Read(whole.data(), static_cast<UINT>(whole.size()));
        CMemFile shorter;
        shorter.Write(whole.data(), cut);
        shorter.SeekToBegin();
        CArchive load(&shorter, CArchive::load);
        CEvtStruct read;
        bool raised = false;
        try {
            read.Serialize(load);
        } catch (CArchiveException* e) {
            // These exceptions are thrown as pointers, and whoever catches one has to release it
            // through Delete.
            e->Delete();
            raised = true;
        }
        EXPECT_TRUE(raised);
    }
    // A length no record has is refused before anything is allocated for it.
    CMemFile huge;
    // Claims a record of about 2 GiB with no bytes behind the length.
    DWORD claim = 0x7FFFFFFF;
    huge.Write(&claim, 4);
    huge.SeekToBegin();
    CArchive load(&huge, CArchive::load);
    CEvtStruct read;
    bool refused = false;
    try {
        read.Serialize(load);
    } catch (CArchiveException* e) {
        e->Delete();
        refused = true;
    }
    EXPECT_TRUE(refused);
}
