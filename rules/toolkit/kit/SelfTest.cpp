#include "rules/toolkit/kit/RuleKit.h"

#include <algorithm>
#include <vector>

int RunSelfTest(
    TRANSLATE_FUNC translator, const char* name, DWORD size, void* translatorMap, CEvtInfo& info, WORD instance)
{
    return RunSelfTest(translator, name, size, translatorMap, info, instance, {});
}

int RunSelfTest(TRANSLATE_FUNC translator,
                const char* name,
                DWORD size,
                void* translatorMap,
                CEvtInfo& info,
                WORD instance,
                std::initializer_list<ByteRange> kept)
{
    std::vector<BYTE> buffer(size, 0);
    if (!translator(buffer.data(), translatorMap, kPatternLength, info, 0, 0))
        return 0;
    std::vector<BYTE> zeroed(size, 0);
    for (const ByteRange& range : kept) {
        const DWORD end = std::min<DWORD>(size, range.offset + range.length);
        for (DWORD i = range.offset; i < end; ++i)
            zeroed[i] = buffer[i];
    }
    buffer.swap(zeroed);
    const int result = translator(buffer.data(), translatorMap, size, info, 0, 0);
    AddSelfTestLine(info, name, result, instance);
    return result;
}

int AddSelfTestLine(CEvtInfo& info, const char* name, int result, WORD instance)
{
    return AddFreeText(info, CString(name) + (result ? " returned TRUE" : " returned FALSE"), instance);
}
