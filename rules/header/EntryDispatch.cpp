#include "rules/header/EntryDispatch.h"

namespace {

constexpr ULONGLONG kHwTamsel = 22;
constexpr ULONGLONG kHwMorv = 27;

// The Kestral subtypes whose frames are of the ZV5 generation.
bool IsZv5Subtype(DWORD subtype)
{
    return subtype == 2 || subtype == 4 || subtype == 5 || subtype == 7;
}

const char* ChooseUncorrectable(const EntryDispatchKey& key)
{
    if (key.hwType == kHwTamsel)
        return "Translate_UNCORRECTABLE_CPU_ERROR_ENTRY";
    if (IsZv5Subtype(key.subtype))
        return "Translate_UNCORRECTABLE_ERROR_ENTRY";
    if (key.hwType == kHwMorv)
        return "Translate_ZQP_ZV5_MORV_UNCORR_LOG_FRAME";
    return "Translate_SYS12_UNCORRECTABLE_LOG_FRAME";
}

const char* ChooseCorrectable(const EntryDispatchKey& key)
{
    if (key.hwType == kHwTamsel)
        return "Translate_CORRECTABLE_CPU_IOD_ERROR_ENTRY";
    if (IsZv5Subtype(key.subtype))
        return "Translate_CORRECTABLE_ERROR_ENTRY";
    if (key.hwType == kHwMorv)
        return "Translate_ZQP_ZV5_MORV_CORR_LOG_FRAME";
    return "Translate_SYS12_CORRECTABLE_LOG_FRAME";
}

const char* ChooseProcessor(const EntryDispatchKey& key)
{
    switch (key.minor) {
    case 1:
    case 2:
        return ChooseUncorrectable(key);
    case 3:
    case 4:
        return ChooseCorrectable(key);
    default:
        return nullptr;
    }
}

const char* ChooseIo(const EntryDispatchKey& key)
{
    switch (key.minor) {
    case 9:
        return "Translate_QKIOP_ERROR_ENTRY";
    case 10:
    case 16:
        return IsZv5Subtype(key.subtype) ? "Translate_PCIA_ERROR_ENTRY" : "Translate_PCIA_ERROR_ENTRY_QK6";
    default:
        return nullptr;
    }
}

const char* ChooseConfiguration(const EntryDispatchKey& key)
{
    if (key.minor != 3)
        return nullptr;
    return key.hwType == kHwTamsel ? "Translate_FRU_TABLE_22" : "Translate_FRU_TABLE";
}

const char* ChooseDoubleErrorHalt(const EntryDispatchKey& key)
{
    if (key.minor != 0)
        return nullptr;
    if (key.hwType == kHwTamsel)
        return "TZTranslateDoubleErrorHalt";
    return IsZv5Subtype(key.subtype) ? "Translate_DEHALT_ENTRY" : "Translate_DEHALT_QK6_ENTRY";
}

const char* ChooseTamselCorrectable(const EntryDispatchKey& key)
{
    if (key.hwType != kHwTamsel)
        return nullptr;
    if (key.minor == 7 || key.minor == 10 || key.minor == 11)
        return "Translate_CORRECTABLE_CPU_IOD_ERROR_ENTRY";
    return nullptr;
}

}  // namespace

const char* ChooseEntryTranslator(const EntryDispatchKey& key)
{
    switch (key.major) {
    case 100:
        return ChooseProcessor(key);
    case 104:
        return "Translate_VELT_PCI_BUS_FRAME";
    case 105:
        return ChooseIo(key);
    case 110:
        return ChooseConfiguration(key);
    case 113:
        return ChooseDoubleErrorHalt(key);
    case 115:
        return ChooseTamselCorrectable(key);
    default:
        return nullptr;
    }
}
