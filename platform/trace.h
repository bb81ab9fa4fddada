// The call trace: one line per platform operation the program calls, for kiv-headless.
// Costs one test of a flag when no trace file is set.
#pragma once

#include <cstdio>

void TraceSetFile(std::FILE *file);  // null: no trace

void TraceBegin(const char *operation);  // starts a line with the operation's name
void TraceInt(long value);               // " value"
void TraceText(const char *text);        // " \"text\"" with escapes, or " null"
void TraceRaw(const char *text);         // as it stands
void TraceResult(long value);            // " = value"
void TraceEnd();                         // ends and writes the line
void TraceFlush();                       // writes a line left open and flushes the file
bool TraceFailed();                      // a line or the flush could not be written
