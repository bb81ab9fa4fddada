// The program's shared state, below every room that reads or changes it: the selected element,
// the settings and the calculator flag; the cursor moves, the settings file, and the key tables
// every key loop dispatches through.
#pragma once

#include <cstdint>

extern int16_t CurrentElement;    // ElementIndex under the cursor, 0 to ElementCount - 1
extern int16_t DisplayLine1;      // PropertyCode of the panel's first line
extern int16_t DisplayLine2;      // PropertyCode of the panel's second line
extern int16_t CardLine[10];      // PropertyCodes of the data card, entries 1 to 9
extern int16_t CalculatorActive;  // 1 only while the molecular weight calculator runs

// A key loop's table: one row per key; a key without a row does nothing.
struct KeyCommand {
    uint16_t code;
    void (*action)();
};
// Runs the action of the code's row; the digits '1' to '9' jump the cursor (DigitJumpTable).
void DispatchKey(const KeyCommand *commands, int count, uint16_t code);

void LoadSettings();
void SaveSettings();

void CursorUp();
void CursorDown();
void CursorLeft();
void CursorRight();
extern const int16_t DigitJumpTable[9];  // targets of the digit keys '1' to '9'
