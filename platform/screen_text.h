// The screen's text, kept beside its pixels for those who read it in words (the page's screen
// reader, kiv-headless's @text): every text the platform draws, with its place, font and the
// window it stands in, dropped again when it is erased; the words the program gives for images;
// and the key labels. Nothing is kept unless a front end has asked for it with TextStart, so a
// run that no one reads pays one test of ScreenTextOn per text and per box.
#pragma once

#include <cstdint>

struct PalWindow;

extern bool ScreenTextOn;
void TextStart();  // from now on the screen's text is kept
void TextClear();  // the screen was cleared

// From the one text routine: count cells of text drawn at (x, y), cut at the screen's edge.
// Under exclusive-or the same text drawn again at the same place takes it away; opaque text
// takes away the texts its cells cover.
void TextDrawn(int x, int y, int rule, int font, const char *text, int count);
// What the text drawn last is: a window's title, or the highlighted row of a menu or list.
constexpr int TextTitle = 1;
constexpr int TextHighlighted = 2;
void TextMarkLast(int mark);
// A box of ink or paper: the visible texts it covers are gone.
void TextBoxFilled(int x1, int y1, int x2, int y2);
// The label of key 0 (F1) .. 9 (F10), kept apart from the screen's other texts.
void TextKeyLabel(int key, const char *label);
// A window and its shadow cover (x1, y1)-(x2, y2); closing it takes away what was drawn in it.
void TextWindowOpened(const PalWindow *window, int x1, int y1, int x2, int y2);
void TextWindowClosed(const PalWindow *window);
// The words for the part (x1, y1)-(x2, y2) of an image, shown and taken away like an inverted
// box: the same words for the same place again take them away.
void TextImage(int x1, int y1, int x2, int y2, const char *const *parts);

// At a key wait, once the front end has read the text: what is drawn from now on is new.
void TextWaited();

// The screen's text in reading order, UTF-8, into out (at most size bytes, always ended by a
// zero byte); returns the bytes written before the zero. The topmost window first: a line
// "window TITLE" ("window" when it has none), then its lines; then "screen" and the lines of the
// screen beneath the windows; then "keys" and the labels, "F1 Help". A line of text is two
// characters, "> " for a highlighted row and "  " otherwise, then the text. Texts that touch on
// one row of the screen (a formula's symbols and counts) make one line. A window's lines are the
// image words first, then its texts from top to bottom and left to right; texts under a window
// above are not read. With changes, every line starts with one more character: '*' when it is
// new since the last wait (a window opened, a text drawn, a key label changed), ' ' otherwise.
int TextRead(char *out, int size, bool changes);
