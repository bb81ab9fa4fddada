// The scripted front end: keys come from the script, screenshots are written at the waits,
// Delay returns at once, and a script that runs dry ends the run with status 3.
#include <cstdio>
#include <cstdlib>

#include "platform/backend.h"
#include "platform/headless/headless.h"
#include "platform/keys.h"
#include "platform/raster.h"
#include "platform/screen_text.h"
#include "platform/trace.h"

namespace {
std::vector<ScriptItem> Script;
std::size_t Next = 0;
std::string ShotFolder;
bool NoGraphics = false;

bool Stopped = false;  // a screenshot refused the run: no more are written on the way out
ScriptEndHandler OnScriptEnd = nullptr;

// Writes the screenshots and the screen's texts that stand before the next key. A link in a
// file's place ends the run with status 2.
void TakePendingShots(ScreenBits screen) {
    while (!Stopped && Next < Script.size() && Script[Next].shot) {
        const ScriptItem &item = Script[Next];
        const char *what = item.text ? "text file" : "screenshot";
        std::string path;
        ShotResult result = item.text ? WriteScreenText(ShotFolder, item.name, path)
                                      : WriteShot(ShotFolder, item.name, screen, path);
        ++Next;
        if (result == ShotFailed)
            std::fprintf(stderr, "kiv-headless: cannot write %s %s\n", what,
                         Script[Next - 1].name.c_str());
        if (result == ShotIsALink) {
            Stopped = true;
            std::fprintf(stderr, "kiv-headless: %s '%s' is a link; not followed\n", what,
                         path.c_str());
            // This can run inside the exit handler (the shots pending at the end), where exit
            // may not be called again: flush by hand and end at once.
            TraceFlush();
            std::fflush(nullptr);
            std::_Exit(2);
        }
    }
}
}  // namespace

void HeadlessSetUp(std::vector<ScriptItem> script, std::string shotFolder, bool noGraphics) {
    Script = std::move(script);
    Next = 0;
    ShotFolder = std::move(shotFolder);
    NoGraphics = noGraphics;
    // The screen's text is kept only for a script that reads it.
    for (const ScriptItem &item : Script)
        if (item.text) TextStart();
}

void HeadlessFinish() { TakePendingShots(RasterScreen); }

void HeadlessOnScriptEnd(ScriptEndHandler handler) { OnScriptEnd = handler; }

bool BackendOpen() { return !NoGraphics; }
void BackendClose() {}

uint16_t BackendWaitKey(ScreenBits screen) {
    TakePendingShots(screen);
    if (Next >= Script.size()) {
        if (OnScriptEnd != nullptr) return OnScriptEnd();
        TraceFlush();
        std::fprintf(stderr, "kiv-headless: key script ended\n");
        std::fflush(stderr);
        std::exit(3);
    }
    const ScriptItem &item = Script[Next++];
    if (item.code == KeyPointerPress && item.x >= 0) KeyPressAt(item.x, item.y);
    return item.code;
}

void BackendDelay(ScreenBits, int) {}
