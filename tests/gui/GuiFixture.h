// The windowed program as the tests drive it: a machine of their own (SORVIK_ROOT and the user's settings
// under a temporary directory, TZ=UTC), the program started once per test program on the display-less
// platform, and the documents and views it has open.
#pragma once

#include "apps/gui/SorvikApp.h"
#include "apps/gui/SorvikDoc.h"
#include "apps/gui/SorvikView.h"
#include "tests/support/evt/EvtFixture.h"

#include <string>
#include <vector>

namespace guifixture {

// A fresh temporary directory, removed with everything in it.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    std::string File(const std::string& name) const { return path + "/" + name; }
    std::string path;
};

// Points SORVIK_ROOT and XDG_CONFIG_HOME at a temporary directory for the rest of the process.
const TempDir& Machine();

// The program with its main frame, started once per test program.
CSorvikApp& App();
// The same with every document closed.
CSorvikApp& FreshApp();
CSorvikDoc* ActiveDocument();
CSorvikView* ActiveView();
// Opens a file as File Open does and gives its view (null when it did not open).
CSorvikView* OpenView(const std::string& path);

// An event of the given number, source, type and times (8-bit names, as the readers hand records out,
// or UTF-16 as logs store them).
evtfixture::Bytes Event(
    DWORD number, const std::string& source, WORD type = 4, DWORD generated = 0, DWORD written = 0, bool utf16 = false);
// A whole file's bytes, and a file made of bytes (replacing what was there).
std::string ReadBytes(const std::string& path);
void WriteBytes(const std::string& path, const std::string& bytes);

// A backup log of the records in the form logs store them.
std::string WriteLog(const std::string& path, const std::vector<evtfixture::Bytes>& records);
// What a shell command writes on its standard output.
std::string CommandOutput(const std::string& command);
// How often what occurs in text.
std::size_t Occurrences(const std::string& text, const std::string& what);
// The number of pages of a PDF file (pdfinfo), 0 when it cannot be read.
int PdfPages(const std::string& pdf);

// The events of a document in order, as (record number, source name).
std::vector<std::pair<DWORD, std::string>> Events(const CDoc& doc);

}  // namespace guifixture
