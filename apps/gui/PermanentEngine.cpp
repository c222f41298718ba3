/*
 * Runs a private engine on the permanent database, putting the shared engine to sleep before the
 * private one is initiated.
 */
#include "apps/gui/PermanentEngine.h"

#include "apps/gui/StateDbPaths.h"
#include "orvel/Orvel.h"

CPermanentEngine::CPermanentEngine() : m_Shared(Orvel::GetStaticOrvel()), m_pEngine(new Orvel) {}

CPermanentEngine::~CPermanentEngine()
{
    m_pEngine->Hibernate();
    delete m_pEngine;
    // The shared engine is deleted only when this was its last reference; otherwise its other
    // holders keep it.
    if (m_Shared.RemoveRef() == 0)
        delete &m_Shared;
}

int CPermanentEngine::Initiate(void (*userInit)(void*), UINT watchFlags)
{
    if (m_Shared.GetState() == Orvel::Initiated || m_Shared.GetState() == Orvel::Inferring)
        m_Shared.Hibernate();
    CStateDbPaths paths;
    if (!paths.Prepare())
        return 0;
    return m_pEngine->Initiate(userInit, paths.ClassLibrary(), paths.StateDb(), watchFlags, nullptr);
}
