#include "layvex/framework/LineValues.h"

namespace {

void ShowOwned(Xlate* line, const std::string* const* texts, INT count)
{
    if (!line || !line->AllocValueArray(count))
        return;
    line->flags |= XLATE_OWNS_VALUES;
    for (INT i = 0; i < count; ++i)
        line->values[i] = Xlate::NewText(texts[i]->c_str());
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

void ShowCopies(Xlate* line, const std::string& first)
{
    const std::string* texts[] = {&first};
    ShowOwned(line, texts, 1);
}

void ShowCopies(Xlate* line, const std::string& first, const std::string& second)
{
    const std::string* texts[] = {&first, &second};
    ShowOwned(line, texts, 2);
}
