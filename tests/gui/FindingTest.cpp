// Findings and the analysis document without a window: the texts of a finding, its slots, the ".qvn"
// archive both ways, and damaged archives that open nothing.
#include "apps/gui/AnaDoc.h"
#include "apps/gui/Finding.h"
#include "port/afx/MessageBox.h"
#include "tests/gui/GuiFixture.h"

#include <gtest/gtest.h>

#include <random>

using namespace guifixture;

namespace {

const std::string kStars(79, '*');

// The caller owns the result: it goes into a unique_ptr or is handed to a document by
// AddFinding(). The description and the callout number contain a line feed for the line-end
// checks, and the category is left as constructed.
CFinding* MakeFinding(const char* derivation, const char* name, const char* brief)
{
    auto* finding = new CFinding;
    finding->SetField(CFinding::Derivation, derivation);
    finding->SetField(CFinding::EntityType, "Disk");
    finding->SetField(CFinding::EntityName, name);
    finding->SetField(CFinding::BriefDescription, brief);
    finding->SetField(CFinding::FullDescription, "line one\nline two");
    finding->SetField(CFinding::TheoryID, "0x1F\n2");
    finding->SetValue(CFinding::Reference, 7);
    return finding;
}

// Flattens the findings into texts, in document order, so that two documents can be compared with
// ==. The index in a row is the field's distance from Derivation: 0 is the derivation, 2 the
// entity name, 7 the callout number.
std::vector<std::vector<std::string>> Fields(const CAnaDoc& doc)
{
    std::vector<std::vector<std::string>> all;
    POSITION pos = nullptr;
    doc.FirstFindingPosition(pos);
    while (pos != nullptr) {
        CFinding* finding = nullptr;
        // Also moves pos on to the next finding; it becomes null after the last, which ends the
        // loop.
        doc.GetFinding(finding, pos);
        std::vector<std::string> fields;
        // Reference and Category are numbers and must be read with GetValue(), since GetField()
        // gives an empty text for a number.
        for (int field = CFinding::Derivation; field <= CFinding::TheoryID; ++field)
            fields.emplace_back(field == CFinding::Reference || field == CFinding::Category
                                    ? std::to_string(finding->GetValue(field))
                                    : std::string(finding->GetField(field)));
        all.push_back(fields);
    }
    return all;
}

}  // namespace

TEST(Finding, TextsTurnEachLineFeedIntoCrLf)
{
    std::unique_ptr<CFinding> finding(MakeFinding("clRPT_Disk", "disk0", "Bad block"));
    EXPECT_EQ(std::string(finding->GetListText()),
              "\r\n" + kStars + "\r\nCallout Number:  0x1F\r\n2\r\nFull Description:  line one\r\nline two\r\n" +
                  kStars + "\r\n");
    EXPECT_EQ(std::string(finding->GetTreeText()),
              "\r\n" + kStars +
                  "\r\nDerivation:  clRPT_Disk\r\nProduct Type:  Disk\r\nProduct Name:  disk0\r\n"
                  "Brief Description:  Bad block\r\nFull Description:  line one\r\nline two\r\n\r\n" +
                  kStars + "\r\n");

    // The line break goes between texts only: appending to an empty string adds none.
    CString joined;
    AppendFindingText(joined, "a");
    AppendFindingText(joined, "b");
    EXPECT_EQ(std::string(joined), "a\r\nb");
}

TEST(Finding, FieldsBySlotNameAndNumber)
{
    CFinding finding;
    finding.SetSlot("EntityName", "disk1");
    // Slot names are matched with their case, and a name that is not known is dropped silently;
    // neither call may disturb "disk1".
    finding.SetSlot("entityname", "other case");
    finding.SetSlot("Severity", "ignored");
    finding.SetSlot("TheoryID", "42");
    EXPECT_EQ(std::string(finding.GetField(CFinding::EntityName)), "disk1");
    EXPECT_EQ(std::string(finding.GetField(CFinding::TheoryID)), "42");
    EXPECT_EQ(std::string(finding.GetField(CFinding::Reference)), "");
    EXPECT_EQ(finding.GetValue(CFinding::Category), 0);
    // Asking a text field for a number gives -1, which differs from the 0 of an unset number.
    EXPECT_EQ(finding.GetValue(CFinding::Derivation), -1);
    // Writing a field as the wrong kind changes nothing, neither a number into a text field nor a
    // text into a number field.
    finding.SetValue(CFinding::EntityName, 5);
    finding.SetField(CFinding::Category, "5");
    EXPECT_EQ(std::string(finding.GetField(CFinding::EntityName)), "disk1");
    EXPECT_EQ(finding.GetValue(CFinding::Category), 0);
}

TEST(AnaDoc, AddsFindingsFromReportSlotsAndCountsThem)
{
    CAnaDoc doc;
    // The slots form a linked list through their last member, so they are declared from the tail
    // up. The unknown one sits in the middle to show that the walk goes on past it to "TheoryID".
    svp theory{"TheoryID", "17", nullptr};
    svp other{"Unknown", "x", &theory};
    svp name{"EntityName", "cpu0", &other};
    EXPECT_EQ(doc.AddFinding("clRPT_Cpu", &name), 1);
    // A null finding adds nothing and is answered with 0.
    EXPECT_EQ(doc.AddFinding(nullptr), 0);
    ASSERT_EQ(doc.GetFindingTotal(), 1);
    const auto fields = Fields(doc);
    EXPECT_EQ(fields[0][0], "clRPT_Cpu");
    EXPECT_EQ(fields[0][2], "cpu0");
    EXPECT_EQ(fields[0][7], "17");
    // No report slot gives the category: every finding is category 0, which the sums overwrite.
    EXPECT_EQ(doc.GetFindingCount(0), 0);
    // CATEGORY_COUNT is one past the last category; it gives 0 as well.
    EXPECT_EQ(doc.GetFindingCount(CAnaDoc::CATEGORY_COUNT), 0);
}

TEST(AnaDoc, ArchiveKeepsEveryFieldButTheCalloutNumberInOrder)
{
    const TempDir dir;
    const std::string path = dir.File("report.qvn");
    CAnaDoc saved;
    saved.AddFinding(MakeFinding("clRPT_Disk", "disk0", "first"));
    saved.AddFinding(MakeFinding("clRPT_Mem", "dimm2", "second"));
    // 300 characters are more than a one-byte length can express, so the longer form of a stored
    // text is exercised too.
    CFinding* third = MakeFinding("clRPT_Disk", "disk1", std::string(300, 'x').c_str());
    third->SetValue(CFinding::Category, 4);
    saved.AddFinding(third);
    ASSERT_TRUE(saved.OnSaveDocument(path.c_str()));

    CAnaDoc opened;
    ASSERT_TRUE(opened.OnOpenDocument(path.c_str()));
    auto expected = Fields(saved);
    // The archive leaves out the callout number, so it is blanked in the expected rows before
    // comparing.
    for (auto& fields : expected)
        fields[7].clear();
    EXPECT_EQ(Fields(opened), expected);
    EXPECT_EQ(opened.GetFindingCount(4), 1);
    EXPECT_EQ(opened.GetFindingCount(1), 1);
    // Two findings have category 0, yet its count is 1: the entry holds a sum in which only the
    // third finding, of category 4, takes part. That one shows up under category 1 as well.
    EXPECT_EQ(opened.GetFindingCount(0), 1);
}

TEST(AnaDoc, DamagedArchivesOpenNothingAndSayWhy)
{
    const TempDir dir;
    const std::string path = dir.File("report.qvn");
    CAnaDoc saved;
    for (int n = 0; n < 4; ++n)
        saved.AddFinding(MakeFinding("clRPT_Disk", "disk", "brief"));
    ASSERT_TRUE(saved.OnSaveDocument(path.c_str()));
    const std::string bytes = ReadBytes(path);

    std::vector<std::string> cases;
    // The fixed seed gives the same damaged files on every run, so a failure can be repeated.
    std::mt19937 random(42);
    for (int n = 0; n < 200; ++n) {
        std::string noise = bytes;
        for (int k = 0; k < 4; ++k)
            noise[random() % noise.size()] = static_cast<char>(random());
        cases.push_back(noise);
    }
    // A count far beyond the bytes there.
    const std::size_t countAt = bytes.find("CAnaDoc") + 7;
    std::string huge = bytes;
    // The count is the two bytes right after the class name; 0xFEFE claims 65278 findings where 4
    // are stored.
    huge[countAt] = huge[countAt + 1] = '\xFE';
    cases.push_back(huge);

    for (const std::string& input : cases) {
        WriteBytes(path, input);
        MessageBoxScript boxes;
        CAnaDoc doc;
        // Random damage may hit only the letters of a text, so opening is allowed, but never with
        // more than the 4 findings saved. A refusal must leave the document empty and show one
        // box.
        if (doc.OnOpenDocument(path.c_str())) {
            EXPECT_LE(doc.GetFindingTotal(), 4);
        } else {
            EXPECT_EQ(doc.GetFindingTotal(), 0);
            ASSERT_EQ(boxes.Shown().size(), 1U);
        }
    }
    // One finding given twice, the second time by a reference to the object read first (index 3, after
    // the two class records): it would be owned twice.
    const std::size_t nameEnd = bytes.find("CFinding") + 8;
    // The four findings are equal and so take equally many bytes. Taken off first are the 2 bytes
    // at the end and a 2-byte tag before each of the later three.
    const std::size_t findingSize = (bytes.size() - 2 - nameEnd - 3 * 2) / 4;
    // Keeps everything up to the end of the first finding, with the count replaced by 2. The
    // lengths are explicit because the pieces contain zero bytes.
    const std::string head = bytes.substr(0, countAt) + std::string("\x02\x00", 2) +
                             bytes.substr(countAt + 2, nameEnd + findingSize - countAt - 2);
    const std::string data = bytes.substr(nameEnd, findingSize);
    // The first pair is the control: a second finding in full must open, which shows that the
    // assembled file is well formed and that the other is refused for its reference alone.
    for (const auto& [second, opens] :
         {std::pair{std::string("\x02\x80", 2) + data, true}, std::pair{std::string("\x03\x00", 2), false}}) {
        WriteBytes(path, head + second + std::string(2, '\0'));
        MessageBoxScript boxes;
        CAnaDoc doc;
        EXPECT_EQ(doc.OnOpenDocument(path.c_str()), opens ? TRUE : FALSE);
        EXPECT_EQ(doc.GetFindingTotal(), opens ? 2 : 0);
    }

    // Every strict cut of the archive fails.
    for (std::size_t size = 0; size < bytes.size(); ++size) {
        WriteBytes(path, bytes.substr(0, size));
        MessageBoxScript boxes;
        CAnaDoc doc;
        EXPECT_FALSE(doc.OnOpenDocument(path.c_str())) << "cut at " << size;
        EXPECT_EQ(std::string(boxes.Shown().at(0).text), "Unexpected file format.") << "cut at " << size;
    }
}
