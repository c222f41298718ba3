// The register fields of the EISA resource's blocks: the EISA system component's count and one-byte
// registers, and the PCI-EISA bridge's registers, each held in a 4-byte field. Field translators of the
// usual form, loading their texts from Quenby's table (the block translators have made it current).
#pragma once

#include "port/translation/EvtInfo.h"
#include "port/win32/WinTypes.h"
#include "rules/toolkit/Toolkit.h"

namespace quenby {

// The ESC register block: the register count, then registers 2 to 13 and 18 to 27 of its table (the
// four PIRQ route registers between them are the shared Kestral decoders).
extern FieldTranslator* const Translate_EISAREG_CNT;
extern FieldTranslator* const Translate_CDD_EISA_ESC_RID;
extern FieldTranslator* const Translate_CDD_EISA_MS;
extern FieldTranslator* const Translate_CDD_EISA_ESC_BIOSCSA;
extern FieldTranslator* const Translate_CDD_EISA_ESC_BIOSCSB;
extern FieldTranslator* const Translate_CDD_EISA_ESC_CLKDIV;
extern FieldTranslator* const Translate_CDD_EISA_ESC_PCSA;
extern FieldTranslator* const Translate_CDD_EISA_ESC_PCSB;
extern FieldTranslator* const kEisaIdDecoders[4];
extern FieldTranslator* const Translate_CDD_EISA_ESC_SGRBA;
// Low address, high address and mask of general-purpose chip selects 0, 1 and 2.
extern FieldTranslator* const kChipSelectDecoders[9];
extern FieldTranslator* const Translate_CDD_EISA_ESC_GPXBC;

// The PCEB blocks: vendor and device id bytes, then the thirteen registers of block 3.
extern FieldTranslator* const Translate_CDD_PCI_PCEB_VIDL;
extern FieldTranslator* const Translate_CDD_PCI_PCEB_VIDH;
extern FieldTranslator* const Translate_CDD_PCI_PCEB_DIDL;
extern FieldTranslator* const Translate_CDD_PCI_PCEB_DIDH;
extern FieldTranslator* const Translate_CDD_PCI_PCEB_PCICMDL;
extern FieldTranslator* const Translate_CDD_PCI_PCEB_PCICMDH;
extern FieldTranslator* const Translate_CDD_PCI_PCEB_RID;
extern FieldTranslator* const Translate_CDD_PCI_PCEB_MTL;
extern FieldTranslator* const Translate_CDD_PCI_PCEB_PCICON;
extern FieldTranslator* const Translate_CDD_PCI_PCEB_ARBCON;
extern FieldTranslator* const Translate_CDD_PCI_PCEB_ARBPRI;
extern FieldTranslator* const Translate_CDD_PCI_PCEB_PDCON;
extern FieldTranslator* const Translate_CDD_PCI_PCEB_EPMRA;
// Memory region 1's address bytes <7:0> to <31:24>.
extern FieldTranslator* const kMemoryRegionDecoders[4];

}  // namespace quenby
