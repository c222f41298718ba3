// Translate_OS_ERRORLOG_HEADER: the header's fields and TLV texts, the hardware type, the dispatch.
#include "port/translation/TransHelpers.h"
#include "rules/header/Corriden.h"
#include "rules/header/CorridenStrings.h"
#include "rules/header/EntryDispatch.h"
#include "rules/header/HeaderLeaves.h"
#include "rules/header/HeaderNames.h"
#include "rules/header/OsErrorlogLayout.h"
#include "rules/header/OsErrorlogTlv.h"
#include "rules/header/TlvTranslate.h"
#include "rules/toolkit/kit/RuleKit.h"
#include "util/Bytes.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace {

// What the dispatch needs of a header whose fields were translated.
struct HeaderFrame {
    // Both forms fill it by position: major class, minor class, hardware type, subtype. The major
    // class is in the decimal coding by then.
    EntryDispatchKey key;
    DWORD headerLength;  // the frame's offset from the start of the header
};

// A 32-bit leaf over the 16-bit software type of the extended form.
int TranslateWidenedOperatingSystem(bytes::Span header, CEvtInfo& info, WORD instance)
{
    const DWORD type = bytes::Le16(header, oshdr::kExtSoftwareType).value_or(0);
    // The leaf reads four little-endian bytes. Pointing it at the header itself would pull bytes
    // 18 and 19 into the value; zeroes keep it to 16 bits, so 0x0102 goes in as 02 01 00 00.
    const BYTE widened[4] = {static_cast<BYTE>(type), static_cast<BYTE>(type >> 8), 0, 0};
    return TranslateOperatingSystem(widened, sizeof widened, info, instance);
}

// The system-type TLV rebuilt around its quoted text: tag word, count, the text and a NUL.
int TranslateQuotedSystemType(const CString& quoted, CEvtInfo& info, WORD instance)
{
    // The TLV's count word has 16 bits, so longer text is cut at 65535 characters before the
    // buffer is sized.
    const DWORD count = std::min<DWORD>(static_cast<DWORD>(quoted.GetLength()), 0xFFFF);
    std::vector<BYTE> tlv(kTlvHeaderLength + count + 1, 0);
    // The tag sits in bits 15-5, so tag 3 becomes 0x60 and is stored as the bytes 60 00.
    const WORD tagWord = static_cast<WORD>(TLV_TAG_DSR << 5);
    tlv[0] = static_cast<BYTE>(tagWord);
    tlv[1] = static_cast<BYTE>(tagWord >> 8);
    tlv[2] = static_cast<BYTE>(count);
    tlv[3] = static_cast<BYTE>(count >> 8);
    std::copy_n(static_cast<LPCTSTR>(quoted), count, tlv.begin() + kTlvHeaderLength);
    // The nominal 16 satisfies the exact-length check, while the buffer's real size limits the
    // reading. A four-character quoted text makes a buffer of 4 + 4 + 1 = 9 bytes, and a text
    // longer than 12 characters is still read whole.
    return TranslateTlv(
        TlvField::SystemType, tlv.data(), kTlvNominalLength, static_cast<DWORD>(tlv.size()), info, instance);
}

// A TLV of the data; its text is read within its own length.
int TranslateDataTlv(TlvField field, const OsErrorlogTlv& tlv, CEvtInfo& info, WORD instance)
{
    // A TLV without data has extent 4 and still succeeds, adding an empty text.
    return TranslateTlv(field, tlv.start, kTlvNominalLength, tlv.extent, info, instance);
}

// Needs at least kMinHeaderLength bytes, because the leaves get bare pointers at fixed offsets. A
// leaf that fails ends the form at once, and nothing here takes back the lines already added.
std::optional<HeaderFrame> TranslateExtended(const BYTE* header, DWORD length, CEvtInfo& info, WORD instance)
{
    using namespace oshdr;
    const bytes::Span fields(header, length);
    if (!TranslateWidenedOperatingSystem(fields, info, instance))
        return std::nullopt;
    if (!TranslateLogCpuNumber(header + kExtLogCpu, 4, info, instance))
        return std::nullopt;
    // This form gives the OS version as text, yet it goes under the field id of the build number
    // that the older form fills from a word. An absent text is skipped, not a failure.
    if (std::optional<CString> version = ReadOsErrorlogTlvText(header, length, TLV_TAG_OS_VERSION_TEXT)) {
        if (!AddILV(info,
                    IDS_OS_VERSION,
                    MakeFieldId(TABLE_OS_ERRORLOG_HEADER, HDR_OS_BUILD_NUMBER),
                    instance,
                    *version,
                    CString(),
                    CField::TEXT)) {
            return std::nullopt;
        }
    }
    // Read ahead of both class leaves because the minor class is translated in the light of the
    // major one.
    const WORD major = bytes::Le16(fields, kExtMajor).value_or(0);
    if (!TranslateMajorClass(header + kExtMajor, 2, info, instance))
        return std::nullopt;
    if (!TranslateMinorClass(header + kExtMinor, 2, info, instance, major))
        return std::nullopt;
    if (!TranslateNumCpus(header + kExtNumCpus, 4, info, instance))
        return std::nullopt;
    if (!TranslateDsrNumber(header + kExtDsr, 4, info, instance))
        return std::nullopt;

    // Only the system type takes the detour through a rebuilt TLV, because its text is wanted in
    // quotes; the three below are emitted straight from the data.
    if (std::optional<CString> systemType = ReadOsErrorlogTlvText(header, length, TLV_TAG_DSR)) {
        if (!TranslateQuotedSystemType(*systemType, info, instance))
            return std::nullopt;
    }
    // This order decides the order of the output, not the order of the TLVs in the data: each
    // lookup walks the list from its start again.
    const std::pair<WORD, TlvField> listed[] = {
        {TLV_TAG_OS_VERSION, TlvField::OsVersion},
        {TLV_TAG_DDR, TlvField::DeviceType},
        {TLV_TAG_SERIAL_NUMBER, TlvField::SerialNumber},
    };
    for (const auto& [tag, field] : listed) {
        if (std::optional<OsErrorlogTlv> tlv = FindOsErrorlogTlv(header, length, tag)) {
            if (!TranslateDataTlv(field, *tlv, info, instance))
                return std::nullopt;
        }
    }
    // The major class needs no mapping here, and the hardware type keeps all its 64 bits in the
    // key.
    return HeaderFrame{{major,
                        bytes::Le16(fields, kExtMinor).value_or(0),
                        bytes::Le64(fields, kExtHwType).value_or(0),
                        bytes::Le16(fields, kExtSubtype).value_or(0)},
                       bytes::Le32(fields, kExtHeaderLength).value_or(0)};
}

// The older form's three TLVs lie back to back; one that does not lie whole within the data fails.
bool TranslateOlderTlvs(const BYTE* header, DWORD length, CEvtInfo& info, WORD instance)
{
    // Each TLV is found only from the extent of the one before it, with no rounding up: extents of
    // 12 and 10 put the three at 88, 100 and 110.
    DWORD offset = oshdr::kOldTlvs;
    for (TlvField field : {TlvField::SystemType, TlvField::OsVersion, TlvField::SerialNumber}) {
        std::optional<OsErrorlogTlv> tlv = OsErrorlogTlvAt(header, length, offset);
        if (!tlv || !TranslateDataTlv(field, *tlv, info, instance))
            return false;
        offset += tlv->extent;  // within length, so no wrap
    }
    return true;
}

std::optional<HeaderFrame> TranslateOlder(const BYTE* header, DWORD length, CEvtInfo& info, WORD instance)
{
    using namespace oshdr;
    const bytes::Span fields(header, length);
    // Mapped first so that the major-class leaf, the minor-class leaf and the dispatch key agree.
    // A raw 0x104 becomes 104 and reaches the leaf as the bytes 68 00.
    const WORD major = MapOlderMajorClass(bytes::Le16(fields, kOldMajor).value_or(0));
    const BYTE majorBytes[2] = {static_cast<BYTE>(major), static_cast<BYTE>(major >> 8)};
    // The || chain fixes the order of the output and stops at the first failure. The TLVs come
    // last, so a broken one still fails the whole header after the fixed fields were added, and
    // the entry is not dispatched.
    if (!TranslateOperatingSystem(header + kOldSoftwareType, 4, info, instance) ||
        !TranslateLogCpuNumber(header + kOldLogCpu, 4, info, instance) ||
        !TranslateOsBuildNumber(header + kOldBuild, 4, info, instance) ||
        !TranslateMajorClass(majorBytes, sizeof majorBytes, info, instance) ||
        !TranslateMinorClass(header + kOldMinor, 2, info, instance, major) ||
        !TranslateNumCpus(header + kOldNumCpus, 4, info, instance) ||
        !TranslateDsrNumber(header + kOldDsr, 4, info, instance) ||
        !TranslateOlderTlvs(header, length, info, instance)) {
        return std::nullopt;
    }
    // The header length is the first word, the same one the entry point compares with
    // kExtendedMarker, so a header of this form cannot have 0xFFFFFFFE as its length.
    return HeaderFrame{{major,
                        bytes::Le16(fields, kOldMinor).value_or(0),
                        bytes::Le32(fields, kOldHwType).value_or(0),
                        bytes::Le32(fields, kOldSubtype).value_or(0)},
                       bytes::Le32(fields, kOldHeaderLength).value_or(0)};
}

// The pattern pass reads nothing of the data: the leaves of the older form feed themselves patterns, then
// the first test row is announced. Its classes are in the older coding (0x100, minor 1) and are not
// mapped, so no translator owns them and nothing is called.
int TranslatePattern(DWORD length, CEvtInfo& info, WORD instance)
{
    // The negative length is handed on unchanged, since it is what tells each leaf to ignore the
    // null pointer.
    if (!TranslateOperatingSystem(nullptr, length, info, instance) ||
        !TranslateLogCpuNumber(nullptr, length, info, instance) ||
        !TranslateOsBuildNumber(nullptr, length, info, instance) ||
        !TranslateMajorClass(nullptr, length, info, instance) ||
        !TranslateMinorClass(nullptr, length, info, instance, 0) ||
        !TranslateNumCpus(nullptr, length, info, instance) || !TranslateDsrNumber(nullptr, length, info, instance)) {
        return 0;
    }
    for (TlvField field : {TlvField::SystemType, TlvField::OsVersion, TlvField::SerialNumber}) {
        if (!TranslateTlv(field, nullptr, length, 0, info, instance))
            return 0;
    }
    CString announcement;
    announcement.Format(IDS_TESTING_CLASSES, 0x100u, 1u);
    return AddFreeText(info, announcement, instance) ? 1 : 0;
}

}  // namespace

// Returns 1 only when the header translates, a translator owns the entry and that translator
// succeeds. The lines of the header may be in info even when the result is 0.
extern "C" RULE_API int Translate_OS_ERRORLOG_HEADER(
    void* data, void* translatorMap, DWORD length, CEvtInfo& info, WORD instance, DWORD)
{
    // Declared first so that it lasts for the whole call, the self-test and the dispatch included.
    CIDSResource resources(CorridenModule());
    if (length == kSelfTestLength) {
        return RunSelfTest(&Translate_OS_ERRORLOG_HEADER,
                           "Translate_OS_ERRORLOG_HEADER",
                           oshdr::kMinHeaderLength,
                           translatorMap,
                           info,
                           instance);
    }
    if (IsPatternPass(length))
        return TranslatePattern(length, info, instance);
    // The length is unsigned here: -2 would count as 0xFFFFFFFE and pass as a huge size, so the
    // self-test and the pattern pass have to be dealt with before this check.
    if (length < oshdr::kMinHeaderLength || data == nullptr)
        return 0;

    const BYTE* header = static_cast<const BYTE*>(data);
    const std::optional<HeaderFrame> frame = bytes::Le32({header, length}, 0) == oshdr::kExtendedMarker
                                                 ? TranslateExtended(header, length, info, instance)
                                                 : TranslateOlder(header, length, info, instance);
    if (!frame)
        return 0;
    // Only the low 32 bits are published, while the key keeps the full value for the choice below.
    // It is set before the dispatch, and stays set when no translator is found.
    SetHWType(static_cast<DWORD>(frame->key.hwType));
    // The header length comes from the data: a frame that would start past the end is not dispatched.
    if (frame->headerLength > length)
        return 0;
    const char* name = ChooseEntryTranslator(frame->key);
    if (name == nullptr)
        return 0;
    TRANSLATE_FUNC entry = GetAddressFromMap(static_cast<CTranslatorMap*>(translatorMap), name);
    // The check above keeps the subtraction from wrapping: with 1000 bytes and a header length of
    // 200, the entry gets 800 bytes from offset 200. A header length equal to the data length
    // passes too and gives the entry 0 bytes.
    return entry(static_cast<BYTE*>(data) + frame->headerLength, nullptr, length - frame->headerLength, info, 0, 0) ? 1
                                                                                                                    : 0;
}
