// The loader of the rule libraries. One loader serves the process (CRuleLoader::Process); it loads once,
// before the first translation:
//
// 1. The rule directory: $SORVIK_RULES_DIR when set, else the registry value RulesDirectory under the
//    library's key (TransRegistry.h), else the directory of the translation library itself.
// 2. From it, in this order, each library that is there: libAmbrith.so, libCorriden.so, libBrannock.so,
//    libPellmont.so, libTessaly.so, libDunmarrow.so, libQuenby.so. Ambrith comes first because every
//    other rule library links it and looks up what it registers.
// 3. Then each library of $SORVIK_RULES, a ':'-separated list (a name without '/' lies in the rule
//    directory).
//
// Each is opened with dlopen (RTLD_NOW | RTLD_LOCAL); its extern "C" EnumerateFunctions(CStringList*) is
// called with the library's own resources current, and every name it lists is resolved in that library
// with dlsym into the translator map. A name already in the map keeps its first library's address; a
// library already loaded is not registered again. A library that does not load, has no
// EnumerateFunctions, raises in it (what it listed so far is used) or lists a name it does not export is
// reported once, in a message box, and the others still work; so is a set of libraries without any
// TranslateHeader. Libraries stay loaded until the process ends.
#pragma once

#include "port/afx/CString.h"
#include "port/afx/Lists.h"
#include "port/translation/Trans.h"
#include "port/translation/TranslationApi.h"
#include "port/win32/WinTypes.h"

#include <atomic>
#include <mutex>
#include <vector>

class TRANSLATION_API CRuleLoader {
public:
    struct Library {
        CString path;
        void* handle;      // dlopen's
        HINSTANCE module;  // the library's module handle: its load address
    };

    // The fixed list, in load order.
    static const char* const kRuleLibraries[];
    static const int kRuleLibraryCount;

    // A loader of the fixed list from directory, then of the extra libraries (paths, or names in directory).
    CRuleLoader(CString directory, std::vector<CString> extraLibraries);
    ~CRuleLoader();
    CRuleLoader(const CRuleLoader&) = delete;
    CRuleLoader& operator=(const CRuleLoader&) = delete;

    // The process's loader, set up from the environment and the registry (above).
    static CRuleLoader& Process();
    // The rule directory when $SORVIK_RULES_DIR and the registry name none: where this library lies.
    static CString OwnDirectory();

    // Loads on the first call, later calls do nothing; safe from several threads.
    void Load();
    CTranslatorMap& GetMap();
    // The loaded libraries, in load order.
    const std::vector<Library>& GetLibraries();
    // The names of the problems reported, one text each.
    const std::vector<CString>& GetProblems();
    // TranslateHeader from the map; null when no library exports it.
    TRANSLATE_HEADER_FUNC GetTranslateHeader();

private:
    void LoadOne(const CString& path);
    void Report(const CString& problem);

    static constexpr UINT kTranslatorBuckets = 521;  // a prime

    CString m_strDirectory;
    std::vector<CString> m_ExtraLibraries;
    std::once_flag m_Loaded;
    // Set once loading is over: every translation asks, and call_once alone costs a call per question.
    std::atomic<bool> m_bLoadDone{false};
    CTranslatorMap m_Map;
    std::vector<Library> m_Libraries;
    std::vector<CString> m_Problems;
    TRANSLATE_HEADER_FUNC m_pfnTranslateHeader = nullptr;
};
