/*
 * Loads construct and state files into the engine and writes state files back. Both loaders go
 * through readFile, which hands records to a builder function and reports faults in the wording of
 * that kind of file. Both writers fill a temporary file through AtomicFile and an
 * EngineFileWriter, and the target changes only at Commit. Loading and saving hold the engine
 * mutex throughout, as they work on the shared session and the current module.
 */
#include "orvel/engine/ConstructFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>
#include <string>

#include "orvel/engine/Engine.h"
#include "orvel/engine/EngineFile.h"
#include "orvel/engine/EngineReport.h"
#include "orvel/engine/EngineSession.h"
#include "orvel/engine/InstanceText.h"

namespace engine {
namespace {

struct FaultTexts {
    const char* op;
    const char* headerRead;
    const char* id1;
    const char* version;
    const char* id2;
    const char* invalid;
};
constexpr FaultTexts kConstructTexts{"DLoadConstructs",
                                     "File Header Read failure for file",
                                     "OrVEL File ID1 Failure",
                                     "OrVEL File Version Failure",
                                     "OrVEL File ID2 Failure",
                                     "Construct File Invalid. "};
constexpr FaultTexts kStateTexts{"DLoadInstances",
                                 "OrVEL State File Header Read Failure",
                                 "OrVEL State File ID1 Failure",
                                 "OrVEL State File Version Failure",
                                 "OrVEL State File ID2 Failure",
                                 "Instance File Invalid."};

// Reads one file, reporting each fault in the texts of its kind; use() takes a record.
bool readFile(std::FILE* file, const FaultTexts& t, const char* useFailure, bool (*use)(std::string_view))
{
    // Counts records so that a report can name the one that failed. Faults inside a record add one
    // themselves, because such a record never reaches the record callback: after two good records,
    // a failed check reports "Record 3".
    std::uint32_t ordinal = 0;
    auto detail = [&] {
        return "Record " + std::to_string(ordinal);
    };
    auto fault = [&](ReadFault f) {
        switch (f) {
        case ReadFault::HeaderRead:
            Report(t.op, t.headerRead);
            break;
        case ReadFault::Signature:
            Report(t.op, t.id1);
            break;
        case ReadFault::Version:
            Report(t.op, t.version);
            break;
        case ReadFault::Name:
            Report(t.op, t.id2);
            break;
        case ReadFault::Alloc:
            Report(t.op, "Calloc failure");
            break;
        case ReadFault::Seek:
            Report(t.op, "Fseek failure");
            break;
        case ReadFault::TooLong:
            // The count moves on here too, although this report carries a fixed text in place of
            // the number.
            ++ordinal;
            Report(t.op, t.invalid, "Load Aborted.");
            break;
        case ReadFault::RecordHeaderRead:
            ++ordinal;
            Report(t.op, "Fread Construct Hdr failure", detail());
            break;
        case ReadFault::RecordRead:
            ++ordinal;
            Report(t.op, "Fread Construct failure", detail());
            break;
        case ReadFault::Check:
            ++ordinal;
            Report(t.op, "Construct Check failure", detail());
            break;
        }
    };
    auto record = [&](std::string_view text) {
        ++ordinal;
        if (use(text))
            return true;
        Report(t.op, useFailure, detail());
        return false;
    };
    return ReadEngineFile(file, fault, record);
}

bool buildRecord(std::string_view text)
{
    return Build(text);
}

bool makeRecord(std::string_view text)
{
    // The text check comes first, so text that is not a plain instance never reaches the engine.
    return IsPlainInstanceText(text) && MakeInstanceFromText(std::string(text));
}

std::string directoryOf(const std::string& path)
{
    // "/a/b" gives "/a", "/b" gives "/", and a bare "b" gives ".".
    auto slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// The new file takes the mode of the one it replaces.
void keepMode(int fd, const char* path)
{
    // mkstemp creates files readable by their owner alone, so without this step a save would
    // narrow the access to the file.
    struct stat st {};
    if (stat(path, &st) == 0) {
        fchmod(fd, st.st_mode & 07777);
    } else {
        // The umask can be read only by setting it, so the second call puts it back at once. A
        // mask of 022 gives a new file mode 0644.
        mode_t mask = umask(0);
        umask(mask);
        fchmod(fd, 0666 & ~mask);
    }
}

// Writes the file whole beside path, then puts it in place; the old file is never touched
// before the new one is complete on disk.
class AtomicFile {
public:
    explicit AtomicFile(const char* path) : m_path(path) {}
    // A stream or temporary name still set here means that Commit did not finish, so the leftover
    // is closed and removed. This is what lets the callers simply return on an error.
    ~AtomicFile()
    {
        if (m_stream)
            std::fclose(m_stream);
        if (!m_temp.empty())
            unlink(m_temp.c_str());
    }
    std::FILE* Open()
    {
        std::string base = m_path.substr(m_path.find_last_of('/') + 1);
        // The temporary file sits in the target's directory because rename and link do not work
        // across file systems. For "/var/x.db" the pattern is "/var/.x.db.XXXXXX".
        std::string temp = directoryOf(m_path) + "/." + base + ".XXXXXX";
        int fd = mkstemp(temp.data());
        if (fd < 0)
            return nullptr;
        m_temp = temp;
        keepMode(fd, m_path.c_str());
        m_stream = fdopen(fd, "wb");
        // With no stream to own it, the descriptor has to be closed here; the destructor removes
        // the file.
        if (!m_stream)
            close(fd);
        return m_stream;
    }
    // Flushes, syncs and puts the file in place: renamed over the old one, or (replace
    // false) linked only where no file exists yet. False leaves the old file as it was.
    bool Commit(bool replace = true)
    {
        // fflush must come first: it passes the buffered bytes to the system, and fsync can put on
        // disk only what the system has.
        if (std::fflush(m_stream) != 0 || fsync(fileno(m_stream)) != 0)
            return false;
        int rc = std::fclose(m_stream);
        // Cleared before rc is tested, since a stream must not be closed twice even when fclose
        // fails.
        m_stream = nullptr;
        if (rc != 0)
            return false;
        // rename replaces an existing file, while link refuses to. With replace false, EEXIST
        // counts as success: the file already there is kept and the new one is dropped.
        if (replace ? std::rename(m_temp.c_str(), m_path.c_str()) != 0
                    : link(m_temp.c_str(), m_path.c_str()) != 0 && errno != EEXIST)
            return false;
        if (!replace)
            unlink(m_temp.c_str());
        m_temp.clear();
        // Syncing the directory makes the new name itself last through a crash. A failure here is
        // ignored, because the file is already in place.
        int dir = open(directoryOf(m_path).c_str(), O_RDONLY | O_DIRECTORY);
        if (dir >= 0) {
            fsync(dir);
            close(dir);
        }
        return true;
    }

private:
    std::string m_path;
    std::string m_temp;
    std::FILE* m_stream = nullptr;
};

}  // namespace

// The caller keeps ownership of file; it is not closed here.
bool DLoadConstructs(std::FILE* file)
{
    std::lock_guard<std::recursive_mutex> lk(EngineMutex());
    if (!file) {
        Report("DLoadConstructs", "NULL File Pointer for file");
        return false;
    }
    return readFile(file, kConstructTexts, "Build Construct failure", buildRecord);
}

bool DLoadInstances()
{
    std::lock_guard<std::recursive_mutex> lk(EngineMutex());
    EngineSession& s = Session();
    ClearFocusStack();
    Reset();
    // A CLIPS reset puts the MAIN module on the focus stack, so the stack is cleared again
    // afterwards.
    ClearFocusStack();
    // A load that starts from an initiated or reloading session counts as a reload. Only a full
    // success sets kInitiated; after a failure the session stays in the state chosen here.
    s.state = (s.state == kReloading || s.state == kInitiated) ? kReloading : kLoading;
    if (!SetCurrentModule(kLibraryModule)) {
        Report("DLoadInstances", "Failed to find defmodule", kLibraryModule);
        return false;
    }
    std::FILE* file = s.statePath.empty() ? nullptr : std::fopen(s.statePath.c_str(), "rb");
    if (!file) {
        Report("DLoadInstances", "NULL File Pointer for OrVEL State File", s.statePath);
        return false;
    }
    bool ok = readFile(file, kStateTexts, "Make Instance failure", makeRecord);
    std::fclose(file);
    if (ok)
        s.state = kInitiated;
    return ok;
}

int DSaveInstances(const char* path)
{
    std::lock_guard<std::recursive_mutex> lk(EngineMutex());
    const char* op = "DSaveInstances";
    if (!SetCurrentModule(kLibraryModule)) {
        Report(op, "Failed to find defmodule", kLibraryModule);
        return 0;
    }
    if (!path || !*path) {
        Report(op, "NULL File Pointer");
        return 0;
    }
    if (!ClassExists("clORVEL")) {
        Report(op, "Failed to find OrVEL Class", "clORVEL");
        return 0;
    }
    // From here on, an early return drops the temporary file and leaves the old state file as it
    // was.
    AtomicFile target(path);
    std::FILE* stream = target.Open();
    std::uint32_t revision = static_cast<std::uint32_t>(Session().revision);
    EngineFileWriter writer(stream, kStateFileName, revision);
    // A failed Open is caught here as well: the null stream is tested before Begin is called.
    if (!stream || !writer.Begin()) {
        Report(op, "File Write Failure 1", std::string(path) + " " + std::strerror(errno));
        return 0;
    }
    for (const std::string& cls : ClassesOfCurrentModule()) {
        if (!IsSubclass(cls, "clORVEL"))
            continue;
        // PrintInstances covers direct instances only, which is why the loop goes through the
        // classes one by one. A failed Add returns false and stops the walk.
        if (!PrintInstances(cls, [&](const std::string& text) { return writer.Add(text); })) {
            Report(op, "File Write Failure 2", std::string(path) + " " + std::strerror(errno));
            return 0;
        }
    }
    if (!writer.Finish()) {
        bool flush = writer.LastFault() == EngineFileWriter::Fault::Flush;
        Report(
            op, flush ? "File Flush Failure" : "File Write Failure 3", std::string(path) + " " + std::strerror(errno));
        return 0;
    }
    if (!target.Commit()) {
        Report(op, "File Flush Failure", std::string(path) + " " + std::strerror(errno));
        return 0;
    }
    // The changed mark is cleared only after Commit, so a failed save still counts as unsaved.
    SetInstancesChanged(false);
    return 1;
}

bool CreateQVM(const char* path)
{
    const char* op = "CreateQVM";
    if (!path || !*path) {
        Report(op, "Null OrVEL State File Name Passed");
        return false;
    }
    AtomicFile target(path);
    std::FILE* stream = target.Open();
    if (!stream) {
        Report(op, "Failed to Create NEW OrVEL State File", path);
        return false;
    }
    Report(op, "Creating NEW OrVEL State File -", path, kNoError);
    EngineFileWriter writer(stream, kStateFileName, 0);
    // Begin and Finish with no Add between them give a valid file without records, at revision 0.
    if (!writer.Begin() || !writer.Finish()) {
        Report(op, "File Write Failure", std::to_string(errno));
        return false;
    }
    // If another process has created the file in the meantime, that file is kept and the call
    // still returns true.
    if (!target.Commit(false)) {
        Report(op, "Failed to Close NEW OrVEL State File", path);
        return false;
    }
    return true;
}

}  // namespace engine
