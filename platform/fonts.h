// The one text routine, used by the program's DrawText and by titles, menus, labels and lists.
#pragma once

int FontCellWidth(int font);
int FontCellHeight(int font);
int FontTextWidth(int font, const char *text);
// rule RuleXor inverts under the glyph pixels; any other rule paints whole cells (opaque).
void FontDrawText(int x, int y, int rule, int font, const char *text);
// Draws at most count characters of text.
void FontDrawChars(int x, int y, int rule, int font, const char *text, int count);
