// Where an analysis finds its engine files and keeps its working copies (the command-line program and
// the windowed program share this).
//
// The class library "orvel.cls" and the state database "orvel.ins" come from the analysis directory
// ($SORVIK_ANALYSIS_DIR, else "Analysis" in the install directory, the parent of the program's own
// directory): an install directory is not writable by its users. Each program works on copies in a
// directory of the user's own, one per program (created 0700; a directory that is not the user's, or
// that others can enter, is refused).
#pragma once

#include <string>

namespace analysisfiles {

std::string AnalysisDirectory();
// ${XDG_STATE_HOME:-$HOME/.local/state}/sorvik/<program>, created when missing; empty, with why in error,
// when it cannot be made safe.
std::string WorkingDirectory(const char* program, std::string& error);

// An exclusive lock on a lock file, held until the object is gone; another holder (in any process)
// makes it fail at once.
class WorkingLock {
public:
    explicit WorkingLock(const std::string& lockFile);
    ~WorkingLock();
    WorkingLock(const WorkingLock&) = delete;
    WorkingLock& operator=(const WorkingLock&) = delete;

    bool Held() const { return m_fd >= 0; }

private:
    int m_fd = -1;
};

// Copies `from` to `to` through a new file beside `to` that replaces it by rename, so that a link at
// `to` is replaced rather than followed. False with errno set when it fails.
bool CopyReplacing(const std::string& from, const std::string& to);
// Copies `from` to `to` as CopyReplacing does when `to` does not exist yet; true when `to` is there.
bool CopyIfMissing(const std::string& from, const std::string& to);

}  // namespace analysisfiles
