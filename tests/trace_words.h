// Trace lines spelled in the program's vocabulary: a test writes Call("DrawText", PanelX,
// PanelLine1Y, RuleOpaque, SmallFont, text) and gets the line the trace holds, decimal numbers
// and quoted texts, so that the tests name fonts, rules, styles and keys as the program does.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>

// One argument of a traced call: a number in decimal, a text quoted as the trace quotes it, or
// null for a missing text.
struct TraceArg {
    std::string spelled;
    TraceArg(int number) : spelled(std::to_string(number)) {}
    TraceArg(const char *text);
    TraceArg(const std::string &text);
};

// "NAME ARG ARG ..."
std::string Call(const std::string &name, std::initializer_list<TraceArg> args = {});
// "CALL = RESULT", the line of a call that returns a value.
std::string Returning(const std::string &call, int result);
// The line of a key read: "GetKey = CODE".
std::string GetKeyLine(uint16_t code);
// The ShowKeyLabels line of "Press any Key" over F2 to F4 and F7 to F9.
extern const char PressAnyKeyLine[];
// The InvertBox line of the cursor box on the element, from the cell table.
std::string CursorBoxLine(int element);
