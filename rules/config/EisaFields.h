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
FieldTranslator Translate_EISAREG_CNT;
FieldTranslator Translate_CDD_EISA_ESC_RID;
FieldTranslator Translate_CDD_EISA_MS;
FieldTranslator Translate_CDD_EISA_ESC_BIOSCSA;
FieldTranslator Translate_CDD_EISA_ESC_BIOSCSB;
FieldTranslator Translate_CDD_EISA_ESC_CLKDIV;
FieldTranslator Translate_CDD_EISA_ESC_PCSA;
FieldTranslator Translate_CDD_EISA_ESC_PCSB;
extern FieldTranslator* const kEisaIdDecoders[4];
FieldTranslator Translate_CDD_EISA_ESC_SGRBA;
// Low address, high address and mask of general-purpose chip selects 0, 1 and 2.
extern FieldTranslator* const kChipSelectDecoders[9];
FieldTranslator Translate_CDD_EISA_ESC_GPXBC;

// The PCEB blocks: vendor and device id bytes, then the thirteen registers of block 3.
FieldTranslator Translate_CDD_PCI_PCEB_VIDL;
FieldTranslator Translate_CDD_PCI_PCEB_VIDH;
FieldTranslator Translate_CDD_PCI_PCEB_DIDL;
FieldTranslator Translate_CDD_PCI_PCEB_DIDH;
FieldTranslator Translate_CDD_PCI_PCEB_PCICMDL;
FieldTranslator Translate_CDD_PCI_PCEB_PCICMDH;
FieldTranslator Translate_CDD_PCI_PCEB_RID;
FieldTranslator Translate_CDD_PCI_PCEB_MTL;
FieldTranslator Translate_CDD_PCI_PCEB_PCICON;
FieldTranslator Translate_CDD_PCI_PCEB_ARBCON;
FieldTranslator Translate_CDD_PCI_PCEB_ARBPRI;
FieldTranslator Translate_CDD_PCI_PCEB_PDCON;
FieldTranslator Translate_CDD_PCI_PCEB_EPMRA;
// Memory region 1's address bytes <7:0> to <31:24>.
extern FieldTranslator* const kMemoryRegionDecoders[4];

}  // namespace quenby
