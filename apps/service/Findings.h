// The callback through which the engine hands the service its findings.
#pragma once

#include "orvel/Svp.h"

// Given to Orvel::Communicate with the service object as user pointer. Ignores "clRPT_NoFault", a missing
// pair list and a null user; everything else goes to AutoAnalysisService::OnFinding, whose exceptions
// stop here.
void FindingCallback(const char* className, const svp* const list, void* user);
