// What Brannock's error entries share: the analysis mark, the generic software flags, and the optional
// PCI bus snapshot and EISA system component that follow the fixed part of the PCI-adapter and
// uncorrectable error entries.
#pragma once

#include "port/translation/EvtInfo.h"
#include "port/win32/WinTypes.h"
#include "util/Bytes.h"

namespace brannock {

// Generic flag bits: bit n of the 32-bit word at offset 20 of the software error flags.
inline constexpr unsigned kChannelFlag = 15;
inline constexpr unsigned kEisaFlag = 20;
inline constexpr unsigned kPciBusFlag = 21;

// Sets the analysis class "clsENT_Errlog" and the match key "ZQP_SYS12_ZV5".
void MarkForAnalysis(CEvtInfo& info);

// Whether generic flag bit of the entry at data is set (the entry holds at least its software flags).
bool GenericFlag(const void* data, unsigned bit);
void SetGenericFlag(void* data, unsigned bit);

// From offset on: the PCI bus snapshot when flag 21 is set (its size word S, then S bytes, then gap bytes
// that are not read), then the EISA system component when flag 20 is set (44 bytes), each with instance 0.
// In a pattern pass each runs its own self-test and no size is read. TRUE when each announced part
// translated and, outside the pattern pass, the parts fill the record exactly; a part the record has no
// room for gives FALSE unread.
int TranslateOptionalParts(
    bytes::Span record, DWORD offset, DWORD gap, bool pattern, void* translatorMap, CEvtInfo& info);

}  // namespace brannock
