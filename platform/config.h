// The settings list behind the Config... operations: an ordered, doubly linked list of entries
// read from and written to an INI-style file. Not traced; pal.cpp traces the entry points.
#pragma once

#include <cstdint>

struct CfgEntry {
    CfgEntry *previous;
    CfgEntry *next;
    char *section;  // shared by the consecutive entries of a section
    char *key;      // empty for section lines and lines without '='
    char *value;
    long line;      // line number in the file; 0 for the file-name entry
    bool ownsSection;  // this entry made the section copy, so CfgDiscard frees it here
};

struct CfgListRecord {
    CfgEntry *first;
    CfgEntry *last;
    char *currentSection;  // while reading
    char fileName[80];     // as given to ConfigNew
};

extern CfgListRecord CfgList;  // the one settings list the Config operations work on

constexpr int CfgLineSize = 256;  // read buffer: at most 255 characters of a line at a time

void CfgRead(const char *file);
int16_t CfgGetInt(const char *section, const char *key, int16_t fallback);
void CfgDiscard();
void CfgNew(const char *file);
void CfgSetInt(const char *section, const char *key, int16_t value);
int CfgWrite(const char *file);
