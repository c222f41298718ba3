// Fennick's load and unload: run by the dynamic loader when a process loads or unloads the library. The
// library always stays loaded; when loading failed its functions answer with their failure values.
#include "parameters/FennickState.h"

namespace {

__attribute__((constructor)) void FennickAttach()
{
    fennick::Load();
}

__attribute__((destructor)) void FennickDetach()
{
    fennick::Unload();
}

}  // namespace
