// What every ZV6 entry does first: mark the event for analysis.
#pragma once

#include "port/translation/EvtInfo.h"

namespace pellmont {

// The analysis class "clsENT_Errlog" and the match key "ZQP_SYS12_ZV6"; both stay when a later part fails.
void MarkForAnalysis(CEvtInfo& info);

// The software flags of an entry: the quadword at offset 16 of its leading software error flags.
constexpr unsigned kSnapshotFlag = 32;
constexpr unsigned kPciaSubpacketFlag = 51;
constexpr unsigned kEisaComponentFlag = 52;
constexpr unsigned kPciBusSnapshotFlag = 53;

}  // namespace pellmont
