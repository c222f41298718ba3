// The register descriptions of Tessaly's own decoders, one per register, for the decoders and for the
// string table.
#pragma once

#include "rules/zv6/decoders/Engine.h"

namespace halt {

// Frame header.
extern const zv6::Register kFrameByteCount;
extern const zv6::Register kFrameClass;
extern const zv6::Register kFrameType;
extern const zv6::Register kFrameRevision;

// The halt frames' own value fields.
extern const zv6::Register kHaltCode;
extern const zv6::Register kWatch;
extern const zv6::Register kPciErrors[3];

// QK6 variants and the QKESR block registers (QKESR0 to QKESR3 each).
extern const zv6::Register kQkesr0;
extern const zv6::Register kQkesr1;
extern const zv6::Register kQkesr2;
extern const zv6::Register kQkesr3;
extern const zv6::Register kTccerr;
extern const zv6::Register kQkmodconfig0;
extern const zv6::Register kQkmodconfig1;
extern const zv6::Register kQkesrUndecoded[4];
extern const zv6::Register kQkesrDataSource[4];

// System-bus node and CPU-module registers.
extern const zv6::Register kQkdev;
extern const zv6::Register kQkber;
extern const zv6::Register kQkcnr;
extern const zv6::Register kQkvid;
extern const zv6::Register kQkesr;
extern const zv6::Register kQkepaerr;
extern const zv6::Register kModconfig;

// ZV5 processor and external-interface registers.
extern const zv6::Register kExcAddr;
extern const zv6::Register kPalBase;
extern const zv6::Register kBcTag;
extern const zv6::Register kEiStat;
extern const zv6::Register kEiStatInvalid;
extern const zv6::Register kFillSyndromeInvalid;

// Memory and I/O-port subpacket registers.
extern const zv6::Register kQkmcr;
extern const zv6::Register kIccnse;
extern const zv6::Register kIdpnse0;
extern const zv6::Register kIdpnse1;
extern const zv6::Register kIdpnse2;
extern const zv6::Register kIdpnse3;
extern const zv6::Register kQkfadr0;
extern const zv6::Register kQkfadr1;
extern const zv6::Register kQkvidCopy;

// ZV6 variants.
extern const zv6::Register kCStat;
extern const zv6::Register kPctx;
extern const zv6::Register kWhami;
extern const zv6::Register kMiscr;
extern const zv6::Register kIctl;

}  // namespace halt
