// The trace lines of the tests, spelled as the platform's trace writes them.
#include "tests/trace_words.h"

#include "screen/cell_table.h"
#include "tests/headless_run.h"

TraceArg::TraceArg(const char *text) : spelled(text ? TraceQuote(text) : "null") {}
TraceArg::TraceArg(const std::string &text) : spelled(TraceQuote(text)) {}

const char PressAnyKeyLine[] =
    "ShowKeyLabels null \"Press\" \"any\" \"Key\" null null \"Press\" \"any\" \"Key\" null";

std::string Call(const std::string &name, std::initializer_list<TraceArg> args) {
    std::string line = name;
    for (const TraceArg &arg : args) line += " " + arg.spelled;
    return line;
}

std::string Returning(const std::string &call, int result) {
    return call + " = " + std::to_string(result);
}

std::string GetKeyLine(uint16_t code) { return Returning("GetKey", code); }

std::string CursorBoxLine(int element) {
    int x = CellXOf(element), y = CellYOf(element);
    return Call("InvertBox", {x, y, x + CursorWidth - 1, y + CursorHeight - 1});
}
