// Pellmont's decoders and Tessaly's variants of the same name in one process, with both libraries
// loaded: the same value prints differently exactly where the two libraries' layouts differ. This
// program carries the ZV6 decoders (as Pellmont does) and Tessaly's, both at Tessaly's text base.
#include "tests/halt/DecoderFixture.h"
#include "tests/halt/TessalyFixture.h"

#include <gtest/gtest.h>

namespace tessalytest {
namespace {

std::vector<std::string> Printed(FieldTranslator* decoder, ULONGLONG value, DWORD width)
{
    return zv6test::Texts(zv6test::Decode({"", decoder, width}, value, width).lines);
}

TEST(CarriersTest, TheVariantsDifferFromTheZv6DecodersWhereTheirLayoutsDo)
{
    CRuleLoader& rules = Rules();
    std::vector<std::string> loaded;
    for (const CRuleLoader::Library& library : rules.GetLibraries())
        loaded.push_back(std::string(library.path).substr(std::string(library.path).rfind('/') + 1));
    ASSERT_NE(std::find(loaded.begin(), loaded.end(), "libPellmont.so"), loaded.end());
    ASSERT_NE(std::find(loaded.begin(), loaded.end(), "libTessaly.so"), loaded.end());

    EXPECT_EQ(Printed(&zv6::Translate_ZQP_SYS12_QK6_QKESR1, 0x8001A55A, 4),
              (std::vector<std::string>{
                  "QKESR1", "SYND0 0x5a", "SYND1 0xa5", "Transmitter During Error", "LOCK On First Error"}));
    EXPECT_EQ(Printed(&halt::Translate_ZQP_SYS12_QK6_QKESR1, 0x8001A55A, 4),
              (std::vector<std::string>{
                  "QKESR1", "Transmitter During Error", "LOCK On First Error", "SYND0 90", "SYND1 165"}));
    EXPECT_EQ(Printed(&zv6::Translate_ZV6_CPU_C_STAT, 7, 8), (std::vector<std::string>{"C_STAT"}));
    EXPECT_EQ(Printed(&halt::Translate_DEH_ZV6_CPU_C_STAT, 7, 8),
              (std::vector<std::string>{"C_STAT", "Status Bits(04:00> Bx00111  PROBE_DC_ERROR"}));
    EXPECT_EQ(Printed(&zv6::Translate_SYS12_ZV6_WHAMI, 0x0051, 2),
              (std::vector<std::string>{"WHAMI", "QKSB Node ID 0", "CPU1", "QKSB Bad Signal", "Manufacturing Mode"}));
    EXPECT_EQ(Printed(&halt::Translate_SYS12_660_WHAMI, 0x0051, 2),
              (std::vector<std::string>{"WHAMI", "QKSB NODE ID 0", "CPU1", "QKSB BAD Signal", "Manufracturing Mode"}));
    // Where the layouts agree, so do the lines.
    EXPECT_EQ(Printed(&zv6::Translate_ZQP_SYS12_QK6_QKESR0, 0x8001A55A, 4).size(),
              Printed(&halt::Translate_ZQP_SYS12_QK6_QKESR0, 0x8001A55A, 4).size());
    EXPECT_EQ(Printed(&zv6::Translate_SYS12_ZV6_MISCR, 0x00FF, 2),
              Printed(&halt::Translate_SYS12_660_MISCR, 0x00FF, 2));
}

// Each library's record of that name prints its own lines with both loaded: Tessaly's the words at 16
// and 20 alone, with Tessaly's ids; Pellmont's, another function, the logout frame status as well.
TEST(CarriersTest, TessalysLogoutHeaderIsItsOwn)
{
    Rules();
    kestraltest::Bytes header(24, 0);
    PutLe(header, 0, 0x18, 4);
    PutLe(header, 4, 0xFFFFFFFF, 4);
    CEvtInfo info;
    EXPECT_EQ(Translate_CA_SYS12_COMMON_LOGOUT(header.data(), nullptr, 24, info, 0, 0), 1);
    const std::vector<Line> lines = Lines(info);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].label, "MCHK Reason Mask");
    EXPECT_EQ(lines[0].id, MakeFieldId(276, 5));
    EXPECT_EQ(lines[1].label, "MCHK Frame Rev");
    void* pellmont = dlopen((RulesDirectory() + "/libPellmont.so").c_str(), RTLD_NOW | RTLD_NOLOAD);
    ASSERT_NE(pellmont, nullptr);
    auto* namesake = reinterpret_cast<StructureTranslator*>(dlsym(pellmont, "Translate_CA_SYS12_COMMON_LOGOUT"));
    dlclose(pellmont);
    ASSERT_NE(namesake, nullptr);
    EXPECT_NE(namesake, &Translate_CA_SYS12_COMMON_LOGOUT);
    CEvtInfo pellmontInfo;
    EXPECT_EQ(namesake(header.data(), nullptr, 24, pellmontInfo, 0, 0), 1);
    std::vector<std::string> labels;
    for (const Line& line : Lines(pellmontInfo))
        labels.push_back(line.label);
    EXPECT_NE(std::find(labels.begin(), labels.end(), "Logout Frame Status"), labels.end());
    for (const Line& line : lines)
        EXPECT_NE(line.label, "Logout Frame Status");
}

}  // namespace
}  // namespace tessalytest
