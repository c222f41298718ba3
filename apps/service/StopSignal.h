// The process-wide stop flag: set by a stop control and by StopWorker, never cleared. The worker sees it
// at CheckStop, which throws Stopping, the normal end of its work.
#pragma once

class Stopping {};

void SetStopFlag();
bool IsStopFlagSet();
void CheckStop();
