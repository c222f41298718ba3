// Where the analysis finds its engine files and keeps its working copy of the state database.
//
// The class library "orvel.cls" and the state database "orvel.ins" come from the analysis directory
// ($SORVIK_ANALYSIS_DIR, else "Analysis" in the install directory, the parent of the program's own
// directory). The run works on copies in a directory of the user's own (created 0700; a directory that
// is not the user's, or that others can enter, is refused), made only once the run holds that
// directory's lock, so that a running instance's state is never overwritten.
#pragma once

#include <string>

namespace marlet {

std::string AnalysisDirectory();
// ${XDG_STATE_HOME:-$HOME/.local/state}/sorvik/marlet, created when missing; empty with a message on the
// error stream when it cannot be made safe.
std::string WorkingDirectory();

// An exclusive lock on a lock file in the working directory, held until the object is gone.
class WorkingLock {
public:
    explicit WorkingLock(const std::string& directory);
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

}  // namespace marlet
