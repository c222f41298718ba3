// One file argument of a command: its heading, the count of the records that match, and the sections
// the switches ask for, in their fixed order.
#pragma once

namespace marlet {

class AnalysisDriver;
class CmdLine;

void PrintBanner();
void ProcessSource(const char* name, CmdLine& command, AnalysisDriver& driver);

}  // namespace marlet
