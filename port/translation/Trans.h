// CTrans: translates one event by calling the rule libraries' root translator, "TranslateHeader", through
// the translator map. The rule libraries are loaded once per process, before the first translation
// (RuleLoader.h).
#pragma once

#include "port/afx/CString.h"
#include "port/afx/Map.h"
#include "port/translation/EvtInfo.h"
#include "port/translation/EvtStruct.h"
#include "port/translation/TranslationApi.h"
#include "port/win32/WinTypes.h"

// Translator name to address, as the rule libraries list them (names compared exactly, case included).
using CTranslatorMap = CMap<CString, LPCTSTR, void*, void*>;

// A rule library's registration: appends the names of its translators and returns 1.
using ENUMERATE_FUNC = int (*)(CStringList* names);
// The structure-translator shape of the rule libraries, TranslateHeader's among them:
// (data, translator map, length, info, instance, field id).
using TRANSLATE_HEADER_FUNC =
    int (*)(void* data, void* translatorMap, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId);

class TRANSLATION_API CTrans {
public:
    CTrans();
    virtual ~CTrans();
    CTrans(const CTrans&) = delete;
    CTrans& operator=(const CTrans&) = delete;

    // Adds the event's fields to info (which the caller hands in empty): TranslateHeader(event, &map,
    // record length, info, 0, 0). Its result; 0 without an event, without a TranslateHeader, or when the
    // translation raised. The third argument is not used.
    int Translate(CEvtStruct* event, CEvtInfo& info, CString options);

    // The process's translator map, with every rule library loaded.
    static CTranslatorMap* GetTranslatorMap();
};
