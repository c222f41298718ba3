// The platform resource: its plain and Tamsel system-variation decoders, the model flag, the reset
// reason and variable count, and the bound of its strings, the environment block's included.
#include "tests/config/QuenbyFixture.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <numeric>

namespace quenbytest {
namespace {

using configframe::Platform;
using testing::ElementsAre;
using testing::IsEmpty;

// The default platform has variation 0x1C00, five identity strings and at least eleven environment
// strings. Since the strings vary in length, so does the size of the subpacket, and callers take
// it from the vector.
Bytes PlatformSubpacket(const Platform& platform = {})
{
    return configframe::Whole(1, 1, configframe::PlatformBody(platform));
}

// A length of 0 stands for the whole vector, so this helper cannot be used to test a claimed
// length of zero. The flag may be null, as the calls with selector 0 show.
int Translate(Bytes& whole, CEvtInfo& info, BYTE selector, BYTE* flag, std::size_t length = 0)
{
    return Translate_PLATFORM_RESOURCE(
        whole.data(), nullptr, static_cast<DWORD>(length != 0 ? length : whole.size()), info, 0, 0, selector, flag);
}

TEST(PlatformTest, TamselVariationIsDecodedBitByBitAndTheWexoTypesSetTheModelFlag)
{
    // The system type is bits 15:10: 0x1C00 >> 10 is 7 and 0x2802 >> 10 is 10, the two types that
    // set the flag, while 0x1B45 >> 10 is 6 and leaves it at 0. In 0x1B45 bits 7:5 are 2, the
    // split power failure, bits 4:1 are 2, the embedded console, and bit 0 is set for
    // multiprocessing. The row without texts checks just the flag.
    const struct {
        ULONGLONG variation;
        BYTE flagAfter;
        std::vector<std::string> texts;
    } kCases[] = {
        {0x1C00,
         1,
         {"SysType Spec:     Pedestal (Wexo)",
          "Graphics:         NO Embedded Graphics",
          "Pwr Fail Restart: Restart Primary Proc",
          "PowerFail:        Reserved Value in <7:5>",
          "Console:\t       Reserved Value in <4:1>",
          "MultiProcessing: Uniprocessor Support Only"}},
        {0x1B45,
         0,
         {"SysType Spec:     Rack (Pemb)",
          "Graphics:         Embedded Graphics",
          "Pwr Fail Restart: All Proc`s Will Restart",
          "PowerFail:   Split-Individual Proc Pwrfail",
          "Console:          Embedded Console",
          "MultiProcessing:  MultiProcessing Support"}},
        {0,
         0,
         {"SysType Spec:    <15:10>Unrecognized Value",
          "Graphics:         NO Embedded Graphics",
          "Pwr Fail Restart: Restart Primary Proc",
          "PowerFail:        Reserved Value in <7:5>",
          "Console:\t       Reserved Value in <4:1>",
          "MultiProcessing: Uniprocessor Support Only"}},
        // Bit 15 with bits 14:10 equal to 1 is type 33, not (Harl); bits above 15 are not decoded.
        {0xFFFF00000000846Aull,
         0,
         {"SysType Spec:    <15:10>Unrecognized Value",
          "Graphics:         NO Embedded Graphics",
          "Pwr Fail Restart: Restart Primary Proc",
          "PowerFail:        Full Battery Backup",
          "Console:\t       Reserved Value in <4:1>",
          "MultiProcessing: Uniprocessor Support Only"}},
        {0x2802, 1, {}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.variation);
        Platform platform;
        platform.variation = c.variation;
        Bytes whole = PlatformSubpacket(platform);
        CEvtInfo info;
        // The flag starts at 0, so a 1 afterwards can only come from the translator. It is reset
        // for each row, or the first row's 1 would carry over into the next.
        BYTE flag = 0;
        EXPECT_TRUE(Translate(whole, info, 1, &flag));
        EXPECT_EQ(flag, c.flagAfter);
        const std::vector<std::string> texts = FreeTexts(info);
        ASSERT_GE(texts.size(), 7u);
        if (!c.texts.empty()) {
            // The first two texts belong to the subpacket header. The six after them are the
            // variation's, from the system type down to the multiprocessing bit; the reset
            // reason's text comes later and is not compared here.
            EXPECT_EQ(std::vector<std::string>(texts.begin() + 2, texts.begin() + 8), c.texts);
        }
    }
}

TEST(PlatformTest, PlainVariationIsOneValueAndLeavesTheFlag)
{
    RegisterQuenby();
    Bytes whole = PlatformSubpacket();
    CEvtInfo info;
    BYTE flag = 0;
    // The default variation is 0x1C00, which sets the flag when the selector is 1. With selector 0
    // the same bytes must leave it at 0.
    EXPECT_TRUE(Translate(whole, info, 0, &flag));
    EXPECT_EQ(flag, 0);
    const std::vector<Line> lines = Lines(info);
    const auto variation =
        std::find_if(lines.begin(), lines.end(), [](const Line& l) { return l.label == "System Variation"; });
    ASSERT_NE(variation, lines.end());
    // The id packs the table number from bit 20 up, the entry from bit 4 and the instance in the
    // low four bits: 0x07900010 is table 121, entry 1, instance 0. The last member is the
    // registered name, which is why the tables are registered first.
    EXPECT_EQ(*variation, (Line{0x07900010, "System Variation", "          0x1c00", "CD_SYS_VARIATION"}));
    EXPECT_EQ((variation + 1)->label, "Reset Reason");
    // The header's two texts, then the reset reason's.
    EXPECT_THAT(FreeTexts(info),
                ElementsAre("System Resource Subpacket", "System Platform", "Software Requested Reset"));
}

TEST(PlatformTest, ResetReasonAndCountFollowTheirRules)
{
    // An unknown reason such as 6 keeps its value line and gets the unrecognized text. With
    // 0xDEADBEEF the text stays but the value line is left out, and a count of 0xDEADBEEF has no
    // line either.
    const struct {
        DWORD reason;
        DWORD count;
        const char* reasonText;
        std::size_t reasonLines;
        std::vector<std::string> countValues;
    } kCases[] = {
        {16, 11, "Remote System Management Module Reset", 1, {"11"}},
        {6, 3, "Unrecognized Reset Reason", 1, {"3"}},
        {0xDEADBEEF, 0xDEADBEEF, "Unrecognized Reset Reason", 0, {}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.reason);
        Platform platform;
        platform.resetReason = c.reason;
        platform.evCount = c.count;
        Bytes whole = PlatformSubpacket(platform);
        CEvtInfo info;
        EXPECT_TRUE(Translate(whole, info, 0, nullptr));
        EXPECT_EQ(FreeTexts(info).back(), c.reasonText);
        EXPECT_EQ(ValuesOf(info, "Reset Reason").size(), c.reasonLines);
        EXPECT_EQ(ValuesOf(info, "Number Environ Variables"), c.countValues);
        // The count does not steer the strings: the eleventh is still shown when the count says 3
        // or has no line.
        EXPECT_EQ(ValuesOf(info, "   Environmental Var 11:").size(), 1u);
    }
}

TEST(PlatformTest, OneHundredFiftyTwoBytesSucceedOnlyWhenTheStringsFillThem)
{
    // Each string costs 4 bytes of its own header plus its text. The sum is 32 fixed bytes, 5 * 4
    // + 21 = 41 for the identity and 11 * 4 + 35 = 79 for the environment, which makes 152.
    Platform exact;
    exact.identity = {"Orsival", "AS4100", "SN01", "B2", "V5"};  // 21 bytes of text
    exact.environment = std::vector<std::string>(11, "");
    exact.environment[0] = std::string(35, 'e');
    Bytes whole = PlatformSubpacket(exact);
    ASSERT_EQ(whole.size(), 152u);
    CEvtInfo info;
    EXPECT_TRUE(Translate(whole, info, 0, nullptr));
    EXPECT_THAT(ValuesOf(info, "   Environmental Var 1:"), ElementsAre(std::string(35, 'e')));
    EXPECT_THAT(ValuesOf(info, "   Console Type Revision"), ElementsAre("V5"));

    Platform empty;
    empty.identity = std::vector<std::string>(5, "");
    empty.environment = std::vector<std::string>(11, "");
    Bytes emptyWhole = PlatformSubpacket(empty);
    // Empty strings end at 32 + 5 * 4 + 11 * 4 = 96, so zeros fill the remaining 56 bytes. The
    // length then passes the 152-byte minimum, all eleven strings are shown, and the result is
    // still FALSE because the strings do not reach the end.
    emptyWhole.resize(152, 0);
    CEvtInfo emptyInfo;
    EXPECT_FALSE(Translate(emptyWhole, emptyInfo, 0, nullptr, 152));
    EXPECT_EQ(ValuesOf(emptyInfo, "   Environmental Var 11:").size(), 1u);
    EXPECT_THAT(ValuesOf(emptyInfo, "   Model"), ElementsAre("* NOT Logged *"));

    CEvtInfo shortInfo;
    // One byte under the minimum is refused before any line is written, even though the buffer
    // itself holds all 152 bytes.
    EXPECT_FALSE(Translate(whole, shortInfo, 0, nullptr, 151));
    EXPECT_THAT(Lines(shortInfo), IsEmpty());
}

TEST(PlatformTest, AnEnvironmentStringPastTheSubpacketEndsItWithTheLinesKept)
{
    Platform platform;
    Bytes whole = PlatformSubpacket(platform);
    // The ninth environment string claims 200 bytes: it would run past the subpacket's end.
    const std::size_t identity = std::accumulate(
        platform.identity.begin(), platform.identity.end(), std::size_t{0}, [](std::size_t sum, const std::string& s) {
            return sum + 4 + s.size();
        });
    // The offset skips the 32 fixed bytes, the identity strings and eight environment strings of 4
    // + 2 bytes each. The further 2 bytes reach the length field inside the ninth string's header.
    kestraltest::PutLe(whole, 32 + identity + 8 * 6 + 2, 200, 2);
    CEvtInfo info;
    EXPECT_FALSE(Translate(whole, info, 0, nullptr));
    EXPECT_EQ(ValuesOf(info, "   Environmental Var 8:").size(), 1u);
    EXPECT_THAT(ValuesOf(info, "   Environmental Var 9:"), IsEmpty());

    // The block called directly: its nominal 88 bytes, but only what its subpacket holds is read.
    Bytes block(whole.begin() + static_cast<std::ptrdiff_t>(32 + identity), whole.end());
    CEvtInfo direct;
    DWORD consumed = 0;
    // The nominal length of 88 satisfies the block's length check, while the last argument gives
    // the bytes that are really there. Reading is held to that second number, so the copied vector
    // is not overrun.
    EXPECT_FALSE(
        Translate_PLATFORM_EV(block.data(), nullptr, 88, direct, 0, 1, &consumed, static_cast<DWORD>(block.size())));
    // The consumed count stops after the eight strings that fit; the ninth, whose claimed length
    // is too large, adds nothing to it.
    EXPECT_EQ(consumed, 8u * 6u);
    // A wrong nominal length is refused even when the bound is generous, so the two checks are
    // independent.
    EXPECT_FALSE(Translate_PLATFORM_EV(block.data(), nullptr, 87, direct, 0, 1, &consumed, 1000));
}

}  // namespace
}  // namespace quenbytest
