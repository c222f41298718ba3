/*
 * Runs the program from start to end and holds what belongs to the application as a whole:
 * document templates, settings in the registry, recent files and the command line. AfxWinMain
 * finds the application object, sets up Qt, and calls InitInstance, Run and ExitInstance in that
 * order. Opening a document, whether from the menu, the recent list or the command line, goes
 * through OpenDocumentFile, which picks a template. Settings live under a key built from the
 * registry key and the application's name, so both must be set before they are read or written.
 */
#include "port/ui/WinApp.h"

#include "port/afx/MessageBox.h"
#include "port/ui/Dialogs.h"
#include "port/ui/DocTemplate.h"
#include "port/ui/Document.h"
#include "port/ui/FrameWnd.h"
#include "port/ui/MessageBoxUi.h"
#include "port/ui/Screenshot.h"
#include "port/ui/UiIds.h"
#include "port/ui/View.h"
#include "port/win32/Registry.h"

#include <QApplication>
#include <QThread>

#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <climits>
#include <cstring>
#include <memory>

IMPLEMENT_DYNAMIC(CWinApp, CCmdTarget)

BEGIN_MESSAGE_MAP(CWinApp, CCmdTarget)
ON_COMMAND(ID_FILE_NEW, OnFileNew)
ON_COMMAND(ID_FILE_OPEN, OnFileOpen)
ON_COMMAND(ID_APP_EXIT, OnAppExit)
ON_COMMAND_RANGE(ID_FILE_MRU_FILE1, ID_FILE_MRU_FILE4, OnFileMruFile)
END_MESSAGE_MAP()

namespace {

// Set by the constructor and cleared by the destructor, so the application object must exist
// before AfxWinMain looks for it.
CWinApp* theApplication = nullptr;

constexpr const char* kRecentSection = "Recent File List";

// Makes the key when it is missing; a null name writes the key's default value. Returns the
// registry's error code, 0 for success.
LONG SetString(HKEY root, const CString& key, LPCTSTR name, const CString& value)
{
    HKEY handle = nullptr;
    LONG error =
        RegCreateKeyExA(root, key, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS, nullptr, &handle, nullptr);
    if (error != 0)
        return error;
    // The size counts the closing zero: "abc" is stored as 4 bytes.
    error = RegSetValueExA(handle,
                           name,
                           0,
                           REG_SZ,
                           reinterpret_cast<const BYTE*>(static_cast<LPCTSTR>(value)),
                           static_cast<DWORD>(value.GetLength() + 1));
    RegCloseKey(handle);
    return error;
}

}  // namespace

// Switches match without regard to case, and unknown ones are ignored. The first plain word is the
// file, and a second counts only as the printer after "pt": "/pt a.x lp" gives FilePrintTo, file
// "a.x" and printer "lp". Further words are dropped.
void CCommandLineInfo::ParseParam(const char* param, BOOL flag, BOOL /*last*/)
{
    if (flag) {
        CString word = param;
        if (word.CompareNoCase("pt") == 0)
            m_nShellCommand = FilePrintTo;
        else if (word.CompareNoCase("p") == 0)
            m_nShellCommand = FilePrint;
        else if (word.CompareNoCase("Unregister") == 0 || word.CompareNoCase("Unregserver") == 0)
            m_nShellCommand = AppUnregister;
        else if (word.CompareNoCase("dde") == 0)
            m_nShellCommand = FileDDE;
        else if (word.CompareNoCase("Embedding") == 0) {
            m_bRunEmbedded = TRUE;
            m_bShowSplash = FALSE;
        } else if (word.CompareNoCase("Automation") == 0) {
            m_bRunAutomated = TRUE;
            m_bShowSplash = FALSE;
        }
        return;
    }
    if (m_strFileName.IsEmpty()) {
        m_strFileName = param;
        // Only the plain start turns into opening; a print command given earlier keeps its meaning
        // and merely gains the file.
        if (m_nShellCommand == FileNew)
            m_nShellCommand = FileOpen;
    } else if (m_nShellCommand == FilePrintTo && m_strPrinterName.IsEmpty()) {
        m_strPrinterName = param;
    }
}

CWinApp::CWinApp(LPCTSTR appName) : m_strAppName(appName)
{
    theApplication = this;
}

// The templates belong to the application once AddDocTemplate has taken them.
CWinApp::~CWinApp()
{
    for (CDocTemplate* docTemplate : m_templates)
        delete docTemplate;
    if (theApplication == this)
        theApplication = nullptr;
}

CWinApp* AfxGetApp()
{
    return theApplication;
}

// Null before Qt is up and on any thread but Qt's own, since widgets may be used only there.
CWnd* AfxGetMainWnd()
{
    if (theApplication == nullptr || QCoreApplication::instance() == nullptr ||
        QThread::currentThread() != QCoreApplication::instance()->thread())
        return nullptr;
    return theApplication->m_pMainWnd;
}

BOOL CWinApp::InitInstance()
{
    return TRUE;
}

int CWinApp::ExitInstance()
{
    return 0;
}

int CWinApp::Run()
{
    return QApplication::exec();
}

// FALSE asks for no further idle calls.
BOOL CWinApp::OnIdle(LONG /*count*/)
{
    if (auto* frame = dynamic_cast<CMDIFrameWnd*>(m_pMainWnd))
        frame->UpdateIdleCommands();
    return FALSE;
}

void CWinApp::SetRegistryKey(LPCTSTR key)
{
    m_strRegistryKey = key;
}

// SetRegistryKey has to come first, as the list is read at once from the key it names.
void CWinApp::LoadStdProfileSettings(UINT maxMRU)
{
    m_nMaxMRU = maxMRU;
    LoadRecentFiles();
}

namespace {

// With registry key "Key", application "App" and section "View" this gives
// "Software\Key\App\View".
CString SectionKey(const CString& registryKey, const CString& appName, LPCTSTR section)
{
    return CString("Software\\") + registryKey + "\\" + appName + "\\" + section;
}

}  // namespace

// A value counts only if it is a DWORD of full size; anything else gives the default. Negative
// numbers pass through the unsigned result: a default of -1 comes back as 0xFFFFFFFF and is -1
// again when cast to int.
UINT CWinApp::GetProfileInt(LPCTSTR section, LPCTSTR entry, int defaultValue)
{
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, SectionKey(m_strRegistryKey, m_strAppName, section), 0, KEY_READ, &key) != 0)
        return static_cast<UINT>(defaultValue);
    DWORD type = 0;
    DWORD value = 0;
    DWORD size = sizeof value;
    LONG error = RegQueryValueExA(key, entry, nullptr, &type, reinterpret_cast<BYTE*>(&value), &size);
    RegCloseKey(key);
    return error == 0 && type == REG_DWORD && size == sizeof value ? value : static_cast<UINT>(defaultValue);
}

BOOL CWinApp::WriteProfileInt(LPCTSTR section, LPCTSTR entry, int value)
{
    HKEY key = nullptr;
    if (RegCreateKeyExA(HKEY_CURRENT_USER,
                        SectionKey(m_strRegistryKey, m_strAppName, section),
                        0,
                        nullptr,
                        REG_OPTION_NON_VOLATILE,
                        KEY_ALL_ACCESS,
                        nullptr,
                        &key,
                        nullptr) != 0)
        return FALSE;
    DWORD data = static_cast<DWORD>(value);
    LONG error = RegSetValueExA(key, entry, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&data), sizeof data);
    RegCloseKey(key);
    return error == 0 ? TRUE : FALSE;
}

CString CWinApp::GetProfileString(LPCTSTR section, LPCTSTR entry, LPCTSTR defaultValue)
{
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, SectionKey(m_strRegistryKey, m_strAppName, section), 0, KEY_READ, &key) != 0)
        return CString(defaultValue);
    DWORD type = 0;
    DWORD size = 0;
    CString value(defaultValue);
    // The first query learns type and size, the second fetches the text. If either fails, or the
    // type is not REG_SZ, value still holds the default.
    if (RegQueryValueExA(key, entry, nullptr, &type, nullptr, &size) == 0 && type == REG_SZ && size > 0) {
        // One byte more than the data, because a REG_SZ may be stored without its closing zero: 3
        // bytes "abc" get a buffer of 4 and the zero goes to index 3.
        std::unique_ptr<char[]> buffer(new char[size + 1]);
        if (RegQueryValueExA(key, entry, nullptr, &type, reinterpret_cast<BYTE*>(buffer.get()), &size) == 0) {
            buffer[size] = '\0';
            value = buffer.get();
        }
    }
    RegCloseKey(key);
    return value;
}

BOOL CWinApp::WriteProfileString(LPCTSTR section, LPCTSTR entry, LPCTSTR value)
{
    CString key = SectionKey(m_strRegistryKey, m_strAppName, section);
    // Null removes the entry. A key that cannot be opened counts as success, as there is taken to
    // be nothing to remove.
    if (value == nullptr) {
        HKEY handle = nullptr;
        if (RegOpenKeyExA(HKEY_CURRENT_USER, key, 0, KEY_ALL_ACCESS, &handle) != 0)
            return TRUE;
        RegDeleteValueA(handle, entry);
        RegCloseKey(handle);
        return TRUE;
    }
    return SetString(HKEY_CURRENT_USER, key, entry, value) == 0 ? TRUE : FALSE;
}

// Entries count from File1. Empty or missing ones are skipped, so File1 and File3 alone end up at
// indexes 0 and 1.
void CWinApp::LoadRecentFiles()
{
    m_recentFiles.clear();
    for (UINT i = 1; i <= m_nMaxMRU; ++i) {
        CString entry;
        entry.Format("File%u", i);
        CString path = GetProfileString(kRecentSection, entry);
        if (!path.IsEmpty())
            m_recentFiles.push_back(path);
    }
}

// Goes through all slots, not just the used ones: with 2 files and a limit of 4, File3 and File4
// get null and are deleted, so old paths do not come back at the next load.
void CWinApp::SaveRecentFiles()
{
    for (UINT i = 1; i <= m_nMaxMRU; ++i) {
        CString entry;
        entry.Format("File%u", i);
        WriteProfileString(
            kRecentSection, entry, i <= m_recentFiles.size() ? static_cast<LPCTSTR>(m_recentFiles[i - 1]) : nullptr);
    }
}

void CWinApp::AddToRecentFileList(LPCTSTR pathName)
{
    if (m_nMaxMRU == 0 || pathName == nullptr || *pathName == '\0')
        return;
    // Copied before the list changes, because pathName may point into the very entry erased below.
    CString path = pathName;
    auto same = std::find_if(
        m_recentFiles.begin(), m_recentFiles.end(), [&](const CString& p) { return p.CompareNoCase(path) == 0; });
    if (same != m_recentFiles.end())
        m_recentFiles.erase(same);
    // The newest goes to the front: adding "B" to a, b, c gives B, a, c, as the match ignores
    // case. With a limit of 3, adding "d" to a, b, c drops c.
    m_recentFiles.insert(m_recentFiles.begin(), path);
    if (m_recentFiles.size() > m_nMaxMRU)
        m_recentFiles.resize(m_nMaxMRU);
    SaveRecentFiles();
}

// Takes ownership. Order counts: the first template serves OnFileNew and files that no template
// claims as its own.
void CWinApp::AddDocTemplate(CDocTemplate* docTemplate)
{
    if (docTemplate != nullptr)
        m_templates.push_back(docTemplate);
}

// A position is an index counted from 1, so that null can stand for the end.
POSITION CWinApp::GetFirstDocTemplatePosition() const
{
    return m_templates.empty() ? nullptr : reinterpret_cast<POSITION>(static_cast<std::uintptr_t>(1));
}

CDocTemplate* CWinApp::GetNextDocTemplate(POSITION& position) const
{
    auto index = static_cast<std::size_t>(reinterpret_cast<std::uintptr_t>(position));
    if (index == 0 || index > m_templates.size()) {
        position = nullptr;
        return nullptr;
    }
    // Moves on before returning. With two templates, position 1 returns the first and becomes 2;
    // position 2 returns the second and becomes null.
    position =
        index < m_templates.size() ? reinterpret_cast<POSITION>(static_cast<std::uintptr_t>(index + 1)) : nullptr;
    return m_templates[index - 1];
}

// Asks the templates in turn how well the file suits them. One that has it open ends the search at
// once; otherwise the best match opens it.
CDocument* CWinApp::OpenDocumentFile(LPCTSTR fileName)
{
    if (m_templates.empty() || fileName == nullptr)
        return nullptr;
    CDocTemplate* best = nullptr;
    CDocTemplate::Confidence bestMatch = CDocTemplate::noAttempt;
    for (CDocTemplate* docTemplate : m_templates) {
        CDocument* open = nullptr;
        CDocTemplate::Confidence match = docTemplate->MatchDocType(fileName, open);
        if (match == CDocTemplate::yesAlreadyOpen && open != nullptr) {
            // Already open: its first window comes to the front.
            POSITION p = open->GetFirstViewPosition();
            if (CView* view = open->GetNextView(p)) {
                if (auto* frame = dynamic_cast<CMDIChildWnd*>(view->GetParentFrame()))
                    frame->MDIActivate();
            }
            return open;
        }
        // Strictly greater, so among equal matches the template added first wins.
        if (match > bestMatch) {
            bestMatch = match;
            best = docTemplate;
        }
    }
    // Short of a native match the first template gets the file, whatever the others answered.
    if (bestMatch != CDocTemplate::yesAttemptNative)
        best = m_templates.front();
    return best->OpenDocumentFile(fileName);
}

// True for an existing file that is no directory, or for a name ending in a template's extension
// even if nothing is there yet. The templates must therefore be added before the command line is
// parsed.
bool CWinApp::NamesDocumentFile(const char* path) const
{
    struct stat st {};
    if (::stat(path, &st) == 0 && !S_ISDIR(st.st_mode))
        return true;
    for (CDocTemplate* docTemplate : m_templates) {
        CString extension;
        if (docTemplate->GetDocString(extension, CDocTemplate::filterExt) && !extension.IsEmpty() &&
            CString(path).Right(extension.GetLength()).CompareNoCase(extension) == 0)
            return true;
    }
    return false;
}

// Reads m_argc and m_argv, which AfxWinMain fills in before InitInstance. A lone "/" is a plain
// word, while "/tmp", being a directory, is passed on as the switch "tmp".
void CWinApp::ParseCommandLine(CCommandLineInfo& info)
{
    for (int i = 1; i < m_argc; ++i) {
        const char* param = m_argv[i];
        BOOL flag = FALSE;
        // '-' marks a switch; '/' too, as at home, but only before a single word that names no file:
        // "/home/x.evt", an existing "/x" and "/x.qzt" are paths.
        if (param[0] == '-' || (param[0] == '/' && param[1] != '\0' && std::strchr(param + 1, '/') == nullptr &&
                                !NamesDocumentFile(param))) {
            flag = TRUE;
            // Drops just one character, so "--p" arrives as "-p" and matches no switch.
            ++param;
        }
        info.ParseParam(param, flag, i == m_argc - 1 ? TRUE : FALSE);
    }
}

BOOL CWinApp::ProcessShellCommand(CCommandLineInfo& info)
{
    switch (info.m_nShellCommand) {
    case CCommandLineInfo::FileNew:
        // Sent as a command rather than called directly, so that a derived application's own
        // handler can take it. The result is not looked at.
        OnCmdMsg(ID_FILE_NEW, CN_COMMAND, nullptr);
        return TRUE;
    case CCommandLineInfo::FileOpen:
        return OpenDocumentFile(info.m_strFileName) != nullptr ? TRUE : FALSE;
    case CCommandLineInfo::FileNothing:
        return TRUE;
    default:
        // Printing, DDE and unregistering have no handler in this program.
        return FALSE;
    }
}

void CWinApp::CloseAllDocuments(BOOL endSession)
{
    for (CDocTemplate* docTemplate : m_templates)
        docTemplate->CloseAllDocuments(endSession);
}

// Stops at the first template that refuses, which lets the caller call off the closing; templates
// before it have already been through their saving.
BOOL CWinApp::SaveAllModified()
{
    for (CDocTemplate* docTemplate : m_templates) {
        if (!docTemplate->SaveAllModified())
            return FALSE;
    }
    return TRUE;
}

// Offers the types of one template, or of all when docTemplate is null. fileName is both the
// suggestion and the result, and is left alone when the user cancels.
BOOL CWinApp::DoPromptFileName(CString& fileName, LPCTSTR title, BOOL open, CDocTemplate* docTemplate)
{
    CString filter;
    CString defaultExt;
    for (CDocTemplate* each : m_templates) {
        if (docTemplate != nullptr && each != docTemplate)
            continue;
        CString name;
        CString ext;
        if (!each->GetDocString(name, CDocTemplate::filterName) || name.IsEmpty() ||
            !each->GetDocString(ext, CDocTemplate::filterExt) || ext.IsEmpty())
            continue;
        // The first usable template sets the default extension, without its dot: ".evt" becomes
        // "evt".
        if (defaultExt.IsEmpty())
            defaultExt = ext.Mid(1);
        // Pairs of label and pattern, each closed by a bar: the name "Logs" with ".evt" adds
        // "Logs|*.evt|". The double bar after the last pair ends the list.
        filter += name + "|*" + ext + "|";
    }
    filter += "All Files (*.*)|*.*||";
    CFileDialog dialog(open,
                       defaultExt,
                       fileName,
                       open ? OFN_HIDEREADONLY | OFN_FILEMUSTEXIST : OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                       filter);
    dialog.m_strTitle = title;
    if (dialog.DoModal() != IDOK)
        return FALSE;
    fileName = dialog.GetPathName();
    return TRUE;
}

CString CWinApp::ProgramPath()
{
    char path[PATH_MAX];
    // readlink writes no closing zero, so the string is built from the length. Failure gives an
    // empty path.
    ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0)
        return CString();
    return CString(path, static_cast<int>(length));
}

void CWinApp::RegisterShellFileTypes(BOOL /*compat*/)
{
    const CString program = ProgramPath();
    for (CDocTemplate* docTemplate : m_templates) {
        CString ext;
        CString typeId;
        CString typeName;
        // Without a type id there is no key to write under, so the template is passed over.
        if (!docTemplate->GetDocString(typeId, CDocTemplate::regFileTypeId) || typeId.IsEmpty())
            continue;
        docTemplate->GetDocString(typeName, CDocTemplate::regFileTypeName);
        docTemplate->GetDocString(ext, CDocTemplate::filterExt);
        const CString classes = "SOFTWARE\\Classes\\";
        SetString(HKEY_LOCAL_MACHINE, classes + typeId, nullptr, typeName);
        SetString(HKEY_LOCAL_MACHINE, classes + typeId + "\\DefaultIcon", nullptr, program + ",1");
        SetString(HKEY_LOCAL_MACHINE, classes + typeId + "\\shell\\open\\command", nullptr, program + " \"%1\"");
        // "/p" here and "/pt" below are the switches that ParseParam reads when the shell starts
        // the program.
        SetString(HKEY_LOCAL_MACHINE, classes + typeId + "\\shell\\print\\command", nullptr, program + " /p \"%1\"");
        SetString(HKEY_LOCAL_MACHINE,
                  classes + typeId + "\\shell\\printto\\command",
                  nullptr,
                  program + " /pt \"%1\" \"%2\" \"%3\" \"%4\"");
        // Links the extension to the type id, through which the shell finds the commands above.
        if (!ext.IsEmpty())
            SetString(HKEY_LOCAL_MACHINE, classes + ext, nullptr, typeId);
    }
}

void CWinApp::OnFileNew()
{
    if (m_templates.empty())
        return;
    // A null name asks the template for a new, empty document.
    m_templates.front()->OpenDocumentFile(nullptr);
}

void CWinApp::OnFileOpen()
{
    CString fileName;
    if (!DoPromptFileName(fileName, "Open", TRUE, nullptr))
        return;
    OpenDocumentFile(fileName);
}

// Goes through the main frame's own closing when there is one; only without a frame is the event
// loop ended directly.
void CWinApp::OnAppExit()
{
    if (auto* frame = dynamic_cast<CFrameWnd*>(m_pMainWnd))
        frame->OnClose();
    else
        QCoreApplication::quit();
}

void CWinApp::OnFileMruFile(UINT id)
{
    // The menu ids run in step with the list: 0xE112 - 0xE110 = 2, the third file. An id beyond
    // the list does nothing.
    std::size_t index = id - ID_FILE_MRU_FILE1;
    if (index >= m_recentFiles.size())
        return;
    // A copy, since opening a file may reorder the list while the path is still in use.
    CString path = m_recentFiles[index];
    if (OpenDocumentFile(path) == nullptr) {
        // A file that would not open leaves the list, and the saved entries after it move up by
        // one.
        m_recentFiles.erase(m_recentFiles.begin() + static_cast<std::ptrdiff_t>(index));
        SaveRecentFiles();
    }
}

// Does nothing when an application already exists, so it can be called from several places.
void AfxEnsureQtApplication(int argc, char** argv)
{
    if (QCoreApplication::instance() != nullptr)
        return;
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    // Static because QApplication keeps a reference to the count and the pointer to the arguments
    // for as long as it lives.
    static int count = 1;
    static char name[] = "Sorvik";
    static char* defaultArgs[] = {name, nullptr};
    if (argc > 0 && argv != nullptr)
        count = argc;
    // The application lives for the rest of the process, as Qt wants one for every widget.
    new QApplication(count, argc > 0 && argv != nullptr ? argv : defaultArgs);
    InstallMessageBoxUi();
}

// Returns 1 when no application object exists. Qt has to be up and the arguments stored before
// InitInstance, which may make windows and parse the command line.
int AfxWinMain(int argc, char** argv)
{
    CWinApp* app = AfxGetApp();
    if (app == nullptr)
        return 1;
    AfxEnsureQtApplication(argc, argv);
    app->m_argc = argc;
    app->m_argv = argv;
    if (!app->m_strAppName.IsEmpty())
        SetMessageBoxAppName(app->m_strAppName);
    // Before the start: a box that the start waits in counts as idle too.
    StartScreenshotMode();
    if (!app->InitInstance()) {
        // A failed start still goes through ExitInstance for its cleanup, but the exit code is the
        // failure code, not its result.
        app->ExitInstance();
        return app->m_nInitFailureCode;
    }
    // The event loop's own result is dropped; the process ends with what ExitInstance returns.
    app->Run();
    return app->ExitInstance();
}
