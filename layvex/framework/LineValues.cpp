#include "layvex/framework/LineValues.h"

namespace {

void ShowOwned(Xlate* line, const std::string_view* texts, INT count)
{
    if (!line || !line->AllocValueArray(count))
        return;
    line->flags |= XLATE_OWNS_VALUES;
    for (INT i = 0; i < count; ++i)
        line->values[i] = line->KeepText(texts[i].data(), texts[i].size());
}

}  // namespace

void ShowTexts(Xlate* line, const char* first, const char* second)
{
    const INT count = second ? 2 : 1;
    if (!line || !line->AllocValueArray(count))
        return;
    line->values[0] = first;
    if (second)
        line->values[1] = second;
}

void ShowCopies(Xlate* line, std::string_view first)
{
    ShowOwned(line, &first, 1);
}

void ShowCopies(Xlate* line, std::string_view first, std::string_view second)
{
    const std::string_view texts[] = {first, second};
    ShowOwned(line, texts, 2);
}
