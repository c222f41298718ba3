/*
 * Covers CField, a typed value with an ID, label, name and optional text, and CEvtInfo, which
 * collects such fields for one event. The CField tests pin how each value type is stored and how
 * it reads as text when none was set. The CEvtInfo tests walk its field, analysis field and key
 * lists: a GetFirst call sets a position, then repeated Get calls return an item and advance until
 * they give 0. CountedField reports its own destruction, which shows when the container frees what
 * it was handed.
 */
#include "port/translation/EvtInfo.h"
#include "port/translation/Field.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

// Counts its own deletions, to see who frees the fields.
class CountedField : public CField {
public:
    // The first deleted in the initializer is the member and the one in parentheses is the
    // parameter. The counter is held by reference, so it has to outlive the field.
    CountedField(DWORD id, int& deleted) : CField(id, static_cast<DWORD>(id), "label", "name"), deleted(deleted) {}
    ~CountedField() override { ++deleted; }

private:
    int& deleted;
};

// Collects the IDs from one of the two lists. The loops have no step expression because the Get
// call moves p itself, and its 0 at the end stops them.
std::vector<DWORD> FieldIds(const CEvtInfo& info, bool analysis)
{
    std::vector<DWORD> ids;
    POSITION p = nullptr;
    CField* field = nullptr;
    if (analysis) {
        for (info.GetFirstAnalysisFieldPosition(p); info.GetAnalysisField(field, p);)
            ids.push_back(field->GetId());
    } else {
        for (info.GetFirstFieldPosition(p); info.GetField(field, p);)
            ids.push_back(field->GetId());
    }
    return ids;
}

}  // namespace

TEST(CFieldTest, KeepsTheWidthKindAndValueOfEachValueType)
{
    struct Case {
        CField field;
        int width;
        CField::VALUEKIND kind;
        ULONGLONG value;
    };
    // The casts choose the constructor, and with it width and kind; a plain 6 would be a signed
    // four-byte value. A signed value is sign-extended to 64 bits, so -2 becomes
    // 0xFFFFFFFFFFFFFFFE. Strings and times give 0 from GetValue and are read through their own
    // getters.
    Case cases[] = {
        {CField(1, static_cast<BYTE>(6), "", ""), 1, CField::KIND_UNSIGNED, 6},
        {CField(2, static_cast<WORD>(0xFFFF), "", ""), 2, CField::KIND_UNSIGNED, 0xFFFF},
        {CField(3, -2, "", ""), 4, CField::KIND_SIGNED, 0xFFFFFFFFFFFFFFFEull},
        {CField(4, static_cast<DWORD>(0xDEADBEEF), "", ""), 4, CField::KIND_UNSIGNED, 0xDEADBEEF},
        {CField(5, static_cast<ULONGLONG>(0x123456789ABCDEF0ull), "", ""),
         8,
         CField::KIND_UNSIGNED,
         0x123456789ABCDEF0ull},
        {CField(6, CString("text"), "", ""), 0, CField::KIND_STRING, 0},
        {CField(7, CTime(16), "", ""), 8, CField::KIND_TIME, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field.GetId());
        EXPECT_EQ(c.field.GetValueWidth(), c.width);
        EXPECT_EQ(c.field.GetValueKind(), c.kind);
        EXPECT_EQ(c.field.GetValue(), c.value);
    }
    EXPECT_EQ(cases[5].field.GetStringValue(), CString("text"));
    EXPECT_EQ(cases[6].field.GetTimeValue().GetTime(), 16);
}

TEST(CFieldTest, TextFormatLabelAndOutputs)
{
    CField number(0x00600013, static_cast<DWORD>(31), "Label", "Name_3");
    CString text;
    CField::OUTFORMAT format = CField::HEX;
    CString label;
    number.GetTrans(text, format, label);
    EXPECT_EQ(text, CString("31")) << "a number without a text reads as its decimal value";
    EXPECT_EQ(label, CString("Label"));

    // A text that has been set is returned as it stands, leading blanks included, and replaces the
    // decimal form. The label changes with it, but the name does not.
    number.SetTrans("      0x1f", CField::TEXT, "New label");
    number.GetTrans(text, format, label);
    EXPECT_EQ(text, CString("      0x1f"));
    EXPECT_EQ(format, CField::TEXT);
    EXPECT_EQ(label, CString("New label"));
    EXPECT_EQ(number.GetLabel(), CString("New label"));
    EXPECT_EQ(number.GetName(), CString("Name_3"));
    EXPECT_EQ(number.GetId(), 0x00600013u);

    // A string value without a text of its own reads as its text.
    CField string(208, CString("free text"), "", "");
    string.GetTrans(text, format, label);
    EXPECT_EQ(text, CString("free text"));

    // Outputs are bits that accumulate: 2 and 8 make 10. TestOutput is true if any bit is shared,
    // so 9 matches through bit 8 and 1 does not match.
    EXPECT_FALSE(number.TestOutput(9));
    number.AddOutput(2);
    number.AddOutput(8);
    EXPECT_EQ(number.GetOutput(), 10u);
    EXPECT_TRUE(number.TestOutput(9));
    EXPECT_FALSE(number.TestOutput(1));
    // Pins the numeric values of the formats. They are not consecutive: TEXT is 4, with 3 left out
    // of these checks.
    EXPECT_EQ(static_cast<int>(CField::HEX), 0);
    EXPECT_EQ(static_cast<int>(CField::DECIMAL), 1);
    EXPECT_EQ(static_cast<int>(CField::OCTAL), 2);
    EXPECT_EQ(static_cast<int>(CField::TEXT), 4);
}

TEST(CFieldTest, AValueWithoutATextReadsInDecimalAtEveryWidthAndSign)
{
    struct Case {
        CField field;
        const char* text;
    };
    // Takes the limits of the types. INT32_MIN has no positive counterpart in 32 bits, and the
    // last two values need more than 32 bits.
    Case cases[] = {
        {CField(1, static_cast<BYTE>(0), "", ""), "0"},
        {CField(2, static_cast<WORD>(0xFFFF), "", ""), "65535"},
        {CField(3, -1, "", ""), "-1"},
        {CField(4, static_cast<int>(INT32_MIN), "", ""), "-2147483648"},
        {CField(5, static_cast<DWORD>(0xFFFFFFFF), "", ""), "4294967295"},
        {CField(6, static_cast<ULONGLONG>(UINT64_MAX), "", ""), "18446744073709551615"},
        {CField(7, static_cast<ULONGLONG>(1000000000000ull), "", ""), "1000000000000"},
    };
    CString text;
    // Starts out longer than any result and is reused for every case, so leftover characters would
    // show, as when 13 digits follow 20 in the last two rows.
    CString scratch("a longer text that was there before");
    CField::OUTFORMAT format = CField::HEX;
    CString label;
    for (Case& c : cases) {
        SCOPED_TRACE(c.text);
        c.field.GetTrans(text, format, label);
        EXPECT_EQ(text, CString(c.text));
        EXPECT_EQ(c.field.GetTransText(scratch), CString(c.text));
    }
    // A field's own text (or a string value) is read where the field keeps it.
    cases[0].field.SetTrans("shown", CField::TEXT, "");
    // Two different scratch strings yield the same address, so neither was used and the reference
    // points into the field.
    EXPECT_EQ(&cases[0].field.GetTransText(scratch), &cases[0].field.GetTransText(text));
    EXPECT_EQ(cases[0].field.GetTransText(scratch), CString("shown"));
}

TEST(CEvtInfoTest, OwnsItsFieldsAndWalksThemInTheOrderAdded)
{
    // Declared outside the block so that it outlives info and can be read after the fields are
    // gone.
    int deleted = 0;
    {
        CEvtInfo info;
        EXPECT_EQ(info.AddField(new CountedField(16, deleted)), 1);
        EXPECT_EQ(info.AddAnalysisField(new CountedField(48, deleted)), 1);
        EXPECT_EQ(info.AddField(new CountedField(32, deleted)), 1);
        EXPECT_EQ(info.AddAnalysisField(new CountedField(64, deleted)), 1);
        // A null field is refused with 0 and leaves the lists as they were, which the walks below
        // confirm.
        EXPECT_EQ(info.AddField(nullptr), 0);
        EXPECT_EQ(info.AddAnalysisField(nullptr), 0);
        EXPECT_EQ(FieldIds(info, false), (std::vector<DWORD>{16, 32}));
        EXPECT_EQ(FieldIds(info, true), (std::vector<DWORD>{48, 64}));
        EXPECT_EQ(deleted, 0);
    }
    EXPECT_EQ(deleted, 4);
}

TEST(CEvtInfoTest, EmptyWalksEndAtOnceAndKeysKeepTheirOrder)
{
    CEvtInfo info;
    // Starts as a non-null address that belongs to no list. GetFirstFieldPosition has to overwrite
    // it even when there is nothing to walk, or GetField would follow it.
    POSITION p = reinterpret_cast<POSITION>(&info);
    CField* field = nullptr;
    EXPECT_EQ(info.GetFirstFieldPosition(p), 0);
    EXPECT_EQ(info.GetField(field, p), 0);
    EXPECT_EQ(info.GetFirstAnalysisFieldPosition(p), 0);
    EXPECT_EQ(info.GetAnalysisField(field, p), 0);
    EXPECT_EQ(info.GetFirstKeyPosition(p), 0);
    CString key;
    EXPECT_EQ(info.GetKey(key, p), 0);
    EXPECT_EQ(info.GetMatchKeyCount(), 0);
    EXPECT_EQ(info.GetOrvelClass(), CString(""));

    info.AddMatchKey("ZQP_SYS12_ZV5");
    info.AddMatchKey("FRU_Config");
    // Setting the class a second time replaces it, whereas keys accumulate.
    info.SetOrvelClass("clsENT_Errlog");
    info.SetOrvelClass("clsENT_Config");
    EXPECT_EQ(info.GetMatchKeyCount(), 2);
    EXPECT_EQ(info.GetOrvelClass(), CString("clsENT_Config"));
    std::vector<CString> keys;
    for (info.GetFirstKeyPosition(p); info.GetKey(key, p);)
        keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<CString>{"ZQP_SYS12_ZV5", "FRU_Config"}));
}
