/*
 * Gives the GUI tests one running application on a private machine made of temporary directories,
 * with helpers to build logs, open them and read back what the documents hold. Order matters: the
 * environment is set first, then the Qt application is created, then the program is started, and
 * asking for the application does all three on first use. Later calls share that instance, so
 * tests reset it by closing its documents, while the registry and the directories last until the
 * process ends.
 */
#include "tests/gui/GuiFixture.h"

#include "port/afx/MessageBox.h"
#include "port/ui/DocTemplate.h"
#include "port/ui/FrameWnd.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace guifixture {

TempDir::TempDir()
{
    // mkdtemp() replaces the X's in the buffer itself, hence a string that can be written to. If
    // it fails, the path stays empty.
    std::string pattern = (std::filesystem::temp_directory_path() / "sorvik-gui-XXXXXX").string();
    if (mkdtemp(pattern.data()) != nullptr)
        path = pattern;
}

TempDir::~TempDir()
{
    std::error_code ignored;
    // The overload with an error code is used so that a failed removal does not throw out of a
    // destructor.
    std::filesystem::remove_all(path, ignored);
}

const TempDir& Machine()
{
    static TempDir machine;
    // Runs its body once, after the directory above exists. The last argument of setenv() decides
    // who wins: 1 overrides the caller's environment, 0 keeps a platform already chosen.
    static bool ready = [] {
        setenv("SORVIK_ROOT", machine.File("root").c_str(), 1);
        setenv("XDG_CONFIG_HOME", machine.File("config").c_str(), 1);
        setenv("TZ", "UTC", 1);
        // No display: the tests run on the display-less platform unless told otherwise.
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        std::filesystem::create_directories(machine.File("root/eventlog"));
        std::filesystem::create_directories(machine.File("config"));
        return true;
    }();
    (void)ready;
    return machine;
}

CSorvikApp& App()
{
    static CSorvikApp* app = [] {
        // Must precede the Qt application, which reads its platform from the environment when it
        // is created.
        Machine();
        AfxEnsureQtApplication();
        auto* made = new CSorvikApp;
        // Static, because the application keeps the pointers after this function has returned.
        static char name[] = "Sorvik";
        static char* argv[] = {name, nullptr};
        made->m_argc = 1;
        made->m_argv = argv;
        // The start opens the Application log, which this machine does not have.
        MessageBoxScript boxes;
        made->InitInstance();
        return made;
    }();
    return *app;
}

CSorvikApp& FreshApp()
{
    CSorvikApp& app = App();
    app.CloseAllDocuments(FALSE);
    return app;
}

CSorvikDoc* ActiveDocument()
{
    return CSorvikDoc::GetDocument();
}

CSorvikView* ActiveView()
{
    // Gives null if there is no main window, or if the active view is of another kind.
    auto* frame = dynamic_cast<CMDIFrameWnd*>(AfxGetMainWnd());
    return frame != nullptr ? dynamic_cast<CSorvikView*>(frame->GetActiveView()) : nullptr;
}

CSorvikView* OpenView(const std::string& path)
{
    CDocument* doc = App().OpenDocumentFile(path.c_str());
    if (doc == nullptr)
        return nullptr;
    POSITION p = doc->GetFirstViewPosition();
    return dynamic_cast<CSorvikView*>(doc->GetNextView(p));
}

evtfixture::Bytes Event(DWORD number, const std::string& source, WORD type, DWORD generated, DWORD written, bool utf16)
{
    evtfixture::RecordBlueprint blueprint;
    blueprint.number = number;
    blueprint.source = source;
    blueprint.type = type;
    blueprint.timeGenerated = generated;
    blueprint.timeWritten = written;
    // The identifier follows from the number, so record 2 has 1002 and can be searched for by it.
    blueprint.eventId = 1000 + number;
    blueprint.utf16 = utf16;
    return evtfixture::BuildRecord(blueprint);
}

std::string ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string WriteLog(const std::string& path, const std::vector<evtfixture::Bytes>& records)
{
    evtfixture::WriteFile(path, evtfixture::BuildLog(records));
    return path;
}

std::vector<std::pair<DWORD, std::string>> Events(const CDoc& doc)
{
    std::vector<std::pair<DWORD, std::string>> events;
    // The callback captures nothing, as a plain function pointer requires; the vector reaches it
    // through the context argument.
    doc.ForEachEvent(
        [](CEvtStruct* event, void* context) {
            static_cast<std::vector<std::pair<DWORD, std::string>>*>(context)->emplace_back(
                event->GetRecordNumber(), std::string(event->GetSourceName()));
        },
        &events);
    return events;
}

// Collects standard output only; a command that cannot be started gives an empty text.
std::string CommandOutput(const std::string& command)
{
    std::string out;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[4096];
        size_t n;
        while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0)
            out.append(buffer, n);
        pclose(pipe);
    }
    return out;
}

std::size_t Occurrences(const std::string& text, const std::string& what)
{
    std::size_t n = 0;
    // Moves on by one character, so overlapping matches count: "aa" occurs twice in "aaa".
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

int PdfPages(const std::string& pdf)
{
    const std::string info = CommandOutput("pdfinfo '" + pdf + "' 2>/dev/null");
    const std::size_t at = info.find("Pages:");
    // Skips the 6 characters of "Pages:"; atoi() passes over the blanks that follow. Without that
    // line, as when the tool is not installed, the result is 0.
    return at == std::string::npos ? 0 : std::atoi(info.c_str() + at + 6);
}

}  // namespace guifixture

// The font library that Qt loads keeps a cache it never frees; that is not the program's leak.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}
