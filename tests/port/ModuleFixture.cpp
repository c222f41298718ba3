#include "tests/port/ModuleFixture.h"

#include "port/afx/Modules.h"

namespace {
const ModuleString kFixtureStrings[] = {
    {7100, "Library text"},
    {7200, "Only in the library"},
};
ModuleStringTable fixtureStrings(kFixtureStrings);
}  // namespace

HINSTANCE FixtureModule()
{
    return fixtureStrings.Handle();
}

CString FixtureLoad(UINT id)
{
    ResourceModuleScope scope(FixtureModule());
    CString text;
    text.LoadString(id);
    return text;
}
