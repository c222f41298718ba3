// A file opened as an event-log document, in the form its name gives (the input's first byte chooses the
// name's end). Every event taken is a whole record, and the document saved as its own archive reads back
// with as many events.
#include "apps/gui/SorvikDoc.h"
#include "fuzz/support/InputFile.h"
#include "fuzz/support/PrivateRoot.h"
#include "fuzz/support/Require.h"
#include "port/afx/MessageBox.h"

#include <unistd.h>
#include <filesystem>
#include <string>

namespace {

const char* const kForms[] = {".qzt", ".pel", ".rvt", ".evt", ".log", ".bin", ".pel.QZT"};
constexpr std::size_t kFormCount = sizeof kForms / sizeof kForms[0];

InputFile& Input()
{
    static InputFile file;
    return file;
}

void CheckEvent(CEvtStruct* event, void*)
{
    FUZZ_REQUIRE(event->GetEventLength() >= sizeof(EVENTLOGRECORD));
    FUZZ_REQUIRE(event->GetEvent()->Length == event->GetEventLength());
    fuzzcheck::Touch(event->GetEvent(), event->GetEventLength());
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzzroot::SetUp();
    // Each form's name links to the one input file, so the readers open it by that name.
    std::filesystem::create_directories(fuzzroot::Dir() + "/open");
    for (const char* form : kForms)
        symlink(Input().Path(), (fuzzroot::Dir() + "/open/input" + form).c_str());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    Input().Hold(data + 1, size - 1);
    const std::string name = fuzzroot::Dir() + "/open/input" + kForms[data[0] % kFormCount];
    MessageBoxScript boxes;
    CSorvikDoc doc;
    if (!doc.OnOpenDocument(name.c_str()))
        return 0;
    doc.ForEachEvent(CheckEvent, nullptr);
    const std::string saved = fuzzroot::Dir() + "/open/saved.qzt";
    FUZZ_REQUIRE(doc.OnSaveDocument(saved.c_str()));
    CSorvikDoc again;
    FUZZ_REQUIRE(again.OnOpenDocument(saved.c_str()));
    FUZZ_REQUIRE(again.GetEventCount() == doc.GetEventCount());
    return 0;
}
