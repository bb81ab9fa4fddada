// The user's property choices in KIV.CFG: LoadSettings copies the eleven codes out of the
// settings list at start-up, SaveSettings writes them into a fresh file after each dialog.
#include <iterator>

#include "platform/pal.h"
#include "state/state.h"

namespace {
constexpr const char *SettingsFile = "KIV.CFG";

struct SettingKey {
    const char *section;
    const char *key;
    int16_t *value;
};

// In file order: the two panel lines, then the nine data-card lines.
const SettingKey SettingKeys[] = {
    {"Dlines", "DLINE1", &DisplayLine1},  //  0
    {"Dlines", "DLINE2", &DisplayLine2},  //  1
    {"Dcard", "LINE1", &CardLine[1]},     //  2
    {"Dcard", "LINE2", &CardLine[2]},     //  3
    {"Dcard", "LINE3", &CardLine[3]},     //  4
    {"Dcard", "LINE4", &CardLine[4]},     //  5
    {"Dcard", "LINE5", &CardLine[5]},     //  6
    {"Dcard", "LINE6", &CardLine[6]},     //  7
    {"Dcard", "LINE7", &CardLine[7]},     //  8
    {"Dcard", "LINE8", &CardLine[8]},     //  9
    {"Dcard", "LINE9", &CardLine[9]},     // 10
};
static_assert(std::size(SettingKeys) == 11);
}  // namespace

// A missing file, key or number leaves that code 0.
void LoadSettings() {
    ConfigRead(SettingsFile);
    for (const SettingKey &setting : SettingKeys) {
        *setting.value = ConfigGetInt(setting.section, setting.key, 0);
    }
    ConfigDiscard();
}

// Starts from an empty list, so the file holds exactly the eleven codes; a failed write is
// silent and the codes stay in effect for the run.
void SaveSettings() {
    ConfigNew(SettingsFile);
    for (const SettingKey &setting : SettingKeys) {
        ConfigSetInt(setting.section, setting.key, *setting.value);
    }
    ConfigWrite(SettingsFile);
    ConfigDiscard();
}
