// The key script: white-space separated tokens, '#' comments to the end of the line, key names
// case-insensitive, single characters as they stand, 0xHHHH codes, and @shot and @text directives.
#include <cctype>
#include <cstdio>
#include <cstring>

#include "platform/headless/headless.h"
#include "platform/keys.h"
#include "platform/pal.h"

namespace {
struct NamedKey {
    const char *name;
    uint16_t code;
};
constexpr NamedKey NamedKeys[] = {
    {"F1", KeyF1},     {"F2", KeyF2},         {"F3", KeyF3},     {"F4", KeyF4},
    {"F5", KeyF5},     {"F6", KeyF6},         {"F7", KeyF7},     {"F8", KeyF8},
    {"F9", KeyF9},     {"F10", KeyF10},       {"S-F1", KeyShiftF1}, {"A-F10", KeyAltF10},
    {"Menu", KeyMenu}, {"Up", KeyUp},         {"Down", KeyDown}, {"Left", KeyLeft},
    {"Right", KeyRight}, {"Home", KeyHome},   {"End", KeyEnd},   {"PgUp", KeyPgUp},
    {"PgDn", KeyPgDn}, {"Enter", KeyEnter},   {"Esc", KeyEscape}, {"Space", KeySpace},
    {"Tab", KeyTab},   {"Backspace", KeyBackspace}, {"WheelUp", KeyWheelUp},
    {"WheelDown", KeyWheelDown},
};

bool SameName(const std::string &token, const char *name) {
    if (token.size() != std::strlen(name)) return false;
    for (std::size_t i = 0; i < token.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(token[i])) != std::tolower(name[i]))
            return false;
    return true;
}

bool ParseHex(const std::string &token, uint16_t &code) {
    if (token.size() < 3 || token.size() > 6 || token[0] != '0' ||
        (token[1] != 'x' && token[1] != 'X'))
        return false;
    unsigned value = 0;
    for (std::size_t i = 2; i < token.size(); ++i) {
        if (!std::isxdigit(static_cast<unsigned char>(token[i]))) return false;
        value = value * 16 +
                unsigned(std::isdigit(static_cast<unsigned char>(token[i]))
                             ? token[i] - '0'
                             : std::tolower(static_cast<unsigned char>(token[i])) - 'a' + 10);
    }
    code = uint16_t(value);
    return true;
}

bool ParseKey(const std::string &token, uint16_t &code) {
    if (token.size() == 1) {
        code = KeyCodeForChar(token[0]);
        return code != 0;
    }
    for (const NamedKey &key : NamedKeys) {
        if (SameName(token, key.name)) {
            code = key.code;
            return true;
        }
    }
    return ParseHex(token, code);
}

// A decimal number below limit, digits only.
bool ParseCoordinate(const std::string &text, int limit, int &value) {
    if (text.empty() || text.size() > 3) return false;
    value = 0;
    for (char c : text) {
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
        value = value * 10 + (c - '0');
    }
    return value < limit;
}

// "Click:X,Y", a press at screen pixel (X, Y); the name is case-insensitive like every key name.
// Returns false for a token that is no press at all; bad sets when it is one with bad numbers.
bool ParseClick(const std::string &token, int &x, int &y, bool &bad) {
    bad = false;
    if (token.size() < 6 || !SameName(token.substr(0, 6), "Click:")) return false;
    std::size_t comma = token.find(',', 6);
    bad = comma == std::string::npos ||
          !ParseCoordinate(token.substr(6, comma - 6), ScreenWidth, x) ||
          !ParseCoordinate(token.substr(comma + 1), ScreenHeight, y);
    return true;
}

// A screenshot name is a plain file name: it can never reach outside the shots folder.
bool SafeShotName(const std::string &name) {
    if (name.empty() || name.size() > 100 || name[0] == '.') return false;
    for (char c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '_' && c != '.')
            return false;
    return true;
}

// The token in quotes, every byte outside printable ASCII (a NUL too) and the backslash as
// \xHH, so the message is one whole line; then its place.
std::string Where(const std::string &token, int line, int column) {
    std::string quoted = "'";
    for (unsigned char c : token) {
        char piece[8];
        if (c < 0x20 || c > 0x7E || c == '\\') std::snprintf(piece, sizeof piece, "\\x%02X", c);
        else piece[0] = char(c), piece[1] = '\0';
        quoted += piece;
    }
    char place[64];
    std::snprintf(place, sizeof place, "' at line %d, column %d", line, column);
    return quoted + place;
}
}  // namespace

bool ParseKeyScript(const std::string &text, std::vector<ScriptItem> &items, std::string &error) {
    std::size_t i = 0;
    int line = 1;
    std::size_t lineStart = 0;
    bool wantShotName = false;
    std::string directive;  // the one waiting for its name
    int shotLine = 0, shotColumn = 0;
    while (i < text.size()) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == '\n') {
            ++line;
            lineStart = ++i;
            continue;
        }
        if (std::isspace(c)) {
            ++i;
            continue;
        }
        std::size_t start = i;
        while (i < text.size() && !std::isspace(static_cast<unsigned char>(text[i]))) ++i;
        std::string token = text.substr(start, i - start);
        int column = int(start - lineStart) + 1;
        if (token[0] == '#') {  // a comment to the end of the line ('#' itself is 0x0423)
            while (i < text.size() && text[i] != '\n') ++i;
            continue;
        }
        if (wantShotName) {
            if (!SafeShotName(token)) {
                error = std::string(directive == "@text" ? "bad text file name "
                                                         : "bad screenshot name ") +
                        Where(token, line, column) +
                        " (letters, digits, '-', '_' and '.', not starting with '.')";
                return false;
            }
            items.push_back({true, 0, token, -1, -1, directive == "@text"});
            wantShotName = false;
            continue;
        }
        if (token[0] == '@' && (token == "@shot" || token == "@text")) {
            wantShotName = true;
            directive = token;
            shotLine = line, shotColumn = column;
            continue;
        }
        int x = 0, y = 0;
        bool badPress = false;
        if (ParseClick(token, x, y, badPress)) {
            if (badPress) {
                error = "bad key token " + Where(token, line, column) +
                        " (a press is Click:X,Y with 0 <= X < 640 and 0 <= Y < 200)";
                return false;
            }
            items.push_back({false, KeyPointerPress, {}, x, y});
            continue;
        }
        uint16_t code = 0;
        if (!ParseKey(token, code)) {
            error = "bad key token " + Where(token, line, column);
            return false;
        }
        items.push_back({false, code, {}});
    }
    if (wantShotName) {
        error = directive + " without a name " + Where(directive, shotLine, shotColumn);
        return false;
    }
    return true;
}
