// The exported TLV translators: their length conventions, self-tests and pattern passes.
#include "tests/header/HeaderFixture.h"

#include <gmock/gmock.h>

namespace oshdrtest {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct TlvTranslator {
    const char* name;
    TRANSLATE_FUNC translate;
    DWORD table;
    const char* label;
};

void PrintTo(const TlvTranslator& t, std::ostream* os)
{
    *os << t.name;
}

const TlvTranslator kTranslators[] = {
    {"Translate_DSR_TLV", &Translate_DSR_TLV, 101, "System Type"},
    {"Translate_OS_VER_TLV", &Translate_OS_VER_TLV, 102, "OS Version"},
    {"Translate_SERIAL_NUMBER_TLV", &Translate_SERIAL_NUMBER_TLV, 103, "System Serial Number"},
    {"Translate_DDR_TLV", &Translate_DDR_TLV, 104, "Device Type"},
};

// A TLV of size bytes: tag word, count, then the text.
Bytes CountedTlv(const std::string& text, WORD count, std::size_t size)
{
    Bytes tlv(size, 0);
    PutWord(tlv, 0, 3 << 5);
    PutWord(tlv, 2, count);
    std::copy_n(text.begin(), std::min(text.size(), size - 4), tlv.begin() + 4);
    return tlv;
}

class CorridenTlvTranslatorTest : public HeaderTest, public testing::WithParamInterface<TlvTranslator> {
protected:
    int Run(Bytes tlv, DWORD length, CEvtInfo& info, WORD instance = 0)
    {
        copy = std::move(tlv);
        return GetParam().translate(copy.data(), nullptr, length, info, instance, 0);
    }
};

TEST_P(CorridenTlvTranslatorTest, SixteenBytesAddTheCountedTextUnderTheTableEntry)
{
    CEvtInfo info;
    EXPECT_EQ(Run(CountedTlv("EV5 5/300", 9, 16), 16, info, 2), 1);
    const std::vector<FieldView> fields = Fields(info);
    ASSERT_EQ(fields.size(), 1u);
    EXPECT_EQ(fields[0].id, MakeFieldId(GetParam().table, 2) | 2);
    EXPECT_EQ(fields[0].label, GetParam().label);
    EXPECT_EQ(fields[0].text, "EV5 5/300");
}

TEST_P(CorridenTlvTranslatorTest, TextStopsAtItsCountItsNulAndTheLength)
{
    CEvtInfo info;
    Run(CountedTlv("ABCDEFGH", 3, 16), 16, info);
    Run(CountedTlv(std::string("AB\0CD", 5), 5, 16), 16, info);
    Run(CountedTlv("ABCDEFGHIJKLMNOPQRSTUVWXYZ", 40, 16), 16, info);  // only 12 characters lie within 16 bytes
    EXPECT_THAT(TextsOf(info, MakeFieldId(GetParam().table, 2)), ElementsAre("ABC", "AB", "ABCDEFGHIJKL"));
}

TEST_P(CorridenTlvTranslatorTest, LengthOtherThanSixteenFailsBelowAndAddsButFailsAbove)
{
    CEvtInfo below;
    EXPECT_EQ(Run(CountedTlv("X", 1, 16), 15, below), 0);
    EXPECT_THAT(Fields(below), IsEmpty());
    CEvtInfo above;
    EXPECT_EQ(Run(CountedTlv("a longer text than twelve", 25, 40), 40, above), 0);
    EXPECT_THAT(TextsOf(above, MakeFieldId(GetParam().table, 2)), ElementsAre("a longer text than twelve"));
}

TEST_P(CorridenTlvTranslatorTest, SelfTestReportsTrue)
{
    CEvtInfo info;
    EXPECT_EQ(GetParam().translate(nullptr, nullptr, 0xFFFFFFFF, info, 4, 0), 1);
    const std::vector<FieldView> fields = Fields(info);
    ASSERT_EQ(fields.size(), 3u);  // pattern, zero run, verdict
    EXPECT_EQ(fields[0].text, "aaaaaaaaaaaa");
    EXPECT_EQ(fields[1].text, "");
    EXPECT_EQ(fields[2].id, FID_FREE_TEXT | 4);
    EXPECT_EQ(fields[2].text, std::string(GetParam().name) + " returned TRUE");
}

INSTANTIATE_TEST_SUITE_P(EachTlv, CorridenTlvTranslatorTest, testing::ValuesIn(kTranslators));

}  // namespace
}  // namespace oshdrtest
