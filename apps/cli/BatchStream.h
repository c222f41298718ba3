// The batch stream that /b opens: the text file whose lines Marlet runs as commands. It keeps the name /b
// gave and counts the lines read, so that a message can point at the line it is about.
#pragma once

#include <cstdio>
#include <string>

namespace marlet {

struct BatchInput {
    std::FILE* file = nullptr;  // null: no batch file is open, so no line can be read
    std::string name;
    unsigned linesRead = 0;
};

// /b: reads the named file from now on; a file that cannot be opened reads no line.
void OpenBatchFile(const char* path);
// Reads an open stream (owned from now on) as the batch file of that name; a null stream reads no line.
void UseBatchStream(std::FILE* stream, const char* name);
void CloseBatch();
BatchInput& Batch();

}  // namespace marlet
