// The double-error-halt entries: up to two halt frames back to back, then the 8-byte closing frame
// header. The frame list ends after the second frame, or earlier at a frame position whose first byte is
// 8 (the byte count of a header that stands alone); the closing header then gets instance 3, else 2.
#include "rules/halt/Tessaly.h"
#include "rules/halt/TessalyModule.h"
#include "rules/toolkit/kit/RuleKit.h"

#include <vector>

namespace {

constexpr DWORD kHeaderSize = 8;
constexpr BYTE kLoneHeaderByteCount = 8;

struct EntryForm {
    DWORD frameSize;
    StructureTranslator* walker;
};

constexpr EntryForm kZv5Entry{1280, &Translate_KESTRAL_DEHALT_FRAME};
constexpr EntryForm kZv6Entry{1056, &Translate_DEHalt_ZV6_Logout_Frame};

// The walk over data, of which capacity bytes may be read. A negative length goes to every frame and to
// the closing header as it is; the walk still reads only inside capacity.
int WalkEntry(const EntryForm& form, BYTE* data, DWORD capacity, DWORD length, void* map, CEvtInfo& info)
{
    const bool pattern = IsPatternPass(length);
    DWORD position = 0;
    WORD closing = 2;
    for (WORD frame = 0; frame < 2; ++frame) {
        if (capacity - position < kHeaderSize)
            return 0;
        if (data[position] == kLoneHeaderByteCount) {
            closing = 3;
            break;
        }
        if (capacity - position < form.frameSize)
            return 0;
        if (!form.walker(data + position, map, pattern ? length : form.frameSize, info, frame, 0))
            return 0;
        position += form.frameSize;
    }
    if (capacity - position < kHeaderSize)
        return 0;
    return Translate_CA_SYS12_DEH_FRAME_HEADER(data + position, map, pattern ? length : kHeaderSize, info, closing, 0);
}

// A negative length walks a zero-filled block of two frames and the header, never the caller's data,
// whose size it does not know.
int WalkNegative(const EntryForm& form, DWORD length, void* map, CEvtInfo& info)
{
    std::vector<BYTE> block(2 * form.frameSize + kHeaderSize, 0);
    return WalkEntry(form, block.data(), static_cast<DWORD>(block.size()), length, map, info);
}

void PutLoneHeader(std::vector<BYTE>& block, DWORD offset)
{
    block[offset] = kLoneHeaderByteCount;
    block[offset + 1] = 0;
}

// One frame and a real closing header, written before each run: the pattern pass leaves the header's
// byte count at 0, and the walk stays inside the block. The frame keeps what the pattern pass left.
int SelfTestZv5Entry(void* map, CEvtInfo& info, WORD instance)
{
    const DWORD size = kZv5Entry.frameSize + kHeaderSize;
    std::vector<BYTE> block(size, 0);
    PutLoneHeader(block, kZv5Entry.frameSize);
    if (!WalkEntry(kZv5Entry, block.data(), size, kPatternLength, map, info))
        return 0;
    PutLoneHeader(block, kZv5Entry.frameSize);
    const int result = WalkEntry(kZv5Entry, block.data(), size, size, map, info);
    AddSelfTestLine(info, "Translate_DEHALT_ENTRY", result, instance);
    return result;
}

}  // namespace

extern "C" int Translate_DEHALT_ENTRY(
    void* data, void* translatorMap, DWORD length, CEvtInfo& info, WORD instance, DWORD /*fieldId*/)
{
    CIDSResource resources(TessalyModule());
    if (length == kSelfTestLength)
        return SelfTestZv5Entry(translatorMap, info, instance);
    if (IsPatternPass(length))
        return WalkNegative(kZv5Entry, length, translatorMap, info);
    if (data == nullptr)
        return 0;
    return WalkEntry(kZv5Entry, static_cast<BYTE*>(data), length, length, translatorMap, info);
}

// No self-test of its own: -1 reaches each frame walker and the closing header, which run theirs.
extern "C" int Translate_DEHALT_QK6_ENTRY(
    void* data, void* translatorMap, DWORD length, CEvtInfo& info, WORD /*instance*/, DWORD /*fieldId*/)
{
    CIDSResource resources(TessalyModule());
    if (IsPatternPass(length))
        return WalkNegative(kZv6Entry, length, translatorMap, info);
    if (data == nullptr)
        return 0;
    return WalkEntry(kZv6Entry, static_cast<BYTE*>(data), length, length, translatorMap, info);
}
