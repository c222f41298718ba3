// The EISA system component subpacket and the I/O database information.
#include "tests/kestral/KestralFixture.h"

#include "rules/kestral/Brannock.h"

#include <gmock/gmock.h>

namespace kestraltest {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Checks the translators of the EISA system component subpacket and of the I/O database block
// against byte images built by hand. EisaSubpacket makes a zeroed buffer with signature and byte
// count in place; a test sets the registers it needs, passes the buffer with a length and compares
// the lines gathered in a fresh CEvtInfo. FreeTextsAfter picks out the texts under one label. Each
// test calls RegisterBrannock before its first translation.
Bytes EisaSubpacket(DWORD byteCount, std::size_t length = 44)
{
    Bytes data(length, 0);
    data[0] = 0x43;
    data[1] = 0x53;
    data[2] = 0x45;
    PutLe(data, 4, byteCount, 4);
    return data;
}

// Masking the low four bits makes ids 208 to 223 count as free text. Any other line switches
// collecting on or off by its label, so the texts end at the next such line. A missing label gives
// the same empty list as a label without texts.
std::vector<std::string> FreeTextsAfter(const CEvtInfo& info, const std::string& label)
{
    std::vector<std::string> texts;
    bool after = false;
    for (const Line& line : Lines(info)) {
        if ((line.id & ~0xFu) == 208) {
            if (after)
                texts.push_back(line.value);
        } else {
            after = line.label == label;
        }
    }
    return texts;
}

TEST(EisaSubpacketTest, SignatureAndByteCountGuardTheSubpacket)
{
    RegisterBrannock();
    Bytes good = EisaSubpacket(36);
    CEvtInfo info;
    EXPECT_TRUE(Translate_ESC_SUBPACKET(good.data(), nullptr, 44, info, 0, 0));
    const std::vector<std::string> labels = Labels(info);
    ASSERT_GE(labels.size(), 5u);
    EXPECT_EQ(labels[0], "Physical Device ID");
    EXPECT_EQ(labels[4], "\r\n*EISA Subpacket*");

    // Each row breaks one condition and keeps the rest: a count below 36, a length below 44 over a
    // full buffer, and a signature with its outer bytes swapped. Refused input must leave no
    // partial lines.
    const struct {
        Bytes data;
        DWORD length;
    } kRefused[] = {
        {EisaSubpacket(35), 44},
        {EisaSubpacket(36), 43},
        {[] {
             Bytes reversed = EisaSubpacket(36);
             std::swap(reversed[0], reversed[2]);
             return reversed;
         }(),
         44},
    };
    for (const auto& c : kRefused) {
        Bytes data = c.data;
        CEvtInfo refused;
        EXPECT_FALSE(Translate_ESC_SUBPACKET(data.data(), nullptr, c.length, refused, 0, 0));
        EXPECT_THAT(Lines(refused), IsEmpty());
    }
    // The count leaves out the first eight bytes, so 40 agrees with 48 just as 36 does with 44.
    // The result is still FALSE, but the usual lines come out: FALSE alone does not mean that
    // nothing was translated.
    Bytes longer = EisaSubpacket(40, 48);
    CEvtInfo all;
    EXPECT_FALSE(Translate_ESC_SUBPACKET(longer.data(), nullptr, 48, all, 0, 0));
    EXPECT_EQ(Lines(all), Lines(info));
}

TEST(EisaSubpacketTest, RegistersDecodeTheirBits)
{
    RegisterBrannock();
    Bytes data = EisaSubpacket(36);
    // The word splits into bus 0x03, device 5 and function 8.
    PutLe(data, 8, 0x0358, 2);
    data[16] = 0x07;  // mode select
    data[28] = 0x8B;  // PIRQ route 0
    data[29] = 0x08;  // PIRQ route 1
    data[32] = 0x00;  // NMI status
    data[40] = 0x03;  // last master
    CEvtInfo info;
    ASSERT_TRUE(Translate_ESC_SUBPACKET(data.data(), nullptr, 44, info, 0, 0));
    EXPECT_THAT(
        FreeTextsAfter(info, "Physical Device ID"),
        ElementsAre("Bits <15:08> Bus #      = 0x3", "Bits <07:04> Device #   = 0x5", "Bits <03:00> Function # = 0x8"));
    EXPECT_THAT(FreeTextsAfter(info, "Mode Select Register"),
                ElementsAre("Config RAM Page Adr Gen Disab`d",
                            "GPCS[2:0]# Functions Selected",
                            "MREQ[7:4]#/PIRQ[3:0]# Disabled",
                            "PIRQx# Mux/Map Ctrl<2:0>: 0x7",
                            "NMI on SERR(SysErr) Sig Disabled"));
    EXPECT_THAT(FreeTextsAfter(info, "PIRQ Route CSR-0"),
                ElementsAre("IRQ Routing Bits <06:00>:  IRQ11", "Routing of Interrupts Disabled"));
    EXPECT_THAT(FreeTextsAfter(info, "PIRQ Route CSR-1"),
                ElementsAre("IRQ Routing Bits <06:00>:  Reserved IRQx", "Routing of Interrupts Enabled"));
    EXPECT_THAT(FreeTextsAfter(info, "NMI Status and Control"),
                ElementsAre("Sys Board Err(ERR) Sig Enabled", "IOCHK# Sig NMI`s are Enabled"));
    EXPECT_THAT(FreeTextsAfter(info, "Last EISA Master Granted"), ElementsAre("Undefined Register Bit Configuration"));
    EXPECT_THAT(FreeTextsAfter(info, "Revision ID Register"), IsEmpty());
    EXPECT_EQ(Lines(info)[0].id, 0x05F00010u);
}

TEST(EisaSubpacketTest, SelfTestsReportTrue)
{
    RegisterBrannock();
    CEvtInfo info;
    EXPECT_TRUE(Translate_ESC_SUBPACKET(nullptr, nullptr, 0xFFFFFFFF, info, 1, 0));
    EXPECT_EQ(Lines(info).back().value, "Translate_ESC_SUBPACKET returned TRUE");
    CEvtInfo device;
    EXPECT_TRUE(Translate_FNC_AND_DEV(nullptr, nullptr, 0xFFFFFFFF, device, 0, 0));
    EXPECT_EQ(Lines(device).back().value, "Translate_FNC_AND_DEV returned TRUE");
}

TEST(IoDatabaseTest, TenUshortLinesWithTheAdaptersAsInstances)
{
    RegisterBrannock();
    // The block is 20 bytes; the extra one keeps the call with length 21 inside the buffer.
    Bytes data(21, 0);
    PutLe(data, 0, 65535, 2);
    CEvtInfo info;
    EXPECT_TRUE(Translate_IODB_QKIOP_INFO(data.data(), nullptr, 20, info, 7, 0));
    const std::vector<Line> lines = Lines(info);
    ASSERT_EQ(lines.size(), 10u);
    // The low hex digit of an id is the instance. The first two fields carry the caller's 7, the
    // other eight are two fields for each of four adapters numbered 0 to 3: 2 + 4 * 2 = 10 lines.
    const DWORD kIds[] = {0x06000017,
                          0x06000027,
                          0x06100010,
                          0x06100020,
                          0x06100011,
                          0x06100021,
                          0x06100012,
                          0x06100022,
                          0x06100013,
                          0x06100023};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].label, "USHORT");
        EXPECT_EQ(lines[i].id, kIds[i]);
    }
    // The largest 16-bit value proves unsigned printing; a signed reading would give -1.
    EXPECT_EQ(lines[0].value, "65535");
    EXPECT_EQ(lines[0].name, "IODB_QKIOP_INFO_NumberOfBuses");
    EXPECT_EQ(lines[9].name, "IODB_PCIA_INFO_HPCPresent");

    CEvtInfo longer;
    EXPECT_FALSE(Translate_IODB_QKIOP_INFO(data.data(), nullptr, 21, longer, 7, 0));
    EXPECT_EQ(Lines(longer), lines);
    CEvtInfo shorter;
    EXPECT_FALSE(Translate_IODB_QKIOP_INFO(data.data(), nullptr, 19, shorter, 7, 0));
    EXPECT_THAT(Lines(shorter), IsEmpty());

    CEvtInfo selfTest;
    EXPECT_TRUE(Translate_IODB_QKIOP_INFO(nullptr, nullptr, 0xFFFFFFFF, selfTest, 0, 0));
    EXPECT_EQ(Lines(selfTest).back().value, "Translate_IODB_QKIOP_INFO returned TRUE");
}

}  // namespace
}  // namespace kestraltest
