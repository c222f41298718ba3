// A file opened as an analysis document. A damaged archive opens nothing; one that opens saves and
// reads back with the same findings in the same order.
#include "apps/gui/AnaDoc.h"
#include "apps/gui/Finding.h"
#include "fuzz/support/InputFile.h"
#include "fuzz/support/PrivateRoot.h"
#include "fuzz/support/Require.h"
#include "port/afx/MessageBox.h"

#include <string>

namespace {

// Built on the first call, which comes after fuzzroot::SetUp has run, and then reused for every
// later input.
InputFile& Input()
{
    static InputFile file;
    return file;
}

// Walks both documents in step and stops at the first difference, so the same findings in another
// order do not match.
bool SameFindings(const CAnaDoc& a, const CAnaDoc& b)
{
    POSITION pa = nullptr;
    POSITION pb = nullptr;
    a.FirstFindingPosition(pa);
    b.FirstFindingPosition(pb);
    while (pa != nullptr && pb != nullptr) {
        CFinding* fa = nullptr;
        CFinding* fb = nullptr;
        // GetFinding also moves the position on; the loop has no other step towards its end.
        a.GetFinding(fa, pa);
        b.GetFinding(fb, pb);
        for (int field = CFinding::Derivation; field <= CFinding::FullDescription; ++field) {
            if (fa->GetField(field) != fb->GetField(field))
                return false;
        }
        if (fa->GetValue(CFinding::Reference) != fb->GetValue(CFinding::Reference) ||
            fa->GetValue(CFinding::Category) != fb->GetValue(CFinding::Category))
            return false;
    }
    // Both walks must end together: with three findings against two, pa is still set when pb is
    // null, and the result is false.
    return pa == nullptr && pb == nullptr;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzzroot::SetUp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Input().Hold(data, size);
    MessageBoxScript boxes;
    CAnaDoc doc;
    if (!doc.OnOpenDocument(Input().Path())) {
        // Checked after the failed open, so findings kept from a partly read archive are caught.
        FUZZ_REQUIRE(doc.GetFindingTotal() == 0);
        return 0;
    }
    const std::string saved = fuzzroot::Dir() + "/saved.qvn";
    FUZZ_REQUIRE(doc.OnSaveDocument(saved.c_str()));
    // A fresh document, so what is compared can only have come from the saved file.
    CAnaDoc again;
    FUZZ_REQUIRE(again.OnOpenDocument(saved.c_str()));
    FUZZ_REQUIRE(SameFindings(doc, again));
    return 0;
}
