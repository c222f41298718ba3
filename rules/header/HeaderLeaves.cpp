#include "rules/header/HeaderLeaves.h"

#include "rules/header/CorridenStrings.h"
#include "rules/header/HeaderNames.h"
#include "rules/toolkit/kit/RuleKit.h"
#include "util/Bytes.h"

#include <initializer_list>

namespace {

constexpr DWORD kDwordWidth = 4;
constexpr DWORD kWordWidth = 2;

struct MinorClassText {
    WORD major;
    WORD minor;
    UINT text;
};

// Keyed by the major class as the header hands it (the extended form's raw value).
constexpr MinorClassText kMinorClassTexts[] = {
    {256, 1, IDS_MACHINE_CHECK_660},
    {256, 2, IDS_MACHINE_CHECK_670},
    {256, 3, IDS_SYSTEM_CORRECTABLE_620},
    {256, 4, IDS_PROCESSOR_CORRECTABLE_630},
    {257, 1, IDS_EXTENDED_CRD},
    {261, 7, IDS_VORN},
    {261, 8, IDS_TOVA},
    {261, 9, IDS_QKIOP},
    {261, 16, IDS_PCIA},
    {272, 2, IDS_POWER_SYSTEM},
    {272, 3, IDS_CONFIGURATION},
};

UINT OperatingSystemText(DWORD type)
{
    switch (type) {
    case 1:
        return IDS_OS_OPEN_NRV;
    case 2:
        return IDS_OS_ORSIVAL_UNIX;
    case 3:
        return IDS_OS_WINDOWS_NT;
    default:
        return 0;
    }
}

UINT MinorClassTextOf(WORD major, WORD minor)
{
    for (const MinorClassText& row : kMinorClassTexts) {
        if (row.major == major && row.minor == minor)
            return row.text;
    }
    return 0;
}

using TextOf = UINT (*)(DWORD value);

// One decimal 32-bit field, then its decoded text line when it has one.
int AddDword(CEvtInfo& info, WORD instance, UINT label, DWORD entry, DWORD value, TextOf textOf)
{
    if (!AddILV(
            info, label, MakeFieldId(TABLE_OS_ERRORLOG_HEADER, entry), instance, value, CString(), CField::DECIMAL)) {
        return 0;
    }
    const UINT text = textOf != nullptr ? textOf(value) : 0;
    return text == 0 || AddFreeText(info, LoadText(text), instance);
}

int TranslateDword(
    const BYTE* field, DWORD length, CEvtInfo& info, WORD instance, UINT label, DWORD entry, TextOf textOf = nullptr)
{
    if (IsPatternPass(length)) {
        for (DWORD value : {0xFFFFFFFFu, 0u}) {
            if (!AddDword(info, instance, label, entry, value, textOf))
                return 0;
        }
        return 1;
    }
    if (length < kDwordWidth)
        return 0;
    return AddDword(info, instance, label, entry, bytes::Le32({field, length}, 0).value_or(0), textOf) &&
           length == kDwordWidth;
}

// A class: "%d" below 10, else "%d (0x%x hex)"; a minor class also its text by major and minor.
int AddClass(CEvtInfo& info, WORD instance, UINT label, DWORD entry, WORD value, UINT text)
{
    CString shown;
    if (value < 10) {
        shown.Format("%d", static_cast<int>(value));
    } else {
        shown.Format("%d (0x%x hex)", static_cast<int>(value), static_cast<unsigned>(value));
    }
    if (!AddILV(info, label, MakeFieldId(TABLE_OS_ERRORLOG_HEADER, entry), instance, value, shown, CField::TEXT)) {
        return 0;
    }
    return text == 0 || AddFreeText(info, LoadText(text), instance);
}

int TranslateClass(
    const BYTE* field, DWORD length, CEvtInfo& info, WORD instance, UINT label, DWORD entry, const WORD* majorClass)
{
    auto textOf = [majorClass](WORD value) -> UINT {
        return majorClass != nullptr ? MinorClassTextOf(*majorClass, value) : 0;
    };
    if (IsPatternPass(length)) {
        for (WORD value : {WORD{0xFFFF}, WORD{0}}) {
            if (!AddClass(info, instance, label, entry, value, textOf(value)))
                return 0;
        }
        return 1;
    }
    if (length < kWordWidth)
        return 0;
    const WORD value = bytes::Le16({field, length}, 0).value_or(0);
    return AddClass(info, instance, label, entry, value, textOf(value)) && length == kWordWidth;
}

}  // namespace

int TranslateOperatingSystem(const BYTE* field, DWORD length, CEvtInfo& info, WORD instance)
{
    if (IsPatternPass(length)) {
        if (!TranslateDword(
                field, length, info, instance, IDS_OPERATING_SYSTEM, HDR_SOFTWARE_SYSTYPE, OperatingSystemText)) {
            return 0;
        }
        for (DWORD code : {1u, 2u, 3u}) {
            const DWORD value = static_cast<DWORD>(bitunslam(0xFFFFFFFFu, code));
            if (!AddDword(info, instance, IDS_OPERATING_SYSTEM, HDR_SOFTWARE_SYSTYPE, value, OperatingSystemText)) {
                return 0;
            }
        }
        return 1;
    }
    return TranslateDword(
        field, length, info, instance, IDS_OPERATING_SYSTEM, HDR_SOFTWARE_SYSTYPE, OperatingSystemText);
}

int TranslateLogCpuNumber(const BYTE* field, DWORD length, CEvtInfo& info, WORD instance)
{
    return TranslateDword(field, length, info, instance, IDS_LOGGING_CPU_NUMBER, HDR_LOG_CPU_NUMBER);
}

int TranslateOsBuildNumber(const BYTE* field, DWORD length, CEvtInfo& info, WORD instance)
{
    return TranslateDword(field, length, info, instance, IDS_OS_VERSION, HDR_OS_BUILD_NUMBER);
}

int TranslateNumCpus(const BYTE* field, DWORD length, CEvtInfo& info, WORD instance)
{
    return TranslateDword(field, length, info, instance, IDS_CPUS_IN_SYSTEM, HDR_NUM_CPUS);
}

int TranslateDsrNumber(const BYTE* field, DWORD length, CEvtInfo& info, WORD instance)
{
    return TranslateDword(field, length, info, instance, IDS_DSR_NUMBER, HDR_DSR_NUMBER);
}

int TranslateMajorClass(const BYTE* field, DWORD length, CEvtInfo& info, WORD instance)
{
    return TranslateClass(field, length, info, instance, IDS_MAJOR_CLASS, HDR_MAJOR_CLASS, nullptr);
}

int TranslateMinorClass(const BYTE* field, DWORD length, CEvtInfo& info, WORD instance, WORD majorClass)
{
    return TranslateClass(field, length, info, instance, IDS_MINOR_CLASS, HDR_MINOR_CLASS, &majorClass);
}
