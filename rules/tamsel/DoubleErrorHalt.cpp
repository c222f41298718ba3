// The double-error-halt sequence: frames laid end to end, each announced by its 8-byte header; a halt
// frame shows its reason and the local time of the error, and its body is an uncorrectable CPU entry.
#include "rules/tamsel/Dunmarrow.h"
#include "rules/tamsel/DunmarrowModule.h"
#include "rules/tamsel/DunmarrowStrings.h"
#include "rules/toolkit/kit/RuleKit.h"
#include "util/Bytes.h"

#include <algorithm>
#include <cstdint>

namespace {

constexpr DWORD kFrameHeaderSize = 8;
constexpr DWORD kHaltBodyOffset = 24;
constexpr WORD kHaltClass = 5;
constexpr WORD kHaltType = 18;
constexpr WORD kHaltRevision = 1;

constexpr const char* kMonths[12] = {
    "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

int AddHeading(CEvtInfo& info, UINT label, const CString& value = CString())
{
    return AddILV(info, label, FID_PLAIN, 0, value, CString(), CField::TEXT);
}

// The five lines that announce a halt frame at frame (24 bytes at least).
int AddHaltLines(CEvtInfo& info, bytes::Span frame)
{
    CString reason;
    reason.Format("%d", static_cast<int>(bytes::Le32(frame, 8).value_or(0)));
    const BYTE second = frame[16];
    const BYTE minute = frame[17];
    const BYTE hour = frame[18];
    const BYTE day = frame[19];
    // Month 0 wraps to 255 and, like any month above 12, shows as December.
    const BYTE month = static_cast<BYTE>(std::min<unsigned>(static_cast<BYTE>(frame[20] - 1), 11));
    const int year = frame[21] + 1980;
    CString time;
    time.Format("%s %d, %d  %02d:%02d:%02d", kMonths[month], int{day}, year, int{hour}, int{minute}, int{second});
    return AddHeading(info, IDS_LINE_BREAK) && AddHeading(info, IDS_HALT_FRAME) &&
           AddHeading(info, IDS_REASON_CODE, reason) && AddHeading(info, IDS_LOCAL_TIME_OF_ERROR, time) &&
           AddHeading(info, IDS_LINE_BREAK);
}

}  // namespace

// The walk has no self-test: a negative length (the header rules' test mode passes -1) gives 0 and no
// line. It ends with 1 at a frame of class or type 0 or at the end of the data after a whole frame; with
// 0 when 1-7 bytes remain, a frame is longer than what remains or has length 0, or a translation fails.
extern "C" int TZTranslateDoubleErrorHalt(
    void* data, void* translatorMap, DWORD length, CEvtInfo& info, WORD instance, DWORD /*fieldId*/)
{
    CIDSResource resources(DunmarrowModule());
    if (IsPatternPass(length) || (data == nullptr && length != 0))
        return 0;
    BYTE* cursor = static_cast<BYTE*>(data);
    DWORD remaining = length;
    for (;;) {
        if (remaining < kFrameHeaderSize)
            return remaining == 0 ? 1 : 0;
        const bytes::Span frame(cursor, remaining);
        const WORD frameLength = bytes::Le16(frame, 0).value_or(0);
        const WORD frameClass = bytes::Le16(frame, 2).value_or(0);
        const WORD frameType = bytes::Le16(frame, 4).value_or(0);
        const WORD revision = bytes::Le16(frame, 6).value_or(0);
        if (frameClass == 0 || frameType == 0)
            return 1;
        if (frameLength > remaining || frameLength == 0)
            return 0;
        if (frameClass == kHaltClass && frameType == kHaltType && revision == kHaltRevision) {
            if (remaining < kHaltBodyOffset || !AddHaltLines(info, frame))
                return 0;
            // The body is handed every byte that remains from its frame's start, less the frame's own 24.
            if (!Translate_UNCORRECTABLE_CPU_ERROR_ENTRY(
                    cursor + kHaltBodyOffset, translatorMap, remaining - kHaltBodyOffset, info, instance, 0))
                return 0;
        }
        cursor += frameLength;
        remaining -= frameLength;
    }
}
