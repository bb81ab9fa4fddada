// Keys from the terminal, read and told apart by libtermkey, as the palmtop's key codes.
#pragma once

#include <cstdint>
#include <string>

#include "platform/term/layout.h"

// What one key of the terminal asks of the front end, beside a palmtop key.
enum TermAction { ActNone, ActKey, ActToggleFull, ActPanLeft, ActPanRight, ActPanUp, ActPanDown,
                  ActClosed };

bool InputOpen(const std::string &typedAlready);  // keys typed during the queries come first
void InputClose();
// Waits at most timeoutMs (-1: no limit) for input on the terminal or a redraw request; returns
// the action of one key, with its code in code. ActNone: the time ran out or a redraw is due.
TermAction InputNext(int timeoutMs, const TermLayout &layout, uint16_t &code);

// The palmtop's code for a key termkey names, for the tests: a function key by number, or a
// printable character; mods as termkey's (1 Shift, 2 Alt, 4 Ctrl).
uint16_t InputFunctionKey(int number, int mods);
