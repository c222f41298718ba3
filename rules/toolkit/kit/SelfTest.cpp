#include "rules/toolkit/kit/RuleKit.h"

#include <algorithm>
#include <vector>

int RunSelfTest(
    TRANSLATE_FUNC translator, const char* name, DWORD size, void* translatorMap, CEvtInfo& info, WORD instance)
{
    return RunSelfTest(translator, name, size, translatorMap, info, instance, {});
}

namespace {

template <typename Prepare>
int RunPreparedSelfTest(TRANSLATE_FUNC translator,
                        const char* name,
                        DWORD size,
                        void* translatorMap,
                        CEvtInfo& info,
                        WORD instance,
                        Prepare prepare)
{
    std::vector<BYTE> buffer(size, 0);
    if (!translator(buffer.data(), translatorMap, kPatternLength, info, 0, 0))
        return 0;
    prepare(std::span<BYTE>(buffer));
    const int result = translator(buffer.data(), translatorMap, size, info, 0, 0);
    AddSelfTestLine(info, name, result, instance);
    return result;
}

}  // namespace

int RunSelfTest(TRANSLATE_FUNC translator,
                const char* name,
                DWORD size,
                void* translatorMap,
                CEvtInfo& info,
                WORD instance,
                std::initializer_list<ByteRange> kept)
{
    return RunPreparedSelfTest(translator, name, size, translatorMap, info, instance, [kept](std::span<BYTE> buffer) {
        std::vector<BYTE> zeroed(buffer.size(), 0);
        for (const ByteRange& range : kept) {
            const std::size_t end = std::min<std::size_t>(buffer.size(), std::size_t{range.offset} + range.length);
            for (std::size_t i = range.offset; i < end; ++i)
                zeroed[i] = buffer[i];
        }
        std::copy(zeroed.begin(), zeroed.end(), buffer.begin());
    });
}

int RunSelfTest(TRANSLATE_FUNC translator,
                const char* name,
                DWORD size,
                void* translatorMap,
                CEvtInfo& info,
                WORD instance,
                SelfTestPreparation* prepare)
{
    return RunPreparedSelfTest(translator, name, size, translatorMap, info, instance, prepare);
}

int AddSelfTestLine(CEvtInfo& info, const char* name, int result, WORD instance)
{
    return AddFreeText(info, CString(name) + (result ? " returned TRUE" : " returned FALSE"), instance);
}
