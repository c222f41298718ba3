// The register descriptions of Tessaly's own decoders, one per register, for the decoders and for the
// string table.
#pragma once

#include "rules/zv6/decoders/Engine.h"

namespace halt {

extern const zv6::Register kFrameByteCount;
extern const zv6::Register kFrameClass;
extern const zv6::Register kFrameType;
extern const zv6::Register kFrameRevision;

}  // namespace halt
