// Event-log documents in every file form, both ways, without a window: the forms by name, the
// fallbacks to the raw scan, the archive with and without its header, and the edge cases of saving.
#include "apps/gui/FileForms.h"
#include "apps/gui/SorvikDoc.h"
#include "pel/PortableEventLog.h"
#include "port/afx/Archive.h"
#include "port/afx/MessageBox.h"
#include "tests/gui/GuiFixture.h"
#include "tests/support/storage/StorageRecordFixture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>

using namespace guifixture;

namespace {

// Saves and opens event-log documents in a temporary directory, where the end of the file name
// decides the form, and compares the events that come back. Most tests fill one document, save it,
// and open the file in a second one, so that nothing can survive in memory alone. Input the
// program would not write itself is built by hand, as raw bytes or through CArchive. A
// MessageBoxScript has to be made before the call it watches, and its list then tells which boxes
// that call showed. A few tests open logs from the machine's store instead of files, and the
// saving test at the end works without the fixture.
class DocumentForms : public ::testing::Test {
protected:
    void SetUp() override { Machine(); }

    // A document holding events 1..count of one source.
    static void Fill(CDoc& doc, int count)
    {
        // Each call adds a source of its own, so filling a document twice gives it two.
        CEvtSrc* source = doc.AddNewSource("HOST", "/tmp/some.evt");
        for (int n = 1; n <= count; ++n) {
            evtfixture::Bytes record = Event(static_cast<DWORD>(n), "Source" + std::to_string(n));
            // The event stays in the document while record ends with this round of the loop, so
            // the event must not rely on that buffer later.
            source->AddNewEvent(new CEvtStruct(reinterpret_cast<const EVENTLOGRECORD*>(record.data()),
                                               static_cast<DWORD>(record.size())));
        }
    }

    static std::string Raw(const std::vector<evtfixture::Bytes>& records, std::size_t junk = 0)
    {
        // The tests pass 37 and 11, neither a multiple of 4, so the scan has to find records at
        // any byte offset.
        std::string bytes(junk, 'j');
        for (const auto& record : records)
            bytes.append(reinterpret_cast<const char*>(record.data()), record.size());
        return bytes;
    }

    static void Write(const std::string& path, const std::string& bytes)
    {
        // The temporary stream closes at the end of the statement, so the file is complete before
        // the caller opens it.
        std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }

    // The test framework builds the fixture anew for each test, so file names cannot clash between
    // tests.
    TempDir dir;
};

TEST(FileFormsByName, TheEndOfTheNameChoosesTheForm)
{
    // Case is ignored. The double endings have to be recognised before the single one: "a.pel.QZT"
    // also ends in ".QZT" and would otherwise be an archive. An ending that is not known, as in
    // "data.bin", means archive.
    const struct {
        const char* name;
        FileForm form;
    } cases[] = {
        {"a.pel", FileForm::portable},
        {"A.PEL", FileForm::portable},
        {"a.rvt", FileForm::portableRaw},
        {"a.evt", FileForm::backupLog},
        {"x.LOG", FileForm::supportLog},
        {"a.pel.QZT", FileForm::portableSaveAs},
        {"a.rvt.qzt", FileForm::portableRawSaveAs},
        {"a.qzt", FileForm::archive},
        {"data.bin", FileForm::archive},
        {".evt", FileForm::archive},  // shorter than 5: archive
    };
    for (const auto& c : cases)
        EXPECT_EQ(FileFormOfName(c.name), c.form) << c.name;
}

TEST_F(DocumentForms, EveryFormReadsBackWhatItWrote)
{
    for (const char* name : {"events.qzt", "events.pel", "events.rvt", "events.evt"}) {
        CSorvikDoc written;
        Fill(written, 3);
        // Made before the save, so a box from either the save or the open below counts.
        MessageBoxScript boxes;
        ASSERT_TRUE(written.OnSaveDocument(dir.File(name).c_str())) << name;
        CSorvikDoc read;
        ASSERT_TRUE(read.OnOpenDocument(dir.File(name).c_str())) << name;
        EXPECT_EQ(Events(read), Events(written)) << name;
        // Adding events while reading must not leave the document marked as changed.
        EXPECT_FALSE(read.IsModified()) << name;
        // The ".evt" save is the records back to back, which the raw scan reads back without a box.
        EXPECT_TRUE(boxes.Shown().empty()) << name;
    }
}

TEST_F(DocumentForms, ThePortableSaveKeepsTheTranslations)
{
    // Events() compares only record numbers and source names, so a lost translation would go
    // unnoticed in the test above.
    CSorvikDoc written;
    Fill(written, 1);
    CEvtSrc* source = written.GetLastSource();
    POSITION p = source->GetOldestEventPosition();
    source->GetEvent(p)->SetTranslation("disk is full");
    ASSERT_TRUE(written.OnSaveDocument(dir.File("one.pel").c_str()));
    CSorvikDoc read;
    ASSERT_TRUE(read.OnOpenDocument(dir.File("one.pel").c_str()));
    // A position belongs to the source it came from, so it is fetched again for the document just
    // read.
    p = read.GetLastSource()->GetOldestEventPosition();
    EXPECT_STREQ(read.GetLastSource()->GetEvent(p)->GetTranslation(), "disk is full");
}

TEST_F(DocumentForms, ASupportLogOpensAsConsoleEventsAndSavesAsPortableOrArchive)
{
    using namespace storagefixture;
    std::string log;
    // The two records differ only in their numbers and so have the same length; the data length
    // check below relies on this when it halves the log.
    for (DWORD sequence : {7u, 8u}) {
        StorageBlueprint blueprint;
        blueprint.sequence = sequence;
        blueprint.items = {TextItem(7, "VarrowSrc"), TextItem(9, "ARRAY1"), TimeItem("19990704120000")};
        blueprint.body = ControllerBody(3, static_cast<WORD>(sequence), 7, 4, 99, 12, 0, 0);
        Bytes record = BuildStorageRecord(blueprint);
        log.append(reinterpret_cast<const char*>(record.data()), record.size());
    }
    Write(dir.File("console.log"), log);
    CSorvikDoc doc;
    ASSERT_TRUE(doc.OnOpenDocument(dir.File("console.log").c_str()));
    ASSERT_EQ(doc.GetEventCount(), 2);
    POSITION p = doc.GetLastSource()->GetOldestEventPosition();
    CEvtStruct* first = doc.GetLastSource()->GetEvent(p);
    EXPECT_STREQ(first->GetTranslation(), "Varrow SubSystem Event");
    EXPECT_EQ(first->GetSourceName(), CString("VarrowSrc"));
    EXPECT_EQ(first->GetRecordNumber(), 7u);
    // The event holds the console record whole as its data, and ends with its length as every NT record.
    const EVENTLOGRECORD* nt = first->GetEvent();
    ASSERT_NE(nt, nullptr);
    EXPECT_EQ(first->GetDataLength(), log.size() / 2);
    // The final 4 bytes repeat the length. With data at offset 200 and 300 bytes long, the event
    // is 504 bytes and the repeat starts at 500.
    EXPECT_EQ(first->GetEventLength(), nt->DataOffset + nt->DataLength + 4);
    DWORD trailing = 0;
    // Copied rather than read through a pointer, since this offset need not be aligned for a
    // DWORD.
    std::memcpy(&trailing, reinterpret_cast<const BYTE*>(nt) + first->GetEventLength() - 4, 4);
    EXPECT_EQ(trailing, first->GetEventLength());

    // A support-log document saved as a portable file keeps its events.
    ASSERT_TRUE(doc.OnSaveDocument(dir.File("console.pel").c_str()));
    CSorvikDoc portable;
    ASSERT_TRUE(portable.OnOpenDocument(dir.File("console.pel").c_str()));
    EXPECT_EQ(Events(portable), Events(doc));

    // Saved under ".log" it is an archive; reopening finds no console record and scans for raw events.
    ASSERT_TRUE(doc.OnSaveDocument(dir.File("saved.log").c_str()));
    CSorvikDoc scanned;
    ASSERT_TRUE(scanned.OnOpenDocument(dir.File("saved.log").c_str()));
    // An archive keeps the bytes of each record in one piece, which is what lets the scan find
    // both.
    EXPECT_EQ(scanned.GetEventCount(), 2);
}

TEST_F(DocumentForms, APortableSaveUnderQztWritesTheShorterNameAndTakesIt)
{
    for (const char* name : {"copy.pel.QZT", "copy.rvt.QZT"}) {
        CSorvikDoc doc;
        Fill(doc, 2);
        ASSERT_TRUE(doc.DoSave(dir.File(name).c_str())) << name;
        // Cuts the four characters of ".QZT": "copy.pel.QZT" becomes "copy.pel".
        std::string shorter = dir.File(name).substr(0, dir.File(name).size() - 4);
        EXPECT_TRUE(std::filesystem::exists(shorter)) << name;
        EXPECT_FALSE(std::filesystem::exists(dir.File(name))) << name;
        EXPECT_EQ(std::string(doc.GetPathName()), shorter);
        EXPECT_EQ(std::string(doc.GetTitle()), std::filesystem::path(shorter).filename().string());
        CPEL pel(0);
        EXPECT_EQ(pel.Read(shorter.c_str()), 0) << name;
        EXPECT_EQ(pel.GetNumEvents(), 2) << name;
    }
}

TEST_F(DocumentForms, AnEmptyDocumentSavesNoPortableFileButAnEmptyBackupLog)
{
    CSorvikDoc doc;
    // With no events the portable save reports failure and must not leave a file behind.
    EXPECT_FALSE(doc.OnSaveDocument(dir.File("empty.pel").c_str()));
    EXPECT_FALSE(std::filesystem::exists(dir.File("empty.pel")));
    ASSERT_TRUE(doc.OnSaveDocument(dir.File("empty.evt").c_str()));
    // A backup log is just its records back to back, so no events make a file of 0 bytes, and that
    // counts as a successful save.
    EXPECT_EQ(std::filesystem::file_size(dir.File("empty.evt")), 0u);
}

TEST_F(DocumentForms, FilesThatAreNotTheirFormFallBackToTheRawScan)
{
    const std::vector<evtfixture::Bytes> records = {Event(1, "A"), Event(2, "B")};
    // Which boxes appear depends on the form tried first: ".evt" and ".log" go over to the scan
    // silently, ".pel" tells it in one box, and an archive name gives two. The events found are
    // the same in all four cases.
    const struct {
        const char* name;
        std::vector<const char*> boxes;
    } cases[] = {
        {"broken.evt", {}},
        {"broken.pel", {"Unknown File Format.  Scanning for Raw Events..."}},
        {"broken.log", {}},
        {"broken.bin", {"Unexpected file format.", "Scanning File for Raw Events..."}},
    };
    for (const auto& c : cases) {
        Write(dir.File(c.name), Raw(records, 37));
        MessageBoxScript boxes;
        CSorvikDoc doc;
        ASSERT_TRUE(doc.OnOpenDocument(dir.File(c.name).c_str())) << c.name;
        EXPECT_EQ(Events(doc), (std::vector<std::pair<DWORD, std::string>>{{1, "A"}, {2, "B"}})) << c.name;
        // Stops the test on a wrong count, because the loop below indexes the boxes shown.
        ASSERT_EQ(boxes.Shown().size(), c.boxes.size()) << c.name;
        for (std::size_t i = 0; i < c.boxes.size(); ++i)
            EXPECT_EQ(std::string(boxes.Shown()[i].text), c.boxes[i]) << c.name;
        // A scanned file has its full path as the log name of its source.
        EXPECT_EQ(doc.GetLastSource()->GetLogName(), CString(dir.File(c.name).c_str()));
    }
}

TEST_F(DocumentForms, ATextFileWithoutRecordsFailsAfterTheScan)
{
    Write(dir.File("notes.txt"), "These are notes, not events.\n");
    MessageBoxScript boxes;
    CSorvikDoc doc;
    EXPECT_FALSE(doc.OnOpenDocument(dir.File("notes.txt").c_str()));
    // ".txt" has no form of its own, so the file is tried as an archive and then scanned, with a
    // box for each step. Only when the scan finds no record does the open fail.
    ASSERT_EQ(boxes.Shown().size(), 2u);
    EXPECT_EQ(std::string(boxes.Shown()[1].text), "Scanning File for Raw Events...");
    EXPECT_EQ(std::string(boxes.Shown()[1].caption), "File Scan");
}

TEST_F(DocumentForms, AMissingFileIsNamed)
{
    MessageBoxScript boxes;
    CSorvikDoc doc;
    EXPECT_FALSE(doc.OnOpenDocument(dir.File("gone.qzt").c_str()));
    // One box only: a file that is missing is not passed on to the scan, which would announce
    // itself with another.
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(std::string(boxes.Shown()[0].text), "File Not Found: \"" + dir.File("gone.qzt") + "\"");
    EXPECT_EQ(std::string(boxes.Shown()[0].caption), "I/O Error");
}

TEST_F(DocumentForms, TheArchiveHasItsHeaderAndReadsWithoutOne)
{
    CSorvikDoc doc;
    Fill(doc, 2);
    ASSERT_TRUE(doc.OnSaveDocument(dir.File("with.qzt").c_str()));
    std::ifstream in(dir.File("with.qzt"), std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The length is given because the text contains zero bytes; without it the string would stop
    // after three. It is 6 + 10 + 4 + 6 + 4 = 30. Each class entry is 0xFFFF, a schema number, the
    // length of the name (10 and 4) and the name. The literals are split so that the C of a class
    // name is not taken as a further hex digit of the escape before it.
    const std::string header(
        "\xFF\xFF\x02\x00\x0A\x00"
        "CSorvikDoc"
        "\x02\x00\x00\x00"
        "\xFF\xFF\x01\x00\x04\x00"
        "CDoc",
        30);
    EXPECT_EQ(bytes.substr(0, header.size()), header);

    // Without a header: the count and the sources alone.
    {
        // The archive writes through the file, so the file is declared first and destroyed last.
        // The block ends both before the path is opened for reading.
        CFile file(dir.File("bare.qzt").c_str(), CFile::modeCreate | CFile::modeWrite);
        CArchive ar(&file, CArchive::store);
        ar.WriteCount(1);
        doc.GetLastSource()->Serialize(ar);
        ar.Close();
    }
    CSorvikDoc bare;
    ASSERT_TRUE(bare.OnOpenDocument(dir.File("bare.qzt").c_str()));
    EXPECT_EQ(Events(bare), Events(doc));
}

TEST_F(DocumentForms, DamagedRecordsOfAnArchiveAreSkippedAndCounted)
{
    evtfixture::Bytes good = Event(1, "Good");
    evtfixture::Bytes bad = Event(2, "Bad");
    // The first byte is the low byte of the record's own length field.
    bad[0] = static_cast<BYTE>(bad[0] + 8);  // its length claims more than the archive holds
    {
        CFile file(dir.File("damaged.qzt").c_str(), CFile::modeCreate | CFile::modeWrite);
        CArchive ar(&file, CArchive::store);
        ar.WriteClass(RUNTIME_CLASS(CSorvikDoc));
        ar << static_cast<DWORD>(2);
        ar.WriteClass(RUNTIME_CLASS(CDoc));
        ar.WriteCount(1);
        ar << CString("HOST") << CString("LOG") << static_cast<DWORD>(0);
        ar.WriteCount(2);
        for (const auto* record : {&good, &bad}) {
            // The size in front of the record is the true one, and only the length inside the bad
            // record is wrong. For a record of 100 bytes the archive says 100 and the record 108,
            // so the reader can skip it and still be in step for what follows.
            ar << static_cast<DWORD>(record->size());
            ar.Write(record->data(), static_cast<UINT>(record->size()));
            ar << static_cast<BYTE>(0);
        }
        ar.WriteCount(0);
        ar.Close();
    }
    MessageBoxScript boxes;
    CSorvikDoc doc;
    ASSERT_TRUE(doc.OnOpenDocument(dir.File("damaged.qzt").c_str()));
    // The good record is kept, and the open succeeds in spite of the bad one.
    EXPECT_EQ(Events(doc), (std::vector<std::pair<DWORD, std::string>>{{1, "Good"}}));
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(std::string(boxes.Shown()[0].text), "1 damaged event record was skipped.");
}

TEST_F(DocumentForms, ARawRecordWithUtf16NamesIsNarrowed)
{
    // A one-character source name stored as UTF-16: its second byte (offset 57) is 0.
    evtfixture::Bytes record = Event(5, "X", 4, 0, 0, true);
    // The source name starts at offset 56, after the fixed part of the record. For a name of one
    // character this zero does not settle the encoding: a narrow "X" ends at 57 as well. They
    // differ from 58 on, where UTF-16 has its terminator and narrow text would already have the
    // computer name.
    ASSERT_EQ(record[57], 0);
    Write(dir.File("image.bin"), Raw({record}, 11));
    MessageBoxScript boxes;
    CSorvikDoc doc;
    ASSERT_TRUE(doc.OnOpenDocument(dir.File("image.bin").c_str()));
    POSITION p = doc.GetLastSource()->GetOldestEventPosition();
    CEvtStruct* event = doc.GetLastSource()->GetEvent(p);
    EXPECT_EQ(event->GetSourceName(), CString("X"));
    // A wrong guess about the encoding would show here, as this name is found by stepping over the
    // source name.
    EXPECT_EQ(event->GetComputerNameA(), CString("COMPUTER"));
}

TEST_F(DocumentForms, RemovingTheLastEventOfASourceRemovesTheSource)
{
    CSorvikDoc doc;
    Fill(doc, 1);
    Fill(doc, 2);
    ASSERT_EQ(doc.GetSourceCount(), 2);
    std::vector<CEvtStruct*> events;
    // The lambda captures nothing; the vector reaches it through the second argument.
    doc.ForEachEvent([](CEvtStruct* e, void* all) { static_cast<std::vector<CEvtStruct*>*>(all)->push_back(e); },
                     &events);
    // The first source held only this event, so it goes as well. The second loses one of its two
    // events below and stays.
    EXPECT_TRUE(doc.RemoveEvent(events[0]));
    EXPECT_EQ(doc.GetSourceCount(), 1);
    EXPECT_TRUE(doc.RemoveEvent(events[1]));
    EXPECT_EQ(doc.GetSourceCount(), 1);
    // An event that is no longer in the document is refused, not counted as removed.
    EXPECT_FALSE(doc.RemoveEvent(events[1]));
}

TEST_F(DocumentForms, ALogAlreadyOpenIsRefusedWhateverTheCaseOfItsNames)
{
    std::filesystem::create_directories(Machine().File("root/hosts/FARHOST/eventlog"));
    WriteLog(Machine().File("root/hosts/FARHOST/eventlog/System.evt"), {Event(1, "Disk", 4, 0, 0, true)});
    MessageBoxScript boxes;
    CSorvikDoc doc;
    ASSERT_TRUE(doc.OpenEventLog("farhost", "System", nullptr));
    EXPECT_EQ(doc.GetEventCount(), 1);
    // Same computer and log in another case: refused, with both names in capitals in the message
    // and no events added.
    EXPECT_FALSE(doc.OpenEventLog("FARHOST", "system", nullptr));
    EXPECT_EQ(doc.GetEventCount(), 1);
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(std::string(boxes.Shown()[0].text), "Log file \\\\FARHOST\\SYSTEM is already open.\n");
}

TEST_F(DocumentForms, ALogThatCannotBeOpenedOrIsEmptyLeavesNoSource)
{
    WriteLog(Machine().File("root/eventlog/Empty.evt"), {});
    MessageBoxScript boxes;
    CSorvikDoc doc;
    // An empty computer name means this one, whose logs are in root/eventlog rather than under
    // root/hosts.
    EXPECT_FALSE(doc.OpenEventLog("", "Empty", nullptr));
    EXPECT_FALSE(doc.OpenEventLog("NOWHERE", "System", nullptr));  // a computer that cannot be reached
    // Neither failure may leave behind a source without events.
    EXPECT_EQ(doc.GetSourceCount(), 0);
    ASSERT_EQ(boxes.Shown().size(), 2u);
    EXPECT_NE(std::string(boxes.Shown()[0].text).find("\\EMPTY is empty."), std::string::npos);
    // A result of 0 means that the text begins with these words; the rest depends on the computer
    // and the system's message.
    EXPECT_EQ(std::string(boxes.Shown()[1].text).rfind("Cannot open \\\\", 0), 0u);
    EXPECT_NE(std::string(boxes.Shown()[1].text).find("\n\nWIN32 Error Message: "), std::string::npos);
}

}  // namespace

namespace {

TEST(Saving, ASaveReplacesTheFileWholeKeepsItsModeAndLeavesNoTemporaryFile)
{
    Machine();
    TempDir dir;
    for (const char* name : {"kept.qzt", "kept.pel", "kept.evt"}) {
        const std::string path = dir.File(name);
        std::ofstream(path) << "the old content";
        // A mode that a newly created file would not usually get, so it can only come from the
        // file being replaced.
        std::filesystem::permissions(path, std::filesystem::perms(0640));
        CSorvikDoc doc;
        CEvtSrc* source = doc.AddNewSource("HOST", "LOG");
        evtfixture::Bytes record = Event(1, "Saved");
        source->AddNewEvent(
            new CEvtStruct(reinterpret_cast<const EVENTLOGRECORD*>(record.data()), static_cast<DWORD>(record.size())));
        ASSERT_TRUE(doc.OnSaveDocument(path.c_str())) << name;
        // The mask keeps the permission bits and drops the special ones above them.
        EXPECT_EQ(std::filesystem::status(path).permissions() & std::filesystem::perms::all,
                  std::filesystem::perms(0640))
            << name;
        CSorvikDoc read;
        ASSERT_TRUE(read.OnOpenDocument(path.c_str())) << name;
        EXPECT_EQ(read.GetEventCount(), 1) << name;
    }
    // Counts the directory's entries: three names were saved, so a fourth would be a temporary
    // file left over.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path), {}), 3);

    // A save that cannot be made leaves the place as it was.
    MessageBoxScript boxes;
    CSorvikDoc doc;
    // Neither form creates the directories that are missing, and each failed save shows one box.
    EXPECT_FALSE(doc.OnSaveDocument(dir.File("missing/dir/x.qzt").c_str()));
    EXPECT_FALSE(doc.OnSaveDocument(dir.File("missing/dir/x.evt").c_str()));
    EXPECT_FALSE(std::filesystem::exists(dir.File("missing")));
    EXPECT_EQ(boxes.Shown().size(), 2u);
}

}  // namespace
