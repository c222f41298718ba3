// Fennick's load: run by the dynamic loader when a process loads the library. The library always stays
// loaded; when loading failed its functions answer with their failure values. The unload is the
// destruction of the library's state (FennickState.h), which closes the objects in the unload's order.
#include "parameters/FennickState.h"

namespace {

__attribute__((constructor)) void FennickAttach()
{
    fennick::Load();
}

}  // namespace
