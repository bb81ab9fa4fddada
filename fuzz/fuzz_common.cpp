// Shared parts of the settings fuzz targets: the folder, the input file, the eleven lookups,
// and a PalMemFail that stops the fuzzer instead of ending the run quietly with exit 99.
#include "fuzz/fuzz_common.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string>

#include "platform/config.h"
#include "platform/pal.h"

const FuzzKey FuzzKeys[] = {
    {"Dlines", "DLINE1"},  //  0
    {"Dlines", "DLINE2"},  //  1
    {"Dcard", "LINE1"},    //  2
    {"Dcard", "LINE2"},    //  3
    {"Dcard", "LINE3"},    //  4
    {"Dcard", "LINE4"},    //  5
    {"Dcard", "LINE5"},    //  6
    {"Dcard", "LINE6"},    //  7
    {"Dcard", "LINE7"},    //  8
    {"Dcard", "LINE8"},    //  9
    {"Dcard", "LINE9"},    // 10
};
static_assert(std::size(FuzzKeys) == FuzzKeyCount);

const char *FuzzSettingsFile = "";

namespace {
std::string Folder;
std::string FilePath;

void RemoveFolder() {
    if (DIR *listing = opendir(Folder.c_str())) {
        while (dirent *item = readdir(listing)) {
            if (std::strcmp(item->d_name, ".") == 0 || std::strcmp(item->d_name, "..") == 0)
                continue;
            unlink((Folder + "/" + item->d_name).c_str());
        }
        closedir(listing);
    }
    rmdir(Folder.c_str());
}
}  // namespace

// The normal budget is far above what any input under the fuzzer's length limit needs, so
// reaching this is a fault in the list's bookkeeping, not a big file.
void PalMemFail() {
    std::fprintf(stderr, "PalMemFail reached: the settings list ran out of its budget\n");
    std::abort();
}

void FuzzMakeFolder() {
    struct stat info;
    const char *base = std::getenv("KIV_FUZZ_TMP");
    if (base == nullptr || *base == '\0') {
        base = stat("/dev/shm", &info) == 0 && S_ISDIR(info.st_mode) ? "/dev/shm" : "/tmp";
    }
    std::string pattern = std::string(base) + "/kiv-fuzz-XXXXXX";
    FuzzCheck(mkdtemp(pattern.data()) != nullptr, "cannot make the fuzz folder");
    Folder = pattern;
    FilePath = Folder + "/KIV.CFG";
    FuzzSettingsFile = FilePath.c_str();
    std::atexit(RemoveFolder);
}

void FuzzWriteSettingsFile(const uint8_t *data, std::size_t size) {
    std::FILE *file = std::fopen(FuzzSettingsFile, "wb");
    FuzzCheck(file != nullptr, "cannot create KIV.CFG");
    bool written = size == 0 || std::fwrite(data, 1, size, file) == size;
    FuzzCheck(std::fclose(file) == 0 && written, "cannot write KIV.CFG");
}

void FuzzLoadValues(int16_t values[FuzzKeyCount]) {
    for (int i = 0; i < FuzzKeyCount; ++i) {
        values[i] = CfgGetInt(FuzzKeys[i].section, FuzzKeys[i].key, 0);
    }
}

void FuzzCheck(bool condition, const char *message) {
    if (condition) return;
    std::fprintf(stderr, "settings fuzz check failed: %s\n", message);
    std::abort();
}

bool FuzzFolderHoldsOnlyTheFile() {
    DIR *listing = opendir(Folder.c_str());
    if (listing == nullptr) return false;
    int others = 0;
    bool file = false;
    while (dirent *item = readdir(listing)) {
        if (std::strcmp(item->d_name, ".") == 0 || std::strcmp(item->d_name, "..") == 0) continue;
        if (std::strcmp(item->d_name, "KIV.CFG") == 0) {
            file = true;
        } else {
            ++others;
        }
    }
    closedir(listing);
    return file && others == 0;
}
