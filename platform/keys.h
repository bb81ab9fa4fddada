// The key queue in front of the front end: keys pushed by the platform come first.
#pragma once

#include <cstdint>

void KeyPush(uint16_t code);  // queued at the end; a full queue drops the key
uint16_t KeyWait();           // the next queued key, else the front end's next key
void KeyFlush();
uint16_t KeyCodeForChar(char c);  // the US keyboard's code for a printable character, else 0
inline uint16_t KeyReduce(uint16_t code) { return (code & 0xFF) ? uint16_t(code & 0xFF) : code; }
