// The scripted runner's pieces: the key script, the screenshots and the run's settings.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/backend.h"

struct ScriptItem {
    bool shot;           // a directive (@shot or @text) rather than a key
    uint16_t code;       // the key code; KeyPointerPress for a press
    std::string name;    // the screenshot's or the text file's name
    int x = -1, y = -1;  // a press's screen pixel
    bool text = false;   // @text: the screen's text rather than a screenshot
};

// Parses a key script. On a bad token returns false with a one-line message in error.
bool ParseKeyScript(const std::string &text, std::vector<ScriptItem> &items, std::string &error);

enum ShotResult { ShotWritten, ShotFailed, ShotIsALink };
// Writes NAME.pbm and NAME.png of the screen into folder, never through a link; path is the
// file last tried.
ShotResult WriteShot(const std::string &folder, const std::string &name, ScreenBits screen,
                     std::string &path);

// Writes NAME.txt, the screen's text, into folder the same way.
ShotResult WriteScreenText(const std::string &folder, const std::string &name, std::string &path);

// The run as the command line set it up; the backend plays the script.
void HeadlessSetUp(std::vector<ScriptItem> script, std::string shotFolder, bool noGraphics);
void HeadlessFinish();  // writes screenshots still pending

// What the backend does when the program waits for a key past the script's end: by default the
// run ends with status 3. A test that plays scripts in its own process sets a handler instead,
// which gives the key to return. Null: the default.
using ScriptEndHandler = uint16_t (*)();
void HeadlessOnScriptEnd(ScriptEndHandler handler);
