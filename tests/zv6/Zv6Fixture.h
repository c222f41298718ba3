// What the Pellmont tests share: every register decoder with its width, and one decoder run over a field
// of its own (the register's value little-endian at its start). This test program is a carrier of the
// decoders at text base 0, as Pellmont is; the lines are read with the Brannock tests' helpers.
#pragma once

#include "port/win32/WinTypes.h"
#include "rules/toolkit/Toolkit.h"
#include "rules/zv6/decoders/FrameHeader.h"
#include "rules/zv6/decoders/Qk6Registers.h"
#include "rules/zv6/decoders/SnapshotFields.h"
#include "rules/zv6/decoders/Zv6Registers.h"
#include "tests/kestral/KestralFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <random>
#include <span>
#include <string>
#include <vector>

namespace zv6test {

using kestraltest::Line;
using kestraltest::Lines;

struct Decoder {
    const char* name;
    FieldTranslator* translate;
    unsigned width;
};

inline const Decoder kDecoders[] = {
    {"QKBER", &zv6::Translate_ZQP_SYS12_QK6_QKBER, 4},
    {"QKESR0", &zv6::Translate_ZQP_SYS12_QK6_QKESR0, 4},
    {"QKESR1", &zv6::Translate_ZQP_SYS12_QK6_QKESR1, 4},
    {"QKESR2", &zv6::Translate_ZQP_SYS12_QK6_QKESR2, 4},
    {"QKESR3", &zv6::Translate_ZQP_SYS12_QK6_QKESR3, 4},
    {"TCCERR", &zv6::Translate_ZQP_SYS12_QK6_TCCERR, 4},
    {"TDIERR", &zv6::Translate_ZQP_SYS12_QK6_TDIERR, 4},
    {"QKEP VMG", &zv6::Translate_ZQP_SYS12_QK6_QKEP_VMG, 4},
    {"QKEPWERR0", &zv6::Translate_ZQP_SYS12_QK6_QKEPWERR0, 4},
    {"QKEPWERR1", &zv6::Translate_ZQP_SYS12_QK6_QKEPWERR1, 4},
    {"QKEPWERR2", &zv6::Translate_ZQP_SYS12_QK6_QKEPWERR2, 4},
    {"QKEPWERR3", &zv6::Translate_ZQP_SYS12_QK6_QKEPWERR3, 4},
    {"QKINTRMASK0", &zv6::Translate_ZQP_SYS12_QK6_QKINTRMASK0, 4},
    {"QKINTRMASK1", &zv6::Translate_ZQP_SYS12_QK6_QKINTRMASK1, 4},
    {"QKINTRSUM0", &zv6::Translate_ZQP_SYS12_QK6_QKINTRSUM0, 4},
    {"QKINTRSUM1", &zv6::Translate_ZQP_SYS12_QK6_QKINTRSUM1, 4},
    {"QKMODCONFIG0", &zv6::Translate_ZQP_SYS12_QK6_QKMODCONFIG0, 4},
    {"QKMODCONFIG1", &zv6::Translate_ZQP_SYS12_QK6_QKMODCONFIG1, 4},
    {"C_ADDR", &zv6::Translate_ZV6_CPU_C_ADDR, 8},
    {"C_STAT", &zv6::Translate_ZV6_CPU_C_STAT, 8},
    {"C_STS", &zv6::Translate_ZV6_CPU_C_STS, 8},
    {"DC_STAT", &zv6::Translate_ZV6_CPU_DC_STAT, 8},
    {"DC0 SYNDROME", &zv6::Translate_ZV6_CPU_DC0_SYNDROME, 8},
    {"DC1 SYNDROME", &zv6::Translate_ZV6_CPU_DC1_SYNDROME, 8},
    {"I_CTL", &zv6::Translate_ZV6_CPU_I_CTL, 8},
    {"I_STAT", &zv6::Translate_ZV6_CPU_I_STAT, 8},
    {"EXC_ADDR", &zv6::Translate_ZV6_CPU_EXC_ADDR, 8},
    {"PAL_BASE", &zv6::Translate_ZV6_CPU_PAL_BASE, 8},
    {"I_SUM", &zv6::Translate_ZV6_CPU_I_SUM, 8},
    {"IER_CM", &zv6::Translate_ZV6_CPU_IER_CM, 8},
    {"PCTX", &zv6::Translate_ZV6_CPU_PCTX, 8},
    {"MM_STAT", &zv6::Translate_ZV6_CPU_MM_STAT, 8},
    {"Disable mask", &zv6::Translate_CA_W_DLIST_DISABLE_MASK, 2},
    {"MISCR", &zv6::Translate_SYS12_ZV6_MISCR, 2},
    {"WHAMI", &zv6::Translate_SYS12_ZV6_WHAMI, 2},
    {"CPU_AREA_0FF", &zv6::Translate_SYS12_CPU_AREA_0FF, 4},
    {"SYS_AREA_0FF", &zv6::Translate_SYS12_SYS_AREA_0FF, 4},
    {"MCHK_REASON", &zv6::Translate_SYS12_MCHK_REASON, 4},
    {"MCHK_FRAME_REV", &zv6::Translate_SYS12_MCHK_FRAME_REV, 4},
    {"DOF_CNT", &zv6::Translate_SYS12_QK6_DOF_CNT, 4},
    {"QKSB_BASE_ADDR", &zv6::Translate_SYS12_QKSB_BASE_ADDR, 8},
    {"QK6 QKEPWERR0", &zv6::Translate_SYS12_QK6_QKEP_QKEPWERR0, 4},
    {"QK6 QKEPWERR1", &zv6::Translate_SYS12_QK6_QKEP_QKEPWERR1, 4},
    {"QK6 QKEPWERR2", &zv6::Translate_SYS12_QK6_QKEP_QKEPWERR2, 4},
    {"QK6 QKEPWERR3", &zv6::Translate_SYS12_QK6_QKEP_QKEPWERR3, 4},
    {"DLIST_SIZE", &zv6::Translate_CA_L_ZVR_MORAV_DLIST_SIZE, 4},
    {"DLIST_ID", &zv6::Translate_CA_B_DLIST_ID, 1},
};

// The decoder of that name in decoders (another carrier's tests pass their own list).
inline const Decoder& DecoderNamed(const std::string& name, std::span<const Decoder> decoders = kDecoders)
{
    return *std::find_if(decoders.begin(), decoders.end(), [&](const Decoder& d) { return d.name == name; });
}

// The field id the tests pass: table 203 (the QK6 register set), entry 1.
inline constexpr DWORD kFieldId = MakeFieldId(203, 1);

struct Decoded {
    int result;
    std::vector<Line> lines;
};

// The decoder over a field of max(width, length) bytes holding value; lengths below 0 are not for this.
inline Decoded Decode(const Decoder& decoder, ULONGLONG value, DWORD length, WORD instance = 0)
{
    kestraltest::Bytes field(std::max<DWORD>(decoder.width, length), 0);
    kestraltest::PutLe(field, 0, value, static_cast<int>(decoder.width));
    CEvtInfo info;
    const int result = decoder.translate(field.data(), length, info, instance, kFieldId);
    return {result, Lines(info)};
}

// The label of the first line, then the values of the free-text lines after it.
inline std::vector<std::string> Texts(const std::vector<Line>& lines)
{
    std::vector<std::string> texts;
    for (const Line& line : lines)
        texts.push_back((line.id & ~0xFu) == FID_FREE_TEXT ? line.value : line.label);
    return texts;
}

// One decoder run and what it must give: the texts (as Texts reads them) and the result.
struct Case {
    const char* decoder;
    ULONGLONG value;
    DWORD length;
    std::vector<std::string> texts;
    int result;
};

inline void ExpectCases(std::span<const Case> cases, std::span<const Decoder> decoders = kDecoders)
{
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.decoder) + " " + std::to_string(c.value) + " length " + std::to_string(c.length));
        const Decoded run = Decode(DecoderNamed(c.decoder, decoders), c.value, c.length);
        EXPECT_EQ(Texts(run.lines), c.texts);
        EXPECT_EQ(run.result, c.result);
    }
}

// Random words with random lengths through every decoder of the list, each over a heap block of exactly
// the register's width: under the sanitizers a read or write past the register fails the run.
inline void ExpectEveryDecoderReadsExactlyItsWidth(std::span<const Decoder> decoders, unsigned seed)
{
    std::mt19937_64 random(seed);
    for (const Decoder& decoder : decoders) {
        SCOPED_TRACE(decoder.name);
        for (int trial = 0; trial < 400; ++trial) {
            const ULONGLONG value = random();
            const DWORD lengths[] = {static_cast<DWORD>(random() % (2 * decoder.width + 2)),
                                     static_cast<DWORD>(random()),
                                     0xFFFFFFFE,
                                     0xFFFFFFFF};
            const DWORD length = lengths[trial % 4];
            auto field = std::make_unique<BYTE[]>(decoder.width);
            std::memcpy(field.get(), &value, decoder.width);
            CEvtInfo info;
            const int result = decoder.translate(field.get(), length, info, static_cast<WORD>(value), kFieldId);
            if (static_cast<std::int32_t>(length) < 0) {
                EXPECT_EQ(result, 1);
                continue;
            }
            EXPECT_EQ(result, length == decoder.width ? 1 : 0);
            const std::vector<Line> lines = Lines(info);
            if (length < decoder.width) {
                EXPECT_TRUE(lines.empty());
                continue;
            }
            const ULONGLONG shown = decoder.width == 8 ? value : value & ((ULONGLONG{1} << (8 * decoder.width)) - 1);
            if (shown == FIELD_NOT_PRESENT)
                continue;  // the not-present marker adds no label line
            ASSERT_FALSE(lines.empty());
            CEvtInfo again;
            decoder.translate(field.get(), decoder.width, again, 0, kFieldId);
            POSITION position = nullptr;
            CField* label = nullptr;
            again.GetFirstFieldPosition(position);
            again.GetField(label, position);
            EXPECT_EQ(label->GetValue(), shown);
        }
    }
}

}  // namespace zv6test
