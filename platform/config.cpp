// The settings list: reading an INI-style file into it, looking numbers up and adding values.
// Writing it back is config_save.cpp's.
#include "platform/config.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

#include "platform/memory.h"

CfgListRecord CfgList = {};

namespace {
// The palmtop's long is 32 bits: numbers convert as its strtol does, saturating there.
constexpr int64_t LongMax = 2147483647;
constexpr int NoDigit = 99;

bool CfgIsSpace(char c) {
    unsigned char byte = static_cast<unsigned char>(c);
    return byte == ' ' || (byte >= 9 && byte <= 13);
}

// Trims in place and returns the start of the trimmed text.
char *CfgTrim(char *text) {
    while (CfgIsSpace(*text)) ++text;
    char *end = text + std::strlen(text);
    while (end > text && CfgIsSpace(end[-1])) --end;
    *end = '\0';
    return text;
}

// One pair of enclosing apostrophes is dropped; nothing else is unescaped.
char *CfgUnquote(char *text) {
    std::size_t length = std::strlen(text);
    if (length < 2 || text[0] != '\'' || text[length - 1] != '\'') return text;
    text[length - 1] = '\0';
    return text + 1;
}

CfgEntry *CfgNewEntry(char *section, bool owns, const char *key, const char *value,
                           long line) {
    auto *entry = static_cast<CfgEntry *>(PalAlloc(sizeof(CfgEntry)));
    entry->previous = nullptr;
    entry->next = nullptr;
    entry->section = section;
    entry->ownsSection = owns;
    entry->key = PalStrDup(key);
    entry->value = PalStrDup(value);
    entry->line = line;
    return entry;
}

// Reading appends at the tail, so a file of any length is read in one pass.
void CfgAppend(CfgEntry *entry) {
    entry->previous = CfgList.last;
    if (CfgList.last != nullptr) {
        CfgList.last->next = entry;
    } else {
        CfgList.first = entry;
    }
    CfgList.last = entry;
}

// Inserts after place (at the front when place is null) and numbers the lines that follow on.
void CfgInsertAfter(CfgEntry *place, CfgEntry *entry) {
    if (place == nullptr) {
        entry->next = CfgList.first;
        CfgList.first = entry;
        entry->line = 1;
    } else {
        entry->next = place->next;
        place->next = entry;
        entry->line = place->line + 1;
    }
    entry->previous = place;
    if (entry->next != nullptr) {
        entry->next->previous = entry;
    } else {
        CfgList.last = entry;
    }
    for (CfgEntry *after = entry->next; after != nullptr; after = after->next) {
        ++after->line;
    }
}

// Opens only a regular file; a folder, FIFO or device counts as unreadable. The open does not
// wait for a FIFO's writer.
std::FILE *CfgOpenForReading(const char *file) {
    int fd = open(file, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return nullptr;
    struct stat status;
    if (fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        close(fd);
        return nullptr;
    }
    int flags = fcntl(fd, F_GETFL);
    if (flags != -1) fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    std::FILE *stream = fdopen(fd, "rb");
    if (stream == nullptr) close(fd);
    return stream;
}

// One line of the file (or one 255-character piece of a longer one) becomes one entry.
void CfgReadLine(char *buffer, long line) {
    char *text = CfgTrim(buffer);
    std::size_t length = std::strlen(text);
    bool sectionLine = length >= 2 && text[0] == '[' && text[length - 1] == ']';
    if (sectionLine) {
        text[length - 1] = '\0';
        ++text;
        CfgList.currentSection = PalStrDup(text);
    }
    const char *key = "";
    const char *value = text;  // a section line keeps its bare name, so it is written back as one
    if (char *equals = std::strchr(text, '='); equals != nullptr) {
        *equals = '\0';
        key = CfgTrim(text);
        value = CfgUnquote(CfgTrim(equals + 1));
    } else if (!sectionLine) {
        value = CfgUnquote(text);
    }
    CfgAppend(CfgNewEntry(CfgList.currentSection, sectionLine, key, value, line));
}

const CfgEntry *CfgFind(const char *section, const char *key) {
    for (const CfgEntry *entry = CfgList.first; entry != nullptr; entry = entry->next) {
        if (std::strcmp(entry->section, section) == 0 && std::strcmp(entry->key, key) == 0) {
            return entry;
        }
    }
    return nullptr;
}

int CfgDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'z') return c - 'a' + 10;
    if (c >= 'A' && c <= 'Z') return c - 'A' + 10;
    return NoDigit;
}

// strtol with base 0 for a 32-bit long: returns where the conversion stopped, which is the start
// of the text when there is no number at all.
const char *CfgConvert(const char *text, int32_t *number) {
    const char *at = text;
    while (CfgIsSpace(*at)) ++at;
    bool negative = *at == '-';
    if (*at == '+' || *at == '-') ++at;
    int base = 10;
    if (at[0] == '0' && (at[1] == 'x' || at[1] == 'X') && CfgDigit(at[2]) < 16) {
        base = 16;
        at += 2;
    } else if (at[0] == '0') {
        base = 8;
    }
    const int64_t limit = negative ? LongMax + 1 : LongMax;
    const char *digits = at;
    int64_t magnitude = 0;
    for (; CfgDigit(*at) < base; ++at) {
        magnitude = magnitude * base + CfgDigit(*at);
        if (magnitude > limit) magnitude = limit;
    }
    *number = 0;
    if (at == digits) return text;
    *number = static_cast<int32_t>(negative ? -magnitude : magnitude);
    return at;
}

}  // namespace

void CfgNew(const char *file) {
    std::snprintf(CfgList.fileName, sizeof CfgList.fileName, "%s", file != nullptr ? file : "");
    CfgList.currentSection = PalStrDup(CfgList.fileName);
    CfgAppend(CfgNewEntry(CfgList.currentSection, true, "", CfgList.fileName, 0));
}

void CfgRead(const char *file) {
    if (file == nullptr) return;
    std::FILE *stream = CfgOpenForReading(file);
    if (stream == nullptr) return;
    CfgNew(file);
    char buffer[CfgLineSize];
    long line = 0;
    while (std::fgets(buffer, sizeof buffer, stream) != nullptr) CfgReadLine(buffer, ++line);
    std::fclose(stream);
}

int16_t CfgGetInt(const char *section, const char *key, int16_t fallback) {
    if (section == nullptr || key == nullptr) return fallback;
    const CfgEntry *entry = CfgFind(section, key);
    if (entry == nullptr) return fallback;  // the value "NAN", which never converts
    int32_t number = 0;
    const char *stop = CfgConvert(entry->value, &number);
    if (*stop != '\0' && *stop != ' ' && *stop != '\t' && *stop != ';') return fallback;
    return static_cast<int16_t>(static_cast<uint16_t>(static_cast<uint32_t>(number)));
}

void CfgSetInt(const char *section, const char *key, int16_t value) {
    if (section == nullptr || key == nullptr) return;
    char text[8];
    std::snprintf(text, sizeof text, "%d", value);
    CfgEntry *start = CfgList.first;
    while (start != nullptr && std::strcmp(start->section, section) != 0) start = start->next;
    if (start == nullptr) {
        char *name = PalStrDup(section);
        CfgEntry *header = CfgNewEntry(name, true, "", section, 0);
        CfgInsertAfter(CfgList.last, header);
        CfgInsertAfter(header, CfgNewEntry(name, false, key, text, 0));
        return;
    }
    // After the section's last key; in a section without keys, right under its first line.
    CfgEntry *place = start;
    for (CfgEntry *entry = start; entry != nullptr; entry = entry->next) {
        if (std::strcmp(entry->section, section) != 0) break;
        if (entry->key[0] != '\0') place = entry;
    }
    CfgInsertAfter(place, CfgNewEntry(place->section, false, key, text, 0));
}

void CfgDiscard() {
    CfgEntry *entry = CfgList.first;
    while (entry != nullptr) {
        CfgEntry *next = entry->next;
        if (entry->ownsSection) PalFree(entry->section);
        PalFree(entry->key);
        PalFree(entry->value);
        PalFree(entry);
        entry = next;
    }
    CfgList.first = nullptr;
    CfgList.last = nullptr;
    CfgList.currentSection = nullptr;
    CfgList.fileName[0] = '\0';
}
