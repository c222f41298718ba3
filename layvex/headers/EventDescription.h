// The description of an NT event: its message, looked up in the message modules that the event's
// source registers, formatted with the record's insertion strings.
#pragma once

#include "layvex/framework/Layvex.h"
#include "port/win32/WinTypes.h"

// The decoder of the record's "Strings" field: the line "Brief Description of Event:".
void DecodeEventDescription(Xlate* line, DataField* field);

// Opens the source's key under the System, Application or Security log and loads its message and
// parameter modules (as data). Each output stays null when its value is missing or does not load; a
// source name that is not a plain key name finds no key. True when the message module was loaded.
bool LoadEventMessageModules(const char* source, HMODULE* messageModule, HMODULE* parameterModule);
