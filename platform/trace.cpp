// The call trace. A line is built in a fixed buffer and written when it ends; a line still open
// when the program dies (out of memory inside an operation) is written as it stands by
// TraceFlush, so the trace shows where it stopped.
#include "platform/trace.h"

#include <cstring>

namespace {
std::FILE *TraceFile = nullptr;
bool Failed = false;  // a write or flush of the trace failed: the file is cut short
char Line[8192];
std::size_t Length = 0;
bool Open = false;

void Append(const char *text, std::size_t count) {
    if (count > sizeof Line - 2 - Length) count = sizeof Line - 2 - Length;  // room for "\n\0"
    std::memcpy(Line + Length, text, count);
    Length += count;
}
void Append(const char *text) { Append(text, std::strlen(text)); }
}  // namespace

void TraceSetFile(std::FILE *file) { TraceFile = file; }

void TraceBegin(const char *operation) {
    if (!TraceFile) return;
    if (Open) TraceEnd();
    Length = 0;
    Open = true;
    Append(operation);
}

void TraceInt(long value) {
    if (!TraceFile) return;
    char number[24];
    std::snprintf(number, sizeof number, " %ld", value);
    Append(number);
}

void TraceText(const char *text) {
    if (!TraceFile) return;
    if (text == nullptr) {
        Append(" null");
        return;
    }
    Append(" \"");
    for (const unsigned char *p = reinterpret_cast<const unsigned char *>(text); *p; ++p) {
        char piece[5];
        if (*p == '"' || *p == '\\') {
            piece[0] = '\\';
            piece[1] = char(*p);
            Append(piece, 2);
        } else if (*p >= 0x20 && *p <= 0x7E) {
            piece[0] = char(*p);
            Append(piece, 1);
        } else {
            std::snprintf(piece, sizeof piece, "\\x%02X", *p);
            Append(piece, 4);
        }
    }
    Append("\"");
}

void TraceRaw(const char *text) {
    if (TraceFile) Append(text);
}

void TraceResult(long value) {
    if (!TraceFile) return;
    char number[28];
    std::snprintf(number, sizeof number, " = %ld", value);
    Append(number);
}

void TraceEnd() {
    if (!TraceFile || !Open) return;
    Line[Length++] = '\n';
    if (std::fwrite(Line, 1, Length, TraceFile) != Length) Failed = true;
    Length = 0;
    Open = false;
}

void TraceFlush() {
    if (!TraceFile) return;
    TraceEnd();
    if (std::fflush(TraceFile) != 0 || std::ferror(TraceFile)) Failed = true;
}

bool TraceFailed() { return Failed; }
