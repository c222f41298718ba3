// Translator lookup by name, falling back to the hex dump.
#include "rules/toolkit/AmbrithInternal.h"

TRANSLATE_FUNC FindTranslator(CTranslatorMap* map, LPCTSTR name)
{
    if (name == nullptr)
        name = "";
    void* address = nullptr;
    if (map != nullptr && map->Lookup(name, address) && address != nullptr)
        return reinterpret_cast<TRANSLATE_FUNC>(address);
    // The fallback's name comes from Ambrith's own table, whichever library asks.
    const LPCTSTR fallback = AmbrithText(IDS_FN_HEX_DUMP);
    if (map != nullptr && map->Lookup(fallback, address) && address != nullptr)
        return reinterpret_cast<TRANSLATE_FUNC>(address);
    throw CString("GetAddressFromMap: Could not locate function ") + name + " or " + fallback + "!";
}

TRANSLATE_FUNC GetAddressFromMap(CTranslatorMap* map, CString name)
{
    return FindTranslator(map, name);
}
