// The terminal itself: raw input, the alternate screen, what the terminal says it can do, and
// putting everything back on every way out.
#pragma once

#include <string>

struct TermAnswers {
    bool kitty = false;    // answered the kitty graphics query
    bool sixel = false;    // lists sixel graphics among its primary device attributes
    bool answered = false; // answered the device attributes query at all
    int cellWidth = 0, cellHeight = 0;  // a cell's pixels, 0 when not told
    std::string typed;     // bytes that came with the answers but were none (typed keys)
};

bool TtyOpen();             // raw mode and the alternate screen; false: no usable terminal
void TtyClose();            // puts the terminal back; safe to call again
void TtyAsk(int waitMs, TermAnswers &answers);  // the start-up queries, waitMs at most
bool TtySize(int &cols, int &rows, int &pixelWidth, int &pixelHeight);
void TtyWrite(const std::string &bytes);  // all of it; nothing more once it fails or a stop came
const char *TtyCap(const char *name);           // a terminfo string, "" when absent
int TtySignalFd();          // readable when SIGWINCH (or a return from a stop) asks to redraw
bool TtyTakeRedraw();       // clears the flag; true when a redraw was asked for

// Parses the answers to the start-up queries out of bytes read; public for the tests.
void TtyParseAnswers(const std::string &bytes, TermAnswers &answers, bool &complete);
