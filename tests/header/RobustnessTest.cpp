// Truncated and random data: every form ends without reading outside the data (run under the sanitizers)
// and hands an entry only a frame that lies inside it.
#include "tests/header/HeaderFixture.h"

#include <random>

namespace oshdrtest {
namespace {

class CorridenRobustnessTest : public HeaderTest {
protected:
    // Translates an exact-size copy and checks that any entry called got a frame inside it.
    void Feed(const Bytes& data)
    {
        RecordingMap::Calls().clear();
        CEvtInfo info;
        Translate(data, info);
        for (const EntryCall& call : RecordingMap::Calls()) {
            ASSERT_GE(call.data, copy.data());
            ASSERT_LE(static_cast<std::size_t>(call.data - copy.data()) + call.length, copy.size());
        }
    }

    static std::vector<Bytes> Forms()
    {
        ExtendedBlueprint extended;
        extended.tlvs = {Tlv::Text(5, "V4.0"),
                         Tlv::Text(3, "Kestral"),
                         Tlv::Text(4, "4.0"),
                         Tlv::Text(7, "KZPSA"),
                         Tlv::Text(6, "NI7150"),
                         Tlv::Text(6, std::string(40, 'S'), false)};
        extended.frame = Bytes(16, 0xAA);
        ExtendedBlueprint bare;
        OlderBlueprint older;
        older.tlvs.front() = Tlv::Text(3, std::string(60, 'T'));
        older.tlvs.back() = Tlv::Text(6, "");
        return {BuildExtended(extended), BuildExtended(bare), BuildOlder(older), BuildOlder(OlderBlueprint{})};
    }
};

TEST_F(CorridenRobustnessTest, EveryPrefixOfEveryForm)
{
    for (const Bytes& form : Forms()) {
        for (std::size_t size = 0; size <= form.size(); ++size)
            Feed(Bytes(form.begin(), form.begin() + size));
    }
}

TEST_F(CorridenRobustnessTest, PrefixesWithTheirOwnLengthWordsKept)
{
    // A header cut short whose header length, TLV count and TLV lengths still speak of the whole.
    for (const Bytes& form : Forms()) {
        for (std::size_t size = 152; size < form.size(); ++size) {
            Bytes cut(form.begin(), form.begin() + size);
            Feed(cut);
        }
    }
}

TEST_F(CorridenRobustnessTest, RandomBytesInEveryFormAndSize)
{
    std::mt19937 random(20260101);
    std::uniform_int_distribution<int> byte(0, 255);
    std::uniform_int_distribution<std::size_t> size(0, 400);
    for (int round = 0; round < 3000; ++round) {
        Bytes data(size(random));
        for (BYTE& b : data)
            b = static_cast<BYTE>(byte(random));
        if (data.size() >= 4 && round % 2 == 0)
            PutDword(data, 0, 0xFFFFFFFE);
        Feed(data);
    }
}

TEST_F(CorridenRobustnessTest, RandomLengthWordsOverValidForms)
{
    std::mt19937 random(7);
    std::uniform_int_distribution<DWORD> word(0, 0xFFFFFFFF);
    std::uniform_int_distribution<int> small(0, 300);
    const std::vector<Bytes> forms = Forms();
    for (int round = 0; round < 3000; ++round) {
        Bytes data = forms[static_cast<std::size_t>(round) % forms.size()];
        const bool extended = data[0] == 0xFE;
        // The header length, the TLV count and a few TLV length words, small or wild.
        auto pick = [&] {
            return round % 3 == 0 ? word(random) : static_cast<DWORD>(small(random));
        };
        PutDword(data, extended ? 4 : 0, pick());
        if (extended)
            PutDword(data, 120, pick());
        for (int k = 0; k < 3; ++k) {
            const std::size_t at = 88 + static_cast<std::size_t>(small(random)) % (data.size() - 90);
            PutWord(data, at, static_cast<WORD>(pick()));
        }
        Feed(data);
    }
}

TEST_F(CorridenRobustnessTest, TlvTranslatorsOverRandomCounts)
{
    std::mt19937 random(11);
    std::uniform_int_distribution<int> byte(0, 255);
    for (TRANSLATE_FUNC translate :
         {&Translate_DSR_TLV, &Translate_OS_VER_TLV, &Translate_SERIAL_NUMBER_TLV, &Translate_DDR_TLV}) {
        for (int round = 0; round < 500; ++round) {
            const std::size_t size = 16 + static_cast<std::size_t>(round % 8);
            Bytes tlv(size);
            for (BYTE& b : tlv)
                b = static_cast<BYTE>(byte(random));
            CEvtInfo info;
            translate(tlv.data(), nullptr, static_cast<DWORD>(size), info, 0, 0);
            CEvtInfo shortInfo;
            EXPECT_EQ(translate(tlv.data(), nullptr, static_cast<DWORD>(round % 16), shortInfo, 0, 0), 0);
        }
    }
}

}  // namespace
}  // namespace oshdrtest
