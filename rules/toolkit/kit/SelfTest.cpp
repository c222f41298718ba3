#include "rules/toolkit/kit/RuleKit.h"

#include <algorithm>
#include <vector>

int RunSelfTest(
    TRANSLATE_FUNC translator, const char* name, DWORD size, void* translatorMap, CEvtInfo& info, WORD instance)
{
    std::vector<BYTE> buffer(size, 0);
    if (!translator(buffer.data(), translatorMap, kPatternLength, info, 0, 0))
        return 0;
    std::fill(buffer.begin(), buffer.end(), 0);
    const int result = translator(buffer.data(), translatorMap, size, info, 0, 0);
    AddFreeText(info, CString(name) + (result ? " returned TRUE" : " returned FALSE"), instance);
    return result;
}
