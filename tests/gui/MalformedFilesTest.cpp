// Damaged input of every form: each file cut short at many points, and random bytes, open or fail
// without reading outside what was read, and a damaged clipboard block pastes nothing.
#include "apps/gui/EventClipboard.h"
#include "apps/gui/SorvikDoc.h"
#include "port/afx/MessageBox.h"
#include "tests/gui/GuiFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>

using namespace guifixture;

namespace {

// Opens each cut of a file; the events found never exceed the whole file's.
void OpenEveryCut(const std::string& path, const std::string& bytes, int wholeCount)
{
    // A file of 970 bytes gives a step of 10 and so 97 cuts, at 0, 10, up to 960. Under 97 bytes
    // the division gives 0, and the lower bound of 1 keeps the loop moving.
    const std::size_t step = std::max<std::size_t>(1, bytes.size() / 97);
    for (std::size_t size = 0; size < bytes.size(); size += step) {
        WriteBytes(path, bytes.substr(0, size));
        MessageBoxScript boxes;
        CSorvikDoc doc;
        // Failing to open is an accepted outcome, so only a cut that opens has its events counted.
        if (doc.OnOpenDocument(path.c_str())) {
            EXPECT_LE(doc.GetEventCount(), wholeCount) << path << " cut at " << size;
        }
    }
}

TEST(MalformedFiles, EveryFormCutShortOpensOrFails)
{
    Machine();
    TempDir dir;
    for (const char* name : {"cut.qzt", "cut.pel", "cut.rvt", "cut.evt"}) {
        CSorvikDoc doc;
        CEvtSrc* source = doc.AddNewSource("HOST", "LOG");
        for (DWORD n = 1; n <= 4; ++n) {
            evtfixture::Bytes record = Event(n, "Source");
            source->AddNewEvent(new CEvtStruct(reinterpret_cast<const EVENTLOGRECORD*>(record.data()),
                                               static_cast<DWORD>(record.size())));
        }
        const std::string whole = dir.File(std::string("whole-") + name);
        // The whole file has a name of its own because OpenEveryCut overwrites its path at each
        // cut. A failed save ends the test here, as there would be nothing to cut.
        ASSERT_TRUE(doc.OnSaveDocument(whole.c_str()));
        OpenEveryCut(dir.File(name), ReadBytes(whole), 4);
    }
    // A backup log in the stored form.
    const std::string log =
        WriteLog(dir.File("whole.evt"), {Event(1, "A", 4, 0, 0, true), Event(2, "B", 4, 0, 0, true)});
    // This log holds two records with UTF-16 names, so the limit is 2 instead of 4.
    OpenEveryCut(dir.File("cutlog.evt"), ReadBytes(log), 2);
}

TEST(MalformedFiles, RandomBytesOfEveryFormOpenOrFail)
{
    Machine();
    TempDir dir;
    // The fixed seed gives the same bytes on each run, so a failure can be repeated. Another name
    // or one more draw changes the bytes of the rounds after it.
    std::mt19937 random(40);
    for (const char* name : {"noise.qzt", "noise.pel", "noise.rvt", "noise.evt", "noise.log", "noise.bin"}) {
        for (int round = 0; round < 20; ++round) {
            // The length runs from 0 to 599, so an empty file can come up too.
            std::string bytes(static_cast<std::size_t>(random() % 600), '\0');
            for (char& c : bytes)
                c = static_cast<char>(random());
            // Some rounds carry the marks the readers look for.
            if (round % 4 == 1 && bytes.size() > 8)
                bytes.replace(4, 4, "LfLe");
            // Rounds 2, 6, 10, 14 and 18 come here. The size check keeps the replacement within
            // bytes that exist.
            if (round % 4 == 2 && bytes.size() > 4)
                bytes.replace(0, 4, "\xFD\xFF\xFF\xFF");
            // The length of 16 is given because the literal holds zero bytes: 6 bytes, then 10
            // letters. It is split in two so that the C is not read as another hex digit of the
            // escape before it.
            if (round % 4 == 3)
                bytes = std::string(
                            "\xFF\xFF\x02\x00\x0A\x00"
                            "CSorvikDoc",
                            16) +
                        bytes;
            WriteBytes(dir.File(name), bytes);
            MessageBoxScript boxes;
            CSorvikDoc doc;
            // The result is dropped because either answer will do; the round passes by coming
            // back.
            doc.OnOpenDocument(dir.File(name).c_str());
        }
    }
}

TEST(MalformedFiles, AClipboardBlockThatDoesNotHoldTogetherGivesNoEvents)
{
    std::vector<std::unique_ptr<CEvtStruct>> events;
    for (DWORD n = 1; n <= 3; ++n) {
        evtfixture::Bytes record = Event(n, "Clip");
        events.push_back(std::make_unique<CEvtStruct>(reinterpret_cast<const EVENTLOGRECORD*>(record.data()),
                                                      static_cast<DWORD>(record.size())));
    }
    CMemFile whole;
    {
        CArchive ar(&whole, CArchive::store);
        WriteEventClipboard(ar, events);
        // Closing flushes the archive's buffer into the memory file, which must happen before the
        // length is taken.
        ar.Close();
    }
    const DWORD size = whole.GetLength();
    // Detach empties the file and hands its buffer to the caller, so the length is read first and
    // the buffer is freed here.
    BYTE* bytes = whole.Detach();
    std::string block(reinterpret_cast<const char*>(bytes), size);
    std::free(bytes);

    auto read = [](const std::string& data, EventClipboardBlock& out) {
        CMemFile file;
        // Writing leaves the position at the end, so the reader has to go back to the start by
        // itself.
        file.Write(data.data(), static_cast<UINT>(data.size()));
        return ReadEventClipboard(file, out);
    };
    EventClipboardBlock block3;
    // The uncut block must read well first, or the refusals below would prove nothing about the
    // cuts.
    ASSERT_TRUE(read(block, block3));
    EXPECT_EQ(block3.events.size(), 3u);
    for (std::size_t cut = 0; cut < block.size(); ++cut) {
        EventClipboardBlock partial;
        EXPECT_FALSE(read(block.substr(0, cut), partial)) << cut;
        EXPECT_TRUE(partial.events.empty());
    }
    // A count far beyond the bytes there is refused before anything is read.
    std::string huge = block;
    // Read with the low byte first, these bytes are a count of 2147483647 where the block has 3
    // events.
    huge.replace(0, 4, "\xFF\xFF\xFF\x7F");
    EventClipboardBlock refused;
    EXPECT_FALSE(read(huge, refused));
}

}  // namespace
