// What the header tests share: the fields of a result, a translator map whose entries record their calls
// in place of the platform rule libraries, and Corriden's own registration.
#pragma once

#include "port/afx/CString.h"
#include "port/afx/Lists.h"
#include "port/translation/EvtInfo.h"
#include "port/translation/Trans.h"
#include "port/win32/WinTypes.h"

#include <string>
#include <vector>

namespace oshdrtest {

struct FieldView {
    DWORD id;
    std::string label;
    std::string text;
    std::string name;
    DWORD outputs;
};

std::vector<FieldView> Fields(const CEvtInfo& info);
// The texts of the fields with this id (instance bits included).
std::vector<std::string> TextsOf(const CEvtInfo& info, DWORD id);

struct EntryCall {
    std::string name;
    const BYTE* data;
    DWORD length;
    void* translatorMap;
    WORD instance;
    DWORD fieldId;
};

// Every entry translator that the dispatch can name, and the hex dump, as test translators that record
// their calls and return Result().
class RecordingMap {
public:
    RecordingMap();
    // Drops a name, as when no library lists it.
    void Remove(const char* name);
    CTranslatorMap* Map() { return &m_map; }

    static std::vector<EntryCall>& Calls();
    static int& Result();

private:
    CTranslatorMap m_map;
};

// Corriden's EnumerateFunctions as the translation library finds it (in Corriden, not in Ambrith).
int CallCorridenEnumerate(CStringList* names);
// Ambrith's, for comparison.
int CallAmbrithEnumerate(CStringList* names);
void* CorridenSymbol(const char* name);

}  // namespace oshdrtest
