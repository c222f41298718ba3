// The register descriptions of the ZV6 decoders, one per register, for the decoders and the string table.
#pragma once

#include "rules/zv6/decoders/Engine.h"

namespace zv6 {

// The extern matters: a namespace-scope constant is otherwise local to its source file. A file
// that defines one of these must include this header first, so that its constexpr definition takes
// external linkage from here; without it, other files would fail to link.
extern const Register kQkber;
extern const Register kQkesr0;
extern const Register kQkesr1;
extern const Register kQkesr2;
extern const Register kQkesr3;
extern const Register kTccerr;
extern const Register kTdierr;
extern const Register kQkepVmg;
extern const Register kQkepwerr0;
extern const Register kQkepwerr1;
extern const Register kQkepwerr2;
extern const Register kQkepwerr3;
extern const Register kQkintrmask0;
extern const Register kQkintrmask1;
extern const Register kQkintrsum0;
extern const Register kQkintrsum1;
extern const Register kQkmodconfig0;
extern const Register kQkmodconfig1;
extern const Register kCAddr;
extern const Register kCStat;
extern const Register kCSts;
extern const Register kDcStat;
extern const Register kDc0Syndrome;
extern const Register kDc1Syndrome;
// This and the next three describe the instruction-box registers. A constexpr definition is
// initialised at compile time, so reading it does not depend on the start-up order of source
// files.
extern const Register kICtl;
extern const Register kIStat;
extern const Register kExcAddr;
extern const Register kPalBase;
extern const Register kISum;
extern const Register kIerCm;
extern const Register kPctx;
extern const Register kMmStat;
extern const Register kDlistDisableMask;
extern const Register kMiscr;
extern const Register kWhami;
// From here to kDofCount, the descriptions behind the shared frame-header translators.
extern const Register kCpuAreaOffset;
extern const Register kSysAreaOffset;
extern const Register kMchkReason;
extern const Register kMchkFrameRev;
extern const Register kDofCount;
extern const Register kQksbBaseAddr;
extern const Register kQkepWriteError0;
extern const Register kQkepWriteError1;
extern const Register kQkepWriteError2;
extern const Register kQkepWriteError3;
extern const Register kDlistSize;
extern const Register kDlistId;

}  // namespace zv6
