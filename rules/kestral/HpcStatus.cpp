// The status block of one HPC (PCI hose controller): eight control and error registers, the nine
// address-window registers, the error interrupt vector and sixteen device interrupt vectors, each
// translated when its bit of the selection word is set.
#include "rules/kestral/Brannock.h"
#include "rules/kestral/BrannockModule.h"
#include "rules/kestral/HpcRegisters.h"
#include "rules/kestral/IoNames.h"
#include "rules/kestral/Members.h"
#include "rules/kestral/shared/HpcWindowDecoders.h"
#include "rules/toolkit/kit/RuleKit.h"

namespace {

// Eight registers (32 bytes), nine windows (36), the error vector (4) and sixteen device vectors
// (64) make 136. The offsets below follow from the same sum, 32 + 36 = 68 and 68 + 4 = 72, so a
// change to one member group moves all that follow.
constexpr DWORD kBlockSize = 136;
constexpr DWORD kWordWidth = 4;
constexpr DWORD kWindowsOffset = 32;
constexpr DWORD kWindowCount = 9;
constexpr DWORD kErrorVectorOffset = 68;
constexpr DWORD kDeviceVectorsOffset = 72;
// Vectors 14 and 15 would need selection bits 32 and 33, which the word does not have: they are never
// translated, though their words count in the length.
constexpr DWORD kSelectableVectors = 14;
// All device vectors share this field id; the vector number passed with each call tells them
// apart.
constexpr DWORD kDeviceVectorId = MakeFieldId(TABLE_HPC_STATUS, 10);

using WindowDecoder = int (*)(void*, DWORD, CEvtInfo&, WORD, DWORD, DWORD, char);

// Common body of the nine window translators. Each window register has a table of its own with a
// single member, hence the fixed member number 1, and the letter lets one decoder serve windows A,
// B and C.
int TranslateWindowRegister(
    WindowDecoder decoder, DWORD table, char letter, void* data, DWORD length, CEvtInfo& info, WORD instance)
{
    // In a pattern pass the length is a marker and not a size, so the size and null tests apply
    // only to real data.
    if (!IsPatternPass(length) && (length < kWordWidth || data == nullptr))
        return 0;
    if (!decoder(data, brannock::MemberLength(length, kWordWidth), info, instance, MakeFieldId(table, 1), 1, letter))
        return 0;
    return brannock::StructureResult(length, kWordWidth);
}

// Every member selected: the block's own self-test, and any call with key 0.
int TranslateWholeBlock(void* data, void* translatorMap, DWORD length, CEvtInfo& info, WORD instance, DWORD)
{
    // The last but one argument is the key: as it is 0, the selection of 0 is ignored and every
    // member is taken. The wrapper exists because RunSelfTest calls a translator without a
    // selection parameter.
    return Translate_HPC_STATUS(data, translatorMap, length, info, instance, 0, 0);
}

// Entry w belongs to the word at offset 32 + 4 * w and to selection bit 8 + w. The entries go in
// threes, mask, base and translated base, so the order must match the block.
StructureTranslator* const kWindows[kWindowCount] = {
    &Translate_HPCWMASK_A,
    &Translate_HPCWIN_BASE_A0,
    &Translate_HPCTRANS_BASE_A0,
    &Translate_HPCWMASK_B,
    &Translate_HPCWIN_BASE_B0,
    &Translate_HPCTRANS_BASE_B0,
    &Translate_HPCWMASK_C,
    &Translate_HPCWIN_BASE_C0,
    &Translate_HPCTRANS_BASE_C0,
};

}  // namespace

// Defines one exported translator. The self-test length is handled before TranslateWindowRegister,
// which has no case for it, and the translator hands its own address and name to RunSelfTest. The
// macro's DECODER is looked up in namespace kestral.
#define HPC_WINDOW_TRANSLATOR(NAME, DECODER, TABLE, LETTER)                                                  \
    extern "C" int NAME(void* data, void* translatorMap, DWORD length, CEvtInfo& info, WORD instance, DWORD) \
    {                                                                                                        \
        CIDSResource resources(BrannockModule());                                                            \
        if (length == kSelfTestLength)                                                                       \
            return RunSelfTest(&NAME, #NAME, kWordWidth, translatorMap, info, instance);                     \
        return TranslateWindowRegister(&kestral::DECODER, TABLE, LETTER, data, length, info, instance);      \
    }

// The nine window translators: mask, base and translated base of windows A, B and C (tables 75-83).
HPC_WINDOW_TRANSLATOR(Translate_HPCWMASK_A, Translate_WMASK_A0_WIN_MASK, TABLE_HPCWMASK_A + 0, 'A')
HPC_WINDOW_TRANSLATOR(Translate_HPCWIN_BASE_A0, Translate_WIN_BASE_A0, TABLE_HPCWMASK_A + 1, 'A')
HPC_WINDOW_TRANSLATOR(Translate_HPCTRANS_BASE_A0, Translate_TRANS_BASE_A0, TABLE_HPCWMASK_A + 2, 'A')
HPC_WINDOW_TRANSLATOR(Translate_HPCWMASK_B, Translate_WMASK_A0_WIN_MASK, TABLE_HPCWMASK_A + 3, 'B')
HPC_WINDOW_TRANSLATOR(Translate_HPCWIN_BASE_B0, Translate_WIN_BASE_A0, TABLE_HPCWMASK_A + 4, 'B')
HPC_WINDOW_TRANSLATOR(Translate_HPCTRANS_BASE_B0, Translate_TRANS_BASE_A0, TABLE_HPCWMASK_A + 5, 'B')
HPC_WINDOW_TRANSLATOR(Translate_HPCWMASK_C, Translate_WMASK_A0_WIN_MASK, TABLE_HPCWMASK_A + 6, 'C')
HPC_WINDOW_TRANSLATOR(Translate_HPCWIN_BASE_C0, Translate_WIN_BASE_A0, TABLE_HPCWMASK_A + 7, 'C')
HPC_WINDOW_TRANSLATOR(Translate_HPCTRANS_BASE_C0, Translate_TRANS_BASE_A0, TABLE_HPCWMASK_A + 8, 'C')

#undef HPC_WINDOW_TRANSLATOR

extern "C" int Translate_HPC_STATUS(
    void* data, void* translatorMap, DWORD length, CEvtInfo& info, WORD instance, DWORD key, DWORD selection)
{
    // Created before the self-test branch, so it is in scope for that path as well as for all the
    // member calls below.
    CIDSResource resources(BrannockModule());
    if (length == kSelfTestLength) {
        // The window registers keep the values of the pattern pass.
        return RunSelfTest(&TranslateWholeBlock,
                           "Translate_HPC_STATUS",
                           kBlockSize,
                           translatorMap,
                           info,
                           instance,
                           {{kWindowsOffset, kWindowCount * kWordWidth}});
    }
    const bool pattern = IsPatternPass(length);
    // The whole block must be present even when only a few members are selected, which is why the
    // member calls below need no bounds test of their own.
    if (!pattern && (length < kBlockSize || data == nullptr))
        return 0;
    // The selection counts only for real data with a nonzero key. Then 0x00020001, for example,
    // takes register 0 and, by bit 17, the error vector; in the other cases all bits are set.
    const DWORD selected = key != 0 && !pattern ? selection : 0xFFFFFFFF;
    // One length serves every member, since each is a four-byte word.
    const DWORD memberLength = brannock::MemberLength(length, kWordWidth);
    // The member number must stay below 32, because shifting a 32-bit word by its full width is
    // undefined. The highest number used is 18 + 13 = 31.
    auto isSelected = [&](unsigned member) {
        return ((selected >> member) & 1) != 0;
    };
    // Bits 0 to 7 select the registers. As in the loops below, a failing member ends the block
    // with 0, and no later member is translated.
    for (unsigned k = 0; k < 8; ++k) {
        if (isSelected(k) && !brannock::TranslateHpcRegister(k,
                                                             brannock::Member(data, k * kWordWidth),
                                                             memberLength,
                                                             info,
                                                             instance,
                                                             MakeFieldId(TABLE_HPC_STATUS, k + 1)))
            return 0;
    }
    // Bits 8 to 16 select the windows: w = 4 is bit 12, offset 48 and the base of window B. These
    // calls go through the exported translators, which ignore the last argument, the key.
    for (unsigned w = 0; w < kWindowCount; ++w) {
        if (isSelected(8 + w) && !kWindows[w](brannock::Member(data, kWindowsOffset + w * kWordWidth),
                                              translatorMap,
                                              memberLength,
                                              info,
                                              instance,
                                              0))
            return 0;
    }
    // The error vector lies after the windows in the block, but it is index 8 for
    // TranslateHpcRegister and member 9 of the table, continuing the numbering of the first loop.
    if (isSelected(17) && !brannock::TranslateHpcRegister(8,
                                                          brannock::Member(data, kErrorVectorOffset),
                                                          memberLength,
                                                          info,
                                                          instance,
                                                          MakeFieldId(TABLE_HPC_STATUS, 9)))
        return 0;
    // Vector i has bit 18 + i and offset 72 + 4 * i, so the last one, 13, uses bit 31 and offset
    // 124. The vector number goes where the other decoders take the instance, and the block's
    // instance is passed last.
    for (WORD i = 0; i < kSelectableVectors; ++i) {
        if (isSelected(18 + i) &&
            !kestral::Translate_DEVVEC0_SL0_INTA(brannock::Member(data, kDeviceVectorsOffset + i * kWordWidth),
                                                 memberLength,
                                                 info,
                                                 i,
                                                 kDeviceVectorId,
                                                 1,
                                                 instance))
            return 0;
    }
    // Unselected members have no effect on the result, which is formed from the length of the
    // whole block.
    return brannock::StructureResult(length, kBlockSize);
}
