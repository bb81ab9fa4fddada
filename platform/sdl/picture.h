// The window's picture of the screen: the largest integer scale that fits, centred on a dark
// border, ink dark and paper light. On X the screen goes to the server as a bitmap, one bit a
// pixel, which the server paints in the two colours; on other displays through SDL's window
// surface. Neither loads a GPU or GL library.
#pragma once

#include <SDL.h>

#include "platform/backend.h"

// Before SDL starts. When a key ends the program, the wake-up SDL sends its window from a second
// X connection can reach the server after the window is gone; X's default answer to that error
// ends the process with status 1 when SDL closes that connection, before the banner. That error
// (an event sent to a window that no longer exists) is let pass; every other stays fatal.
void PictureBeforeVideo();
bool PictureOpen(SDL_Window *window);  // false: nothing to draw on
void PictureClose();
bool PicturePlaced();  // placed, and the window has kept its size since
// Places the screen in the window as it is now and paints the border and the whole screen.
void PicturePaint(ScreenBits screen);
// Rows y1 .. y2 - 1, bytes first .. last of each: converted now, sent by PictureSend.
void PictureBand(ScreenBits screen, int y1, int y2, int first, int last);
void PictureSend();
void PictureRepaint();  // after an exposure: sends again what the window shows
// A window position as a screen pixel; false on the border.
bool PictureToScreen(int &x, int &y);
