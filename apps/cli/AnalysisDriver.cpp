/*
 * Carries event records from raw bytes to printed text and, when analysis is on, into the engine.
 * SetUpAnalysis has to come first for analysis: it takes the lock, copies the engine files and
 * sets m_analysisOn, without which AddForAnalysis, Analyse and CleanAfterSource do nothing. A
 * record is translated into a CEvtInfo, which TranslateAndPrint prints and AddForAnalysis only
 * adds. Analyse then runs the inference, and its findings come back through the PrintFinding
 * callback. The engine's console output goes through a router to the same writer as the driver's
 * own.
 */
#include "apps/cli/AnalysisDriver.h"

#include "apps/cli/HexDump.h"
#include "apps/cli/ResultsStream.h"
#include "port/translation/EvtStruct.h"
#include "port/translation/Field.h"
#include "port/win32/Registry.h"
#include "port/win32/WinError.h"

#include <cerrno>
#include <cstring>
#include <string>
#include <string_view>

namespace marlet {

namespace {

// Field-id groups (the id with its instance bits cleared) that the display tells apart.
constexpr DWORD GroupDumpLine = 176;
constexpr DWORD GroupBriefDescription = 192;
constexpr DWORD GroupFreeText = 208;
constexpr DWORD GroupFramedHeading = 224;
constexpr DWORD GroupStart = 240;
constexpr DWORD GroupEnd = 256;

constexpr const char* ClassFileName = "orvel.cls";
constexpr const char* StateFileName = "orvel.ins";
constexpr const char* WorkingStateName = "local.ins";

// A field's text or label, its length as it stands.
std::string_view View(const CString& text)
{
    return {text, static_cast<std::size_t>(text.GetLength())};
}

// A field's text as the translation shows it: blanks trimmed from both ends (WriteLf ends it at its
// first NUL).
std::string_view Trimmed(const CString& text)
{
    // The view points into text, so it is good only as long as that string is neither changed nor
    // destroyed.
    std::string_view view = View(text);
    const auto blank = [](char c) {
        return c == ' ' || (c >= '\t' && c <= '\r');
    };
    while (!view.empty() && blank(view.front()))
        view.remove_prefix(1);
    while (!view.empty() && blank(view.back()))
        view.remove_suffix(1);
    return view;
}

void WriteRule()
{
    EndLine();
    Write("*******************************************************************************");
    EndLine();
}

// The logical names the console router takes.
constexpr const char* RouterNames[] = {
    "stdout", "wclips", "wdialog", "wdisplay", "werror", "wwarning", "wtrace", "wagenda", "stdin"};

// Answers 1 to claim a logical name; CLIPS then sends that name's output to RouterPrint.
int RouterQuery(void*, const char* logicalName)
{
    if (!logicalName)
        return 0;
    for (const char* name : RouterNames)
        if (std::strcmp(name, logicalName) == 0)
            return 1;
    return 0;
}

int RouterPrint(void*, const char*, const char* text)
{
    WriteLf(text ? text : "");
    return 0;
}

int RouterGetc(void*, const char*)
{
    // Signals end of input at once, so a rule that reads from the console cannot wait for a user.
    return -1;
}

int RouterUngetc(void*, int character, const char*)
{
    return character;
}

}  // namespace

AnalysisDriver::~AnalysisDriver()
{
    // Runs before the members are destroyed, so m_lock still holds the working copy during this
    // call.
    Hibernate();
}

CTrans& AnalysisDriver::Translator()
{
    if (!m_translator)
        m_translator = std::make_unique<CTrans>();
    return *m_translator;
}

// A missing key, a missing value or one that is not four bytes long gives 0, the same as no flags
// set.
DWORD AnalysisDriver::ReadWatchFlags(const char* valueName)
{
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, "Software\\Orsival\\Sorvik NT\\Analysis", 0, KEY_READ, &key) != ERROR_SUCCESS)
        return 0;
    DWORD flags = 0;
    DWORD size = sizeof(flags);
    DWORD type = 0;
    if (RegQueryValueExA(key, valueName, nullptr, &type, reinterpret_cast<BYTE*>(&flags), &size) != ERROR_SUCCESS ||
        size != sizeof(flags))
        flags = 0;
    RegCloseKey(key);
    return flags;
}

void AnalysisDriver::InstallConsoleRouter(void*)
{
    // Static, so the name outlives this call however long the router stays registered.
    static char name[] = "orvelInt";
    AddCLIPSRouter(name, 10, RouterQuery, RouterPrint, RouterGetc, RouterUngetc, nullptr);
}

void AnalysisDriver::SetUpAnalysis()
{
    if (m_setUp)
        return;
    // Set before the first step that can fail, so a failed set-up is not tried again and its
    // messages appear once.
    m_setUp = true;
    using namespace analysisfiles;
    const std::string source = AnalysisDirectory();
    std::string error;
    const std::string working = WorkingDirectory("marlet", error);
    if (working.empty()) {
        Err("%s\n", error.c_str());
        return;
    }
    // The lock comes before the copies, because copying replaces the state file that another run
    // may be using.
    m_lock = std::make_unique<WorkingLock>(working + "/marlet.lck");
    if (!m_lock->Held()) {
        Err("another run holds the analysis working copy in %s\n", working.c_str());
        Err("failed to initialize orvel\n");
        return;
    }
    for (const char* name : {StateFileName, ClassFileName}) {
        // Comparing pointers is enough, as name holds one of the two constants themselves. The
        // state comes in as orvel.ins and is stored as local.ins; the class file keeps its name.
        const std::string to = working + "/" + (name == StateFileName ? WorkingStateName : name);
        if (!CopyReplacing(source + "/" + name, to)) {
            // Printing may change errno, so the copy's error is kept across Err and put back for
            // ErrSystem.
            const int error = errno;
            Err("missing %s/%s file \n", source.c_str(), name);
            errno = error;
            ErrSystem(" file error ");
            return;
        }
    }
    ManualMode();
    const std::string classFile = working + "/" + ClassFileName;
    const std::string stateFile = working + "/" + WorkingStateName;
    if (Initiate(InstallConsoleRouter, classFile.c_str(), stateFile.c_str(), ReadWatchFlags("WatchFlags"), nullptr) ==
        1) {
        m_analysisOn = true;
        return;
    }
    Err("failed to initialize orvel\n");
}

void AnalysisDriver::Translate(BYTE* record, CEvtInfo& info)
{
    // Borrowed: the source checked the record, whose block outlives the translation.
    CEvtStruct event(reinterpret_cast<const EVENTLOGRECORD*>(record));
    event.GetUserString();
    event.GetTranslation();
    Translator().Translate(&event, info, "");
}

void AnalysisDriver::AddForAnalysis(BYTE* record)
{
    if (!m_analysisOn)
        return;
    CEvtInfo info;
    Translate(record, info);
    AddEvent(info);
}

void AnalysisDriver::Analyse()
{
    if (!m_analysisOn)
        return;
    int count = 0;
    if (Inference(count, "clKRS_Errlog") == 1 && count != 0)
        Communicate(PrintFinding, nullptr, this);
}

void AnalysisDriver::CleanAfterSource()
{
    if (m_analysisOn)
        CleanAndSave(nullptr, DeleteTransients);
}

const svp* AnalysisDriver::FindPair(const svp* pairs, const char* name)
{
    for (const svp* pair = pairs; pair; pair = pair->next)
        if (pair->name && std::strcmp(pair->name, name) == 0)
            return pair;
    return nullptr;
}

void AnalysisDriver::PrintFinding(const char* className, const svp* const pairs, void*)
{
    // A finding without pairs or of class clRPT_NoFault prints nothing, not even the closing rule.
    if (!className || !pairs || std::strcmp(className, "clRPT_NoFault") == 0)
        return;
    if (const svp* theory = FindPair(pairs, "TheoryID")) {
        Write("Callout Number: ");
        WriteLf(theory->value ? theory->value : "");
        EndLine();
    }
    if (const svp* full = FindPair(pairs, "FullDescription")) {
        Out("%s:", full->name);
        EndLine();
        WriteLf(full->value ? full->value : "");
        EndLine();
    }
    WriteRule();
    EndEvent();
}

void AnalysisDriver::TranslateAndPrint(BYTE* record, DWORD entry)
{
    CEvtInfo info;
    Translate(record, info);
    // Added before the check for fields, so an event that prints nothing still takes part in the
    // analysis.
    if (m_analysisOn)
        AddEvent(info);

    POSITION position = nullptr;
    if (!info.GetFirstFieldPosition(position))
        return;
    EndLine();
    Write("Entry Number                   ");
    WriteNumber(entry);
    EndLine();
    bool dumpOpen = false;
    CField* field = nullptr;
    // Filled for the fields that show their value: its capacity is reused.
    CString scratch;
    while (info.GetField(field, position)) {
        const std::string_view value = Trimmed(field->GetTransText(scratch));
        const CString& label = field->GetLabel();
        // Clearing the low four bits maps the ids 192 to 207 onto 192, so all sixteen take the
        // same branch.
        switch (field->GetId() & ~0xFu) {
        case GroupDumpLine:
            // The heading is printed once for a run of dump lines. Only a brief description closes
            // the dump, so other fields in between do not bring the heading again.
            if (!dumpOpen) {
                Write("Dump of event data:");
                EndLine();
                dumpOpen = true;
            }
            WriteLfLine("\t\t\t", value);
            break;
        case GroupBriefDescription:
            Write("Brief Description of Event:");
            EndLine();
            WriteLfLine("\t", value);
            dumpOpen = false;
            break;
        case GroupFreeText:
            WriteLfLine("                              \t\t", value);
            break;
        case GroupFramedHeading:
            EndLine();
            EndLine();
            Write("** ");
            WriteLf(View(label));
            Write(" **");
            EndLine();
            break;
        case GroupStart:
        case GroupEnd:
            break;
        default:
            // The label left-justified in 30 columns, counted after its CR LF line ends became LF, and the
            // blank that parts it from the value.
            WriteLfField(View(label), 30, value);
            break;
        }
    }
    WriteRule();
    EndEvent();
}

void AnalysisDriver::DumpEvent(BYTE* record)
{
    // The qualifier picks the free function; a bare DumpEvent would name this method and call
    // itself without end.
    marlet::DumpEvent(record);
}

}  // namespace marlet
