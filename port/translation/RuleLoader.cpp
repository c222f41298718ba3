/*
 * Builds a table from translator names to function addresses by opening the rule libraries and
 * asking each for its names. Process() supplies one shared loader, whose constructor only stores
 * where to look. The getters call Load() first, so whichever is used first does the loading, and
 * LoadOne() handles one library at a time. Failures go through Report() and loading continues with
 * the next library. The map, library list and problem list are written without a lock of their
 * own, because they change only inside the one-time section of Load().
 */
#include "port/translation/RuleLoader.h"

#include "port/afx/Exceptions.h"
#include "port/afx/MessageBox.h"
#include "port/afx/Modules.h"
#include "port/translation/TransRegistry.h"

#include <dlfcn.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

const char* const CRuleLoader::kRuleLibraries[] = {"libAmbrith.so",
                                                   "libCorriden.so",
                                                   "libBrannock.so",
                                                   "libPellmont.so",
                                                   "libTessaly.so",
                                                   "libDunmarrow.so",
                                                   "libQuenby.so"};
// Derived from the array, so a name added above is counted without another edit.
const int CRuleLoader::kRuleLibraryCount = static_cast<int>(sizeof kRuleLibraries / sizeof kRuleLibraries[0]);

namespace {

constexpr const char* kDirectoryVariable = "SORVIK_RULES_DIR";
constexpr const char* kLibrariesVariable = "SORVIK_RULES";
constexpr const char* kDirectoryValue = "RulesDirectory";

CString InDirectory(const CString& directory, const CString& name)
{
    // A name with a slash is taken as a path of its own: with directory "/r", "libA.so" becomes
    // "/r/libA.so", while "/x/libA.so" stays as it is.
    if (name.Find('/') >= 0)
        return name;
    return directory + "/" + name;
}

CString ProcessDirectory()
{
    const char* fromEnvironment = std::getenv(kDirectoryVariable);
    // A variable that is set but empty counts as not set, so the search goes on to the registry.
    if (fromEnvironment != nullptr && *fromEnvironment != '\0')
        return CString(fromEnvironment);
    CString fromRegistry;
    if (RegGetString(kDirectoryValue, &fromRegistry) && !fromRegistry.IsEmpty())
        return fromRegistry;
    return CRuleLoader::OwnDirectory();
}

std::vector<CString> ProcessExtraLibraries()
{
    std::vector<CString> libraries;
    const char* list = std::getenv(kLibrariesVariable);
    if (list == nullptr)
        return libraries;
    std::string names(list);
    // Empty parts are skipped. With "a::b" (size 4), start 0 gives "a", start 2 finds a colon at
    // once and adds nothing, start 3 gives "b", and start 5 ends the loop.
    for (std::size_t start = 0; start <= names.size();) {
        std::size_t colon = names.find(':', start);
        if (colon == std::string::npos)
            colon = names.size();
        if (colon > start)
            libraries.emplace_back(names.substr(start, colon - start).c_str());
        start = colon + 1;
    }
    return libraries;
}

}  // namespace

CRuleLoader::CRuleLoader(CString directory, std::vector<CString> extraLibraries)
    : m_strDirectory(std::move(directory)), m_ExtraLibraries(std::move(extraLibraries))
{
    // Every translation looks names up: the libraries list a few hundred at most, and with this many
    // buckets a lookup compares about one name instead of walking a chain.
    m_Map.InitHashTable(kTranslatorBuckets);
}

// The libraries stay loaded: their translators may still be running in other static destructors.
CRuleLoader::~CRuleLoader() = default;

CRuleLoader& CRuleLoader::Process()
{
    // Initialised once even when several threads arrive together; the environment and registry are
    // read at that moment and later changes to them have no effect.
    static CRuleLoader loader(ProcessDirectory(), ProcessExtraLibraries());
    return loader;
}

CString CRuleLoader::OwnDirectory()
{
    Dl_info info{};
    // dladdr names the loaded object that contains this function's address, which is the library
    // this code was linked into.
    if (dladdr(reinterpret_cast<void*>(&CRuleLoader::OwnDirectory), &info) == 0 || info.dli_fname == nullptr) {
        return CString(".");
    }
    CString path(info.dli_fname);
    int slash = path.ReverseFind('/');
    if (slash < 0)
        return CString(".");
    // Slash 0 means the file lies in the root: "/a.so" gives "/" rather than an empty string, and
    // "/r/a.so" gives "/r".
    return slash == 0 ? CString("/") : path.Left(slash);
}

void CRuleLoader::Load()
{
    // The acquire load pairs with the release store at the end of loading: a thread that sees true
    // also sees the finished map and lists.
    if (m_bLoadDone.load(std::memory_order_acquire))
        return;
    // Other threads wait here until the first has finished. Nothing called from inside may call
    // Load() or a getter on the same loader, since it would wait for itself.
    std::call_once(m_Loaded, [this] {
        for (int i = 0; i < kRuleLibraryCount; ++i) {
            CString path = InDirectory(m_strDirectory, kRuleLibraries[i]);
            // A listed library that is absent is passed over silently, while an extra one goes
            // straight to LoadOne(), which reports it when it cannot be opened.
            if (access(path, F_OK) == 0)
                LoadOne(path);
        }
        for (const CString& extra : m_ExtraLibraries)
            LoadOne(InDirectory(m_strDirectory, extra));
        void* address = nullptr;
        if (m_Map.Lookup("TranslateHeader", address)) {
            m_pfnTranslateHeader = reinterpret_cast<TRANSLATE_HEADER_FUNC>(address);
        } else {
            Report("No rule library exports TranslateHeader: events get no translation.");
        }
        m_bLoadDone.store(true, std::memory_order_release);
    });
}

void CRuleLoader::LoadOne(const CString& path)
{
    // RTLD_NOW makes unresolved functions fail here, where they can be reported, and not in the
    // middle of a translation.
    void* handle = dlopen(path, RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        const char* why = dlerror();
        Report("The rule library " + path + " could not be loaded: " + CString(why != nullptr ? why : "unknown error"));
        return;
    }
    // dlopen returns the same handle for an object that is already open, even under another path,
    // and counts one more reference; dlclose gives that extra reference back.
    for (const Library& loaded : m_Libraries) {
        if (loaded.handle == handle) {
            dlclose(handle);
            return;
        }
    }
    void* entry = dlsym(handle, "EnumerateFunctions");
    if (entry == nullptr) {
        Report("The rule library " + path + " has no EnumerateFunctions and was skipped.");
        dlclose(handle);
        return;
    }
    // The library's module handle is its load address; its string table is current while it registers.
    HINSTANCE module = ModuleHandleOf(entry);
    // Declared outside the try block so that names appended before an exception are still there
    // afterwards.
    CStringList names;
    try {
        ResourceModuleScope resources(module);
        reinterpret_cast<ENUMERATE_FUNC>(entry)(&names);
    } catch (CException* e) {
        // MFC exceptions are thrown by pointer, and the handler that ends one has to Delete it.
        e->Delete();
        Report("The rule library " + path + " failed in EnumerateFunctions; what it listed is used.");
    } catch (...) {
        Report("The rule library " + path + " failed in EnumerateFunctions; what it listed is used.");
    }
    for (POSITION p = names.GetHeadPosition(); p != nullptr;) {
        const CString& name = names.GetNext(p);
        void* address = dlsym(handle, name);
        void* earlier = nullptr;
        // An unresolved name is reported and left out of the map; the rest of the list is still
        // processed.
        if (address == nullptr) {
            Report("The rule library " + path + " lists " + name + ", which it does not export.");
        } else if (!m_Map.Lookup(name, earlier)) {
            m_Map.SetAt(name, address);
        }
    }
    m_Libraries.push_back({path, handle, module});
}

void CRuleLoader::Report(const CString& problem)
{
    m_Problems.push_back(problem);
    MessageBox(nullptr, problem, "Translation", MB_OK | MB_ICONWARNING);
}

CTranslatorMap& CRuleLoader::GetMap()
{
    Load();
    return m_Map;
}

const std::vector<CRuleLoader::Library>& CRuleLoader::GetLibraries()
{
    Load();
    return m_Libraries;
}

const std::vector<CString>& CRuleLoader::GetProblems()
{
    Load();
    return m_Problems;
}

TRANSLATE_HEADER_FUNC CRuleLoader::GetTranslateHeader()
{
    Load();
    return m_pfnTranslateHeader;
}
