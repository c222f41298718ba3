// The two halt frames and their fixed areas through Tessaly's exports, from built frames.
#include "tests/halt/HaltBlueprints.h"

#include <gtest/gtest.h>

namespace tessalytest {
namespace {

const std::string kNodeHeading = "\r\nQKSB Node: ";

TEST(Zv5HaltFrameTest, AnEmptyFrameGivesItsAreasAndNineEmptyNodeGroups)
{
    Rules();
    const Translated frame = Translate(&Translate_KESTRAL_DEHALT_FRAME, Frame(kZv5Layout), 1280);
    EXPECT_EQ(frame.result, 1);
    EXPECT_EQ(frame.orvelClass, "clsENT_Errlog");
    EXPECT_EQ(frame.matchKeys, 1);
    ASSERT_FALSE(frame.lines.empty());
    EXPECT_EQ(frame.lines[0].label, "\r\n-- KESTRAL DE HALT --");
    EXPECT_EQ(frame.lines[1].label, "Frame Byte Count:");
    EXPECT_EQ(frame.lines[1].value, "1280");
    EXPECT_EQ(CountIds(frame.lines, FID_GROUP_START), 9u);
    EXPECT_EQ(CountIds(frame.lines, FID_GROUP_END), 9u);
    EXPECT_EQ(IndexOfLabel(frame.lines, "PCIERR 0"), frame.lines.size());
    // The groups close the frame, each empty: start and end side by side.
    const std::size_t firstGroup = frame.lines.size() - 18;
    for (std::size_t i = firstGroup; i < frame.lines.size(); i += 2) {
        EXPECT_EQ(frame.lines[i].id, FID_GROUP_START);
        EXPECT_EQ(frame.lines[i].label, "QKSB_SUBPACKET");
        EXPECT_EQ(frame.lines[i + 1].id, FID_GROUP_END);
    }
    for (const char* label : {"Halt Code",
                              "MCHK Reason Mask",
                              "PAL SHADOW REG 0",
                              "PALTEMP23",
                              "\r\n-- CPU REGISTERS --",
                              "BC TAG ADDRESS",
                              "EI ADDRESS",
                              "LD LOCK",
                              "\r\n-- SYSTEM REGISTERS --",
                              "QKEP SPARE7"})
        EXPECT_LT(IndexOfLabel(frame.lines, label), firstGroup) << label;
}

TEST(Zv5HaltFrameTest, NodesAreDispatchedByTheLowSixteenBitsOfTheirDeviceRegister)
{
    Bytes data = Frame(kZv5Layout);
    SetNode(data, kZv5Layout, 3, 0x5000);
    SetNode(data, kZv5Layout, 5, 0xFFFF2020);
    SetNode(data, kZv5Layout, 6, 0x80008014);
    PutLe(data, kZv5Layout.pci + 12 * 17, 0x1234, 4);
    const Translated frame = Translate(&Translate_KESTRAL_DEHALT_FRAME, data, 1280, 1);
    EXPECT_EQ(frame.result, 1);
    const std::size_t memory = IndexOfLabel(frame.lines, kNodeHeading + "3");
    ASSERT_LT(memory, frame.lines.size());
    EXPECT_EQ(frame.lines[memory - 1].id, FID_GROUP_START | 1);  // the frame's instance
    EXPECT_EQ(frame.lines[memory].id, 3u);
    const std::size_t ioPort = IndexOfLabel(frame.lines, kNodeHeading + "5");
    ASSERT_LT(ioPort, frame.lines.size());
    EXPECT_LT(IndexOfLabel(frame.lines, "QKFADR0", memory), ioPort);
    EXPECT_LT(IndexOfLabel(frame.lines, "ICCNSE", ioPort), frame.lines.size());
    const std::size_t cpu = IndexOfLabel(frame.lines, kNodeHeading + "6");
    EXPECT_LT(IndexOfLabel(frame.lines, "QKEPAERR", cpu), frame.lines.size());
    const std::size_t pci = IndexOfLabel(frame.lines, "\r\nIOP/PCI: 17");
    ASSERT_LT(pci, frame.lines.size());
    EXPECT_EQ(frame.lines.size(), pci + 4);  // the only PCI entry present, last
}

TEST(Zv5HaltFrameTest, InstancesOfTheSecondFrame)
{
    const Translated frame = Translate(&Translate_KESTRAL_DEHALT_FRAME, Frame(kZv5Layout), 1280, 1);
    const auto instanceOf = [&](const std::string& label) {
        const std::size_t at = IndexOfLabel(frame.lines, label);
        return at < frame.lines.size() ? frame.lines[at].id & 0xF : 99u;
    };
    EXPECT_EQ(instanceOf("Frame Byte Count:"), 0u);
    for (const char* label : {"Halt Code", "MCHK Reason Mask", "PALTEMP0", "EXC_ADDR", "EI STAT", "QKDEV"})
        EXPECT_EQ(instanceOf(label), 1u) << label;
    for (unsigned k = 0; k < 4; ++k)
        EXPECT_EQ(instanceOf("QKESR" + std::to_string(k)), k);
}

TEST(Zv5HaltFrameTest, LengthsHaltCodeAndTheValidEiBlock)
{
    Rules();
    Bytes data = Frame(kZv5Layout);
    PutLe(data, 8, 10, 4);
    data.resize(1300, 0);
    const Translated longer = Translate(&Translate_KESTRAL_DEHALT_FRAME, data, 1300);
    const Translated exact = Translate(&Translate_KESTRAL_DEHALT_FRAME, data, 1280);
    EXPECT_EQ(longer.result, 0);
    EXPECT_EQ(longer.lines, exact.lines);
    const Translated shorter = Translate(&Translate_KESTRAL_DEHALT_FRAME, data, 1279);
    EXPECT_EQ(shorter.result, 0);
    EXPECT_TRUE(shorter.lines.empty());
    EXPECT_EQ(shorter.matchKeys, 0);
    const std::size_t haltCode = IndexOfLabel(exact.lines, "Halt Code");
    ASSERT_LT(haltCode, exact.lines.size());
    EXPECT_EQ(exact.lines[haltCode].value, "     0xa");
    // The valid form: its EI STAT decoder prints the data source of a zero register.
    const std::size_t eiStat = IndexOfLabel(exact.lines, "EI STAT");
    EXPECT_EQ(exact.lines[eiStat].name, "SYS12_COMM_EI_STAT");
    EXPECT_EQ(exact.lines[eiStat + 1].value, "DATA SOURCE IS BCACHE");
}

TEST(Zv5FrameAreasTest, TheCommonAreaSelfTest)
{
    CEvtInfo info;
    EXPECT_EQ(Translate_CA_SYS12_DEH_COMMON(nullptr, nullptr, 0xFFFFFFFF, info, 0, 0), 1);
    std::vector<std::string> values;
    for (const Line& line : Lines(info))
        values.push_back(line.value);
    EXPECT_EQ(values,
              (std::vector<std::string>{"0xffffffff",
                                        "       0",
                                        "0xffffffffffffffff",
                                        "               0",
                                        "       0",
                                        "               0",
                                        "Translate_CA_SYS12_DEH_COMMON returned TRUE"}));
}

TEST(Zv5FrameAreasTest, EveryAreaNeedsItsSizeAndFailsALongerLength)
{
    const struct {
        StructureTranslator* translate;
        DWORD size;
    } kAreas[] = {{&Translate_CA_SYS12_DEH_COMMON, 16},
                  {&Translate_CA_SYS12_DEH_COMMON_LOGOUT, 24},
                  {&Translate_CA_DEH_SYS12_PALTEMPS, 256},
                  {&Translate_SYS12_DEH_660_CPU_REGS, 104},
                  {&Translate_SYS12_DEH_VLD_EI_REGS, 32},
                  {&Translate_SYS12_DEH_INVLD_EI_REGS, 32},
                  {&Translate_SYS12_DEH_660_SYSTEM_AREA, 96},
                  {&Translate_CA_SYS12_COMMON_LOGOUT, 24},
                  {&Translate_SYS12_ZV6_660_670_CPU_REGS, 136},
                  {&Translate_SYS12_QK6_660_670_SYS_REGS, 128},
                  {&Translate_DEH_MEMORY_SUBPKT, 56},
                  {&Translate_DEH_QKIOP_SUBPKT, 56},
                  {&Translate_DEH_QKEP_QK5_SUBPACKET, 56},
                  {&Translate_DEH_QKEP_SUBPKT, 56}};
    for (const auto& area : kAreas) {
        SCOPED_TRACE(area.size);
        const Bytes data(area.size + 1, 0);
        EXPECT_EQ(Translate(area.translate, data, 0).lines.size(), 0u);
        EXPECT_EQ(Translate(area.translate, data, area.size - 1).result, 0);
        const Translated exact = Translate(area.translate, data, area.size);
        const Translated longer = Translate(area.translate, data, area.size + 1);
        EXPECT_EQ(exact.result, 1);
        EXPECT_EQ(longer.result, 0);
        EXPECT_EQ(longer.lines, exact.lines);
        CEvtInfo info;
        EXPECT_EQ(area.translate(nullptr, nullptr, 0xFFFFFFFF, info, 0, 0), 1);
        EXPECT_NE(Lines(info).back().value.find(" returned TRUE"), std::string::npos);
    }
}

TEST(Zv6HaltFrameTest, CpuModulesGiveTheQk6SubpacketAndOtherTypesLeaveNoTrace)
{
    Bytes data = Frame(kZv6Layout);
    SetNode(data, kZv6Layout, 2, 0x8014);
    SetNode(data, kZv6Layout, 4, 0x1234);
    const Translated frame = Translate(&Translate_DEHalt_ZV6_Logout_Frame, data, 1056, 1);
    EXPECT_EQ(frame.result, 1);
    EXPECT_EQ(frame.matchKeys, 1);
    EXPECT_EQ(frame.lines[0].label, "\r\n-- QK6 DE HALT --");
    EXPECT_EQ(frame.lines[1].id & 0xF, 1u);  // the frame header carries the frame's instance
    EXPECT_EQ(CountIds(frame.lines, FID_GROUP_START) + CountIds(frame.lines, FID_GROUP_START | 1), 0u);
    const std::size_t cpu = IndexOfLabel(frame.lines, kNodeHeading + "2");
    ASSERT_LT(cpu, frame.lines.size());
    EXPECT_LT(IndexOfLabel(frame.lines, "TCCERR", cpu), IndexOfLabel(frame.lines, "\r\nIOP/PCI: 0"));
    EXPECT_EQ(IndexOfLabel(frame.lines, kNodeHeading + "4"), frame.lines.size());
    // The system registers' syndrome registers carry the frame's instance.
    for (unsigned k = 0; k < 4; ++k) {
        const std::size_t at = IndexOfLabel(frame.lines, "QKESR" + std::to_string(k));
        ASSERT_LT(at, cpu);
        EXPECT_EQ(frame.lines[at].id, MakeFieldId(279, 8 + k) | 1);
    }
}

TEST(Zv6HaltFrameTest, TheReservedCpuSlotIsNeverReadAndTheLengthRule)
{
    Bytes data = Frame(kZv6Layout);
    PutLe(data, 48 + 88, ~ULONGLONG{0}, 8);
    data.resize(1057, 0);
    const Translated frame = Translate(&Translate_DEHalt_ZV6_Logout_Frame, data, 1056);
    const std::size_t palBase = IndexOfLabel(frame.lines, "PAL_BASE");
    ASSERT_LT(palBase, frame.lines.size());
    EXPECT_EQ(frame.lines[palBase].value, std::string(15, ' ') + "0");
    const Translated longer = Translate(&Translate_DEHalt_ZV6_Logout_Frame, data, 1057);
    EXPECT_EQ(longer.result, 0);
    EXPECT_EQ(longer.lines, frame.lines);
    const Translated shorter = Translate(&Translate_DEHalt_ZV6_Logout_Frame, data, 1055);
    EXPECT_EQ(shorter.result, 0);
    EXPECT_TRUE(shorter.lines.empty());
}

}  // namespace
}  // namespace tessalytest
