// The ten Brannock translators Pellmont calls. Brannock is linked and its translators are called
// directly, never looked up by name (Corriden hands the entries a null translator map); the calls go
// through one table so that tests can put recording fakes in its place.
#pragma once

#include "port/translation/EvtInfo.h"
#include "port/win32/WinTypes.h"
#include "rules/toolkit/Toolkit.h"

namespace pellmont {

// Brannock's PCI-adapter subpacket: the mode in the key's place, then the header flag and group kind.
using PciaSubpacketTranslator = int(void* data,
                                    void* translatorMap,
                                    DWORD length,
                                    CEvtInfo& info,
                                    WORD instance,
                                    DWORD mode,
                                    DWORD headerFlag,
                                    DWORD groupKind);

struct BrannockCalls {
    StructureTranslator* commonQkepHeader;
    FieldTranslator* softwareFlags;
    FieldTranslator* deviceType;
    FieldTranslator* configuration;
    FieldTranslator* virtualIds;
    StructureTranslator* memorySubpacket;
    StructureTranslator* ioPortSubpacket;
    StructureTranslator* pciBusSnapshot;
    StructureTranslator* eisaSubpacket;
    PciaSubpacketTranslator* pciaSubpacket;
};

// Brannock's own translators.
extern const BrannockCalls kBrannockCalls;

// The table in use: kBrannockCalls unless a test has put its own in place (not thread-safe: tests only).
BrannockCalls& Brannock();

// The table's calls in the translator forms, for the layouts that name them.
FieldTranslator CallSoftwareFlags;
FieldTranslator CallDeviceType;
FieldTranslator CallConfiguration;
FieldTranslator CallVirtualIds;
StructureTranslator CallCommonQkepHeader;
StructureTranslator CallMemorySubpacket;
StructureTranslator CallIoPortSubpacket;

}  // namespace pellmont
