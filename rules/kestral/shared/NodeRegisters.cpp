// The common node registers. Lines stand in output order; a mask of several bits adds its line only when
// all of them are set.
#include "rules/kestral/shared/NodeRegisters.h"

#include "rules/kestral/BrannockStrings.h"
#include "rules/kestral/shared/KestralTexts.h"
#include "rules/kestral/shared/RegisterDecoder.h"
#include "rules/kestral/shared/SyndromeTable.h"
#include "rules/toolkit/kit/RuleKit.h"

#include <cstddef>
#include <iterator>

namespace kestral {
namespace {

using enum LineKind;

// Device type: bits 15-0 with bits 31-24 above them select the module's text; bits 23-16 take no part.
constexpr ULONGLONG kModuleKey = 0xFF00FFFF;
constexpr ULONGLONG kDeviceType = Bits(15, 0);
// Compared with bits 15-0 alone, so a memory module is recognised whatever bits 31-24 hold.
constexpr ULONGLONG kMemoryModule = 0x5000;
// The key is the device type with bits 31-24 moved down beside it: 0x72AB8011 loses AB, becomes
// 0x728011 and takes text 8153. Text 0 would read as not found, so no row may use it.
constexpr RegisterCode kModuleTypes[] = {
    {0x002000, 6520},
    {0x002020, 8135},
    {0x005000, 8136},
    {0x008010, 8137},
    {0x008011, 8138},
    {0x008012, 8139},
    {0x008013, 8140},
    {0x008014, 8141},
    {0x008015, 8142},
    {0x025000, 8143},
    {0x405000, 8144},
    {0x4A5000, 8145},
    {0x508011, 8146},
    {0x508012, 8168},
    {0x508014, 8148},
    {0x508015, 8149},
    {0x518011, 8150},
    {0x518012, 8147},
    {0x518014, 8151},
    {0x518015, 8152},
    {0x728011, 8153},
    {0x728012, 8154},
    {0x728014, 8155},
    {0x728015, 8156},
    {0x738011, 8157},
    {0x738012, 8158},
    {0x738014, 8159},
    {0x738015, 8160},
    {0x758014, 8161},
    {0x768014, 8162},
    {0x768024, 8163},
    {0x808024, 8164},
    {0x808025, 8165},
    // Not tried by the pattern pass.
    {0xB08025, 8176},
    {0xB08027, 8176},
    {0xB18025, 8176},
};
// The rows left out are the last three, by position. A new row goes above them to be tried, or
// below with this number raised.
constexpr std::size_t kTriedModuleTypes = std::size(kModuleTypes) - 3;
constexpr UINT kOtherMemoryModule = 6779;
constexpr UINT kDeviceNotRecognized = 8166;

// Adds the device line and, for memory modules, the revision line. A function does this because a
// type missing from kModuleTypes still gets one of two fallback texts.
int AddDeviceType(ULONGLONG value, CEvtInfo& info, WORD instance)
{
    const bool memory = (value & kDeviceType) == kMemoryModule;
    int bytes = 0;
    // FindCode gives 0 for a key without a row. 0x11005000 becomes 0x115000, which has none, and
    // ends as text 6779; 0x11009999 ends as 8166.
    UINT text = FindCode(kModuleTypes, bitslam(value, kModuleKey, bytes));
    if (text == 0)
        text = memory ? kOtherMemoryModule : kDeviceNotRecognized;
    if (!AddFreeText(info, JoinedText(LoadText(TextId(IDS_DEVICE_TYPE_PREFIX)), LoadText(TextId(text))), instance))
        return 0;
    // The module revision means something for memory modules only.
    return !memory || AddRegisterLine({Hex, Bits(29, 16), IDS_MODULE_REVISION_PREFIX}, value, info, instance);
}

// Then every bit of the key's mask alone.
constexpr std::array<RegisterPattern, 24> ModuleKeyBits()
{
    // 24 is the number of ones in kModuleKey, bits 0-15 and 24-31. A key with more ones would
    // write past the array, which stops the constant evaluation; one with fewer would leave zero
    // patterns at the end.
    std::array<RegisterPattern, 24> patterns{};
    std::size_t at = 0;
    for (unsigned bit = 0; bit < 32; ++bit) {
        if (kModuleKey & Bit(bit))
            patterns[at++] = {Bit(bit)};
    }
    return patterns;
}
constexpr auto kDevicePatterns = Join(CodePatterns<kTriedModuleTypes>(kModuleTypes, kModuleKey), ModuleKeyBits());
constexpr RegisterLayout kDevice{IDS_QKDEV, 4, {}, kDevicePatterns, &AddDeviceType};

constexpr RegisterCode kBcacheSizes[] = {{0, 7066}, {1, 7067}, {2, 7068}, {3, 7069}};
constexpr RegisterLine kModConfigLines[] = {
    {Prefixed, Bits(3, 2), 7065, kBcacheSizes},  // "Bcache Size: "
    {Decimal, Bits(9, 6), 7070},                 // "Bcache Idle Cycles Before Fill "
    {Decimal, Bits(15, 13), 7071},               // "Max Bus Queue Entries "
    {Set, Bit(0), 7072},
    {Set, Bit(1), 7073},
    {Set, Bit(4), 7074},
    {Set, Bit(5), 7075},
    {Set, Bit(16), 7076},
    {Set, Bit(17), 7077},
    {Set, Bit(18), 7078},
    {Decimal, Bits(12, 10), 7079},  // "Max Command Queue Entries "
};
constexpr auto kModConfigPatterns = Join(CodePatterns(kBcacheSizes, Bits(3, 2)),
                                         std::array{RegisterPattern{Bit(0)},
                                                    RegisterPattern{Bit(1)},
                                                    RegisterPattern{Bit(4)},
                                                    RegisterPattern{Bit(5)},
                                                    RegisterPattern{Bit(16)},
                                                    RegisterPattern{Bit(17)},
                                                    RegisterPattern{Bit(18)}});
constexpr RegisterLayout kModConfig{IDS_MODCONFIG, 4, kModConfigLines, kModConfigPatterns};

// Data syndromes 0-3 (bits 20-23) only beside a data error (bits 16-18).
constexpr ULONGLONG kDataError = Bits(18, 16);
constexpr std::array<RegisterLine, 4> DataSyndromeLines()
{
    // Line n stands for bit 20 + n with text 6819 + n; the loop then ties all four to the data
    // error bits, so 0x00200000 alone adds no syndrome line.
    std::array<RegisterLine, 4> lines = BitLines<4>(20, 6819);
    for (RegisterLine& line : lines)
        line.when = kDataError;
    return lines;
}
// Text ids run on from 6804 to 6830 although bits 11-15 have no line, so bit 10 has 6814 and bit
// 16 has 6815.
constexpr auto kBusErrorLines =
    Join(BitLines<11>(0, 6804), BitLines<4>(16, 6815), DataSyndromeLines(), BitLines<8>(24, 6823));
constexpr auto kBusErrorPatterns = Join(BitPatterns<11>(0), BitPatterns<16>(16));
constexpr RegisterLayout kBusError{IDS_QKBER, 4, kBusErrorLines, kBusErrorPatterns};

// The node id and unit count add their text only when all four bits are set; their value is not shown.
constexpr RegisterLine kConfigLines[] = {
    {Set, Bit(0), 7028},
    {Set, Bit(1), 7029},
    {Set, Bit(3), 7030},
    {Set, Bits(7, 4), 7031},
    {Set, Bits(11, 8), 7032},
    {Set, Bit(12), 7033},
    {Set, Bit(13), 7034},
    {Set, Bit(20), 7035},
    {Set, Bit(21), 7036},
    {Set, Bit(28), 7037},
    {Set, Bit(30), 7038},
    {Set, Bit(31), 7039},
};
constexpr std::array<RegisterPattern, std::size(kConfigLines)> ConfigPatterns()
{
    std::array<RegisterPattern, std::size(kConfigLines)> patterns{};
    // The pattern is the line's whole mask, 0xF0 for bits 7-4, since a single bit of it would add
    // no line.
    for (std::size_t k = 0; k < patterns.size(); ++k)
        patterns[k] = {kConfigLines[k].mask};
    return patterns;
}
constexpr auto kConfigPatterns = ConfigPatterns();
constexpr RegisterLayout kConfig{IDS_QKCNR, 4, kConfigLines, kConfigPatterns};

constexpr RegisterLine kVirtualIdLines[] = {
    {Set, Bits(3, 0), 7041},
    {Set, Bits(7, 4), 7042},
};
// Each pattern fills one group of four bits, because a line here needs all its bits: 0x0F adds
// text 7041, 0x03 adds nothing.
constexpr RegisterPattern kVirtualIdPatterns[] = {{0x0F}, {0xF0}};
constexpr RegisterLayout kVirtualId{IDS_QKVID, 4, kVirtualIdLines, kVirtualIdPatterns};

// Both syndromes are looked up in the low quadword's texts.
constexpr auto kSyndromeLines = Join(std::array{RegisterLine{Hex, Bits(7, 0), 6832},
                                                RegisterLine{Code, Bits(7, 0), 0, kLowSyndromes},
                                                RegisterLine{Hex, Bits(15, 8), 6833},
                                                RegisterLine{Code, Bits(15, 8), 0, kLowSyndromes}},
                                     BitLines<6>(16, 6834),
                                     std::array{RegisterLine{Set, Bit(31), 6840}});
constexpr auto kSyndromePatterns = Join(BitPatterns<6>(16), std::array{RegisterPattern{Bit(31)}});
constexpr RegisterLayout kSyndrome{IDS_QKESR, 4, kSyndromeLines, kSyndromePatterns};

constexpr DWORD kRegisterWidth = 4;
constexpr unsigned kSyndromeRegisters = 4;

}  // namespace

int Translate_SYS12_COMMON_LDEV(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return TranslateRegister(kDevice, field, length, info, instance, fieldId);
}

int Translate_SYS12_COMMON_MODCONFIG(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return TranslateRegister(kModConfig, field, length, info, instance, fieldId);
}

int Translate_SYS12_COMMON_QKBER(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return TranslateRegister(kBusError, field, length, info, instance, fieldId);
}

int Translate_SYS12_COMMON_QKCNR(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return TranslateRegister(kConfig, field, length, info, instance, fieldId);
}

int Translate_SYS12_COMMON_QKVID(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return TranslateRegister(kVirtualId, field, length, info, instance, fieldId);
}

int Translate_SYS12_COMMON_QKESR(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId, int decode)
{
    return TranslateRegister(kSyndrome, field, length, info, instance, fieldId, decode != 0);
}

// Runs the QKESR translator over four registers that lie side by side, 16 bytes in all, and
// numbers them 0 to 3 in place of the caller's instance. The selector is read by QKBER's bits: a
// register runs with decode set when its syndrome bit and a data error bit are both set.
int Translate_SYS12_COMMON_QKESR_0_3(
    void* field, DWORD length, CEvtInfo& info, WORD /*instance*/, DWORD fieldId, DWORD useSelector, DWORD selector)
{
    const bool pattern = IsPatternPass(length);
    // Four registers are read: a shorter field gives FALSE rather than a read past it.
    if (!pattern && (length < kSyndromeRegisters * kRegisterWidth || field == nullptr))
        return 0;
    // Without a selector the test below fails for all four registers, so they run with decode off.
    if (useSelector == 0)
        selector = 0;
    int result = 0;
    for (unsigned n = 0; n < kSyndromeRegisters; ++n) {
        // 0x00220000 has bits 17 and 21: decode is set for register 1 and for no other. 0x00200000
        // has no data error bit and sets it for none.
        const bool decode = (selector & kDataError) != 0 && (selector & Bit(20 + n)) != 0;
        // A null field, possible in a pattern pass, stays null and no offset is added to it.
        void* reg = field != nullptr ? static_cast<BYTE*>(field) + n * kRegisterWidth : nullptr;
        // A pattern pass hands the negative length on, so each register runs its own pass;
        // otherwise each call gets exactly 4, and a field longer than 16 bytes is accepted with
        // the rest ignored.
        result = Translate_SYS12_COMMON_QKESR(
            reg, pattern ? length : kRegisterWidth, info, static_cast<WORD>(n), fieldId, decode);
        // The first failure ends the loop; nothing here takes back what earlier registers added to
        // the event.
        if (!result)
            return 0;
    }
    return result;
}

}  // namespace kestral
