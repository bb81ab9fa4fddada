// File helpers of the host generators: gzip reading (zlib), whole-file writing, PBM previews.
#include "gen/gen_common.h"

#include <zlib.h>

#include <cstdarg>

bool ReadMaybeGzipped(const std::string &path, std::vector<uint8_t> &bytes) {
    gzFile file = gzopen(path.c_str(), "rb");  // reads plain files unchanged
    if (!file) return false;
    bytes.clear();
    uint8_t buffer[4096];
    int got = 0;
    while ((got = gzread(file, buffer, sizeof buffer)) > 0)
        bytes.insert(bytes.end(), buffer, buffer + got);
    bool ok = got == 0;
    gzclose(file);
    return ok;
}

bool WriteWholeFile(const std::string &path, const std::string &text) {
    FILE *file = std::fopen(path.c_str(), "wb");
    if (!file) {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        return false;
    }
    bool ok = std::fwrite(text.data(), 1, text.size(), file) == text.size();
    ok = std::fclose(file) == 0 && ok;
    if (!ok) std::fprintf(stderr, "failed writing %s\n", path.c_str());
    return ok;
}

bool WritePbm(const std::string &path, const Canvas &canvas) {
    std::string text = Format("P4\n%d %d\n", canvas.width, canvas.height);
    for (int y = 0; y < canvas.height; ++y) {
        for (int x = 0; x < canvas.width; x += 8) {
            int byte = 0;
            for (int bit = 0; bit < 8; ++bit) byte |= GetPixel(canvas, x + bit, y) << (7 - bit);
            text.push_back(char(byte));
        }
    }
    return WriteWholeFile(path, text);
}

std::string Format(const char *format, ...) {
    va_list args;
    va_start(args, format);
    va_list copy;
    va_copy(copy, args);
    int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string text(size_t(length > 0 ? length : 0), '\0');
    if (length > 0) std::vsnprintf(text.data(), text.size() + 1, format, args);
    va_end(args);
    return text;
}
