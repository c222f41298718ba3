/*
 * Holds the one session object, built at the first call and shared by its callers.
 */
#include "orvel/engine/EngineSession.h"

namespace engine {

EngineSession& Session()
{
    static EngineSession session;
    return session;
}

}  // namespace engine
