// The engine file format: header, scrambled records, check values, and loads that keep
// going past a bad record.
#include <gtest/gtest.h>

#include <unistd.h>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "orvel/engine/ConstructFiles.h"
#include "orvel/engine/Engine.h"
#include "orvel/engine/EngineFile.h"
#include "tests/orvel/EngineFixture.h"

namespace {

using namespace engine;
using orveltest::ReadFile;
using orveltest::WriteFile;

// Runs the writer through its whole sequence of Begin, one Add per record and Finish, and returns
// the file as raw bytes so tests can look at offsets or damage them. The 7 is the revision, which
// the round-trip test finds again at offset 12 of the first record. An empty list still gives a
// complete file.
std::string writeFile(const std::vector<std::string>& records, const char* name = "test")
{
    std::FILE* f = std::tmpfile();
    EngineFileWriter w(f, name, 7);
    EXPECT_TRUE(w.Begin());
    for (const std::string& r : records)
        EXPECT_TRUE(w.Add(r));
    // The header holds the record count and the longest length, which are known only after the
    // last Add, so the bytes are read back only after Finish.
    EXPECT_TRUE(w.Finish());
    std::string bytes;
    std::rewind(f);
    // c has to be an int: as a char, a 0xFF byte in the scrambled data could compare equal to EOF
    // and cut the copy short.
    for (int c; (c = std::fgetc(f)) != EOF;)
        bytes += static_cast<char>(c);
    std::fclose(f);
    return bytes;
}

// ok and records are separate because a load can fail and still deliver text: one bad check value
// among three records gives false, one fault and two records.
struct ReadOutcome {
    bool ok = false;
    std::vector<ReadFault> faults;
    std::vector<std::string> records;
};

// Puts the bytes in a temporary file and collects what the reader reports. The stream stands at
// its end after fwrite and isn't rewound here, so the reader has to find the start itself.
ReadOutcome readBytes(const std::string& bytes)
{
    std::FILE* f = std::tmpfile();
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    ReadOutcome out;
    // The text arrives as a view and is copied into a string, so it stays valid after the callback
    // ends. The callback returns true each time, so it turns no record away and the faults come
    // from the file's contents.
    out.ok = ReadEngineFile(
        f,
        [&](ReadFault fault) { out.faults.push_back(fault); },
        [&](std::string_view text) {
            out.records.emplace_back(text);
            return true;
        });
    std::fclose(f);
    return out;
}

// Copies the four bytes with memcpy because record offsets need not be aligned: after a 13-byte
// first record the second starts at 96 + 16 + 13 = 125. The value is in the host's byte order, and
// at + 4 must not pass the end of b.
std::uint32_t get32(const std::string& b, std::size_t at)
{
    std::uint32_t v;
    std::memcpy(&v, b.data() + at, 4);
    return v;
}

TEST(EngineFile, HeaderAndRecordsRoundTrip)
{
    // Four shapes of record: plain source of 13 bytes, the longest one at 600, an empty one, and
    // one with bytes outside ASCII, quotes and a backslash. The longest isn't the last, so the
    // header's 600 has to be a maximum.
    std::vector<std::string> records = {"(defmodule A)", std::string(600, 'x'), "", "\xff\x01 \"q\" \\"};
    std::string bytes = writeFile(records, "orvel.cls");
    EXPECT_EQ(get32(bytes, 0), kFileSignature);
    EXPECT_EQ(bytes[6], 2);
    EXPECT_EQ(bytes[7], 'V');
    EXPECT_EQ(bytes.substr(40, 9), std::string("orvel.cls"));
    // The explicit length of 4 is needed because the literal holds a zero byte; without it the
    // string would end after the first character.
    EXPECT_EQ(bytes.substr(76, 4), std::string("\x05\x00\x01V", 4));
    EXPECT_EQ(bytes.substr(80, 4), std::string("MS\0\0", 4));
    EXPECT_EQ(get32(bytes, 84), 4u);
    // Records start at offset 96, right after the header; the other tests count from this number.
    EXPECT_EQ(get32(bytes, 88), 96u);
    EXPECT_EQ(get32(bytes, 92), 600u);
    // The first record: seed 1, its length, the revision, and no plain text on disk.
    EXPECT_EQ(get32(bytes, 96 + 4), 1u);
    EXPECT_EQ(get32(bytes, 96 + 8), 13u);
    EXPECT_EQ(get32(bytes, 96 + 12), 7u);
    EXPECT_EQ(bytes.find("defmodule"), std::string::npos);

    ReadOutcome r = readBytes(bytes);
    EXPECT_TRUE(r.ok);
    EXPECT_TRUE(r.faults.empty());
    EXPECT_EQ(r.records, records);
}

TEST(EngineFile, ScrambleCheckValueIsTheFinalCounter)
{
    // Scrambling works in place and gets a length of 3, so the terminating zero stays as it is and
    // EXPECT_STREQ can compare the restored text.
    char text[] = "abc";
    std::uint32_t check = Scramble(9, text, 3);
    // The counter starts at the seed and moves one step for each byte, here 9 plus three steps.
    // Unscramble ends on the same number, which is what lets a reader compare it with the stored
    // check value.
    EXPECT_EQ(check, 9 + 3 * kScrambleStep);
    EXPECT_EQ(Unscramble(9, text, 3), check);
    EXPECT_STREQ(text, "abc");
}

TEST(EngineFile, BadHeadersAreRefused)
{
    std::string good = writeFile({"(a)"});
    // Each case names one byte to damage and the fault it must give. The name is stored twice,
    // scrambled and plain, and a change to either copy ends in the Name fault.
    struct Case {
        const char* what;
        std::size_t at;
        ReadFault fault;
    } cases[] = {{"signature", 0, ReadFault::Signature},
                 {"version", 6, ReadFault::Version},
                 {"scrambled name", 9, ReadFault::Name},
                 {"plain name", 41, ReadFault::Name}};
    for (const Case& c : cases) {
        std::string bytes = good;
        // Flipping one bit is certain to change the byte, whatever it held: the version 2 becomes
        // 66.
        bytes[c.at] ^= 0x40;
        ReadOutcome r = readBytes(bytes);
        EXPECT_FALSE(r.ok) << c.what;
        // One fault and no records means that the load stops at the first header problem. ASSERT
        // guards the index on the next line, since faults[0] of an empty vector is undefined.
        ASSERT_EQ(r.faults.size(), 1u) << c.what;
        EXPECT_EQ(r.faults[0], c.fault) << c.what;
        EXPECT_TRUE(r.records.empty()) << c.what;
    }
    // Fifty bytes end inside the 96-byte header, so the read itself fails before any field can be
    // judged.
    ReadOutcome shortFile = readBytes(good.substr(0, 50));
    ASSERT_EQ(shortFile.faults.size(), 1u);
    EXPECT_EQ(shortFile.faults[0], ReadFault::HeaderRead);
}

TEST(EngineFile, NoRecordsLoadsNothing)
{
    // A header with no records after it is a valid file: the load succeeds and the record callback
    // isn't called.
    ReadOutcome r = readBytes(writeFile({}));
    EXPECT_TRUE(r.ok);
    EXPECT_TRUE(r.records.empty());
}

TEST(EngineFile, BadCheckValueSkipsOnlyThatRecord)
{
    std::string bytes = writeFile({"(one)", "(two)", "(three)"});
    // The header takes 96 bytes, the first record's header 16 and its text \"(one)\" 5, so the
    // second record starts at 117 with its check value.
    std::size_t second = 96 + 16 + 5;
    bytes[second] ^= 1;  // its check value
    ReadOutcome r = readBytes(bytes);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.faults, std::vector<ReadFault>{ReadFault::Check});
    // The damaged record's length is intact, so the reader can still step over its text and find
    // the third record. The overall result stays false even though two records were delivered.
    EXPECT_EQ(r.records, (std::vector<std::string>{"(one)", "(three)"}));
}

TEST(EngineFile, RecordLongerThanTheBufferAbortsTheLoad)
{
    std::string bytes = writeFile({"(a)", "(b)"});
    // Longest 3: the buffer is 8 bytes, so a length of 8 leaves no room for the terminator.
    std::uint32_t len = 8;
    std::memcpy(&bytes[96 + 8], &len, 4);
    // The padding makes sure that the eight bytes now claimed are present, so the fault can't come
    // from a short read. A wrong length leaves no sure place for the next record, which is why the
    // load ends here and \"(b)\" isn't delivered.
    ReadOutcome r = readBytes(bytes + std::string(16, ' '));
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.faults, std::vector<ReadFault>{ReadFault::TooLong});
    EXPECT_TRUE(r.records.empty());
    EXPECT_EQ(TextBufferSize(3), 8u);
    EXPECT_EQ(TextBufferSize(7), 16u);  // a length + 1 already a multiple of 8 gets 8 more
}

TEST(EngineFile, LiesInTheHeaderNeitherOverreadNorExhaustMemory)
{
    std::string bytes = writeFile({"(a)"});
    // Both fields will claim 4294967280 in a file with one short record. The real record must
    // still come through, and the end of the file, not the count, stops the loop with
    // RecordHeaderRead.
    std::uint32_t huge = 0xFFFFFFF0;
    std::string lying = bytes;
    std::memcpy(&lying[84], &huge, 4);  // record count
    std::memcpy(&lying[92], &huge, 4);  // longest record
    ReadOutcome r = readBytes(lying);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.records, std::vector<std::string>{"(a)"});
    EXPECT_EQ(r.faults.back(), ReadFault::RecordHeaderRead);

    // Cutting the last byte leaves the record header whole and its text one byte short, so the
    // fault is RecordRead and not RecordHeaderRead.
    std::string truncated = bytes.substr(0, bytes.size() - 1);
    r = readBytes(truncated);
    EXPECT_EQ(r.faults, std::vector<ReadFault>{ReadFault::RecordRead});
}

// orvel-pack run in a temporary directory of its own.
class EnginePack : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp writes the chosen name over the X characters, so this has to be a writable array
        // and not a pointer to a literal.
        char tmpl[] = "/tmp/orvel-pack-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        m_dir = tmpl;
    }
    void TearDown() override { std::filesystem::remove_all(m_dir); }
    std::string m_dir;
};

TEST_F(EnginePack, RefusesBrokenSources)
{
    // One source for each way to be broken: a construct that isn't closed, text outside any
    // construct, and a string that runs to the end of the file.
    WriteFile(m_dir + "/open.clp", "(defrule a\n (x) =>");
    WriteFile(m_dir + "/stray.clp", "(deffacts f (a)) stray");
    WriteFile(m_dir + "/string.clp", "(deffacts f (a \"never ends))");
    for (const char* bad : {"open.clp", "stray.clp", "string.clp"}) {
        EXPECT_EQ(orveltest::RunPack({"-o", m_dir + "/out.krs", m_dir + "/" + bad}), 1) << bad;
        // ReadFile gives an empty string for a missing file too, so this accepts no output as well
        // as an empty one.
        EXPECT_TRUE(ReadFile(m_dir + "/out.krs").empty()) << bad;
    }
    // Parentheses and semicolons inside strings or comments must not count: the \")\" and \";\" in
    // \"x ) ; y\" neither close the deffacts nor start a comment. The comments between constructs
    // don't reach the records.
    WriteFile(m_dir + "/good.clp",
              "; comment (not a construct)\n(deffacts f (a \"x ) ; y\"))  ; end\n(defglobal ?*g* = 1)\n");
    EXPECT_EQ(orveltest::RunPack({"-o", m_dir + "/out.krs", m_dir + "/good.clp"}), 0);
    ReadOutcome r = readBytes(ReadFile(m_dir + "/out.krs"));
    EXPECT_EQ(r.records, (std::vector<std::string>{"(deffacts f (a \"x ) ; y\"))", "(defglobal ?*g* = 1)"}));
}

TEST_F(EnginePack, NeverWritesThroughALinkBesideTheOutput)
{
    WriteFile(m_dir + "/good.clp", "(defglobal ?*g* = 1)\n");
    WriteFile(m_dir + "/elsewhere", "kept");
    // A link waits at out.krs.tmp before the run. The packer must then end with 1, leave the
    // link's target at \"kept\" and produce no out.krs. Without the link the rest would prove
    // nothing, hence ASSERT.
    ASSERT_EQ(symlink((m_dir + "/elsewhere").c_str(), (m_dir + "/out.krs.tmp").c_str()), 0);
    EXPECT_EQ(orveltest::RunPack({"-o", m_dir + "/out.krs", m_dir + "/good.clp"}), 1);
    EXPECT_EQ(ReadFile(m_dir + "/elsewhere"), "kept");
    EXPECT_FALSE(std::filesystem::exists(m_dir + "/out.krs"));
}

class ConstructLoad : public orveltest::EngineTest {};

TEST_F(ConstructLoad, CorruptRecordIsReportedAndTheRestBuilds)
{
    std::string path = Pack("corrupt.krs",
                            "(defmodule mdCorrupt (import mdOrVEL ?ALL))\n"
                            "(defglobal mdCorrupt ?*first* = 1)\n"
                            "(defglobal mdCorrupt ?*second* = 2)\n"
                            "(defglobal mdCorrupt ?*third* = 3)\n");
    std::string bytes = ReadFile(path);
    // Flip a byte of the second defglobal's check value.
    std::size_t at = 96;
    // Two steps pass the defmodule and ?*first*, each one 16 bytes of header plus the length
    // stored at offset 8, so at ends on the check value of the third record.
    for (int i = 0; i < 2; ++i)
        at += 16 + get32(bytes, at + 8);
    bytes[at] ^= 0x10;
    WriteFile(path, bytes);

    std::FILE* f = std::fopen(path.c_str(), "rb");
    EXPECT_FALSE(DLoadConstructs(f));
    std::fclose(f);
    // Record numbers in messages count from 1 and include the defmodule, so the second defglobal
    // is Record 3.
    EXPECT_NE(Messages().find("[Orvek V105] DLoadConstructs, Construct Check failure Record 3\n"), std::string::npos);
    // GetGlobal is given bare names below, so the module that holds the globals is made current
    // first.
    ASSERT_TRUE(SetCurrentModule("mdCorrupt"));
    Value v;
    EXPECT_TRUE(GetGlobal("first", &v));
    EXPECT_FALSE(GetGlobal("second", &v));
    EXPECT_TRUE(GetGlobal("third", &v));
    EXPECT_EQ(v.integer, 3);
}

TEST_F(ConstructLoad, RecordThatDoesNotBuildIsReported)
{
    // The record itself is intact; it's the call to an undefined function that keeps the defrule
    // from building. The defglobal after it shows that the load carries on.
    std::string path = Pack("bad.krs",
                            "(defmodule mdBad (import mdOrVEL ?ALL))\n(defrule mdBad::r (x) => (no-such-fn))\n"
                            "(defglobal mdBad ?*after* = 1)\n");
    std::FILE* f = std::fopen(path.c_str(), "rb");
    EXPECT_FALSE(DLoadConstructs(f));
    std::fclose(f);
    EXPECT_NE(Messages().find("DLoadConstructs, Build Construct failure Record 2"), std::string::npos);
    SetCurrentModule("mdBad");
    EXPECT_TRUE(GetGlobal("after", nullptr));
    EXPECT_FALSE(DLoadConstructs(nullptr));
    EXPECT_NE(Messages().find("DLoadConstructs, NULL File Pointer for file"), std::string::npos);
}

}  // namespace
