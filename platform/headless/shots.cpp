// Screenshots of the 640 x 200 screen: binary PBM (1 = ink) and a 1:1 PNG (ink black), the PNG
// written with stored deflate blocks so the runner needs no image library; and the screen's text.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <vector>

#include "platform/headless/headless.h"
#include "platform/screen_text.h"

namespace {
constexpr int Width = ScreenWidth, Height = ScreenHeight, RowBytes = ScreenRowBytes;

uint32_t Crc32(const uint8_t *data, std::size_t length, uint32_t crc = 0) {
    static uint32_t table[256];
    if (table[1] == 0) {
        for (uint32_t n = 0; n < 256; ++n) {
            uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            table[n] = c;
        }
    }
    crc = ~crc;
    for (std::size_t i = 0; i < length; ++i) crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
    return ~crc;
}

void PutWord(std::vector<uint8_t> &out, uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(uint8_t(value >> shift));
}

void PutChunk(std::vector<uint8_t> &out, const char *type, const std::vector<uint8_t> &data) {
    PutWord(out, uint32_t(data.size()));
    std::vector<uint8_t> body(type, type + 4);
    body.insert(body.end(), data.begin(), data.end());
    out.insert(out.end(), body.begin(), body.end());
    PutWord(out, Crc32(body.data(), body.size()));
}

std::vector<uint8_t> Png(ScreenBits screen) {
    std::vector<uint8_t> raw;  // filter byte 0, then the row with ink as 0 (black)
    for (int y = 0; y < Height; ++y) {
        raw.push_back(0);
        for (int b = 0; b < RowBytes; ++b) raw.push_back(uint8_t(~screen[y][b]));
    }
    std::vector<uint8_t> zlib = {0x78, 0x01};
    uint32_t a = 1, b = 0;
    for (uint8_t byte : raw) a = (a + byte) % 65521, b = (b + a) % 65521;
    for (std::size_t at = 0; at < raw.size(); at += 65535) {
        std::size_t length = std::min<std::size_t>(65535, raw.size() - at);
        zlib.push_back(at + length == raw.size() ? 1 : 0);
        zlib.push_back(uint8_t(length)), zlib.push_back(uint8_t(length >> 8));
        zlib.push_back(uint8_t(~length)), zlib.push_back(uint8_t(~length >> 8));
        zlib.insert(zlib.end(), raw.begin() + long(at), raw.begin() + long(at + length));
    }
    PutWord(zlib, (b << 16) | a);
    std::vector<uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<uint8_t> header;
    PutWord(header, Width), PutWord(header, Height);
    // 1 bit, greyscale, deflate, no filter, no interlace.
    header.insert(header.end(), {1, 0, 0, 0, 0});
    PutChunk(out, "IHDR", header);
    PutChunk(out, "IDAT", zlib);
    PutChunk(out, "IEND", {});
    return out;
}

// Opened without following a link, and only as a plain file: a link or FIFO planted in the
// shots folder cannot send the picture elsewhere or stall the run.
ShotResult WriteFile(const std::string &path, const void *data, std::size_t size,
                     const char *head = nullptr) {
    int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC,
                  0666);
    if (fd < 0) return errno == ELOOP ? ShotIsALink : ShotFailed;
    struct stat status;
    std::FILE *file =
        fstat(fd, &status) == 0 && S_ISREG(status.st_mode) ? fdopen(fd, "wb") : nullptr;
    if (!file) {
        close(fd);
        return ShotFailed;
    }
    bool ok = (!head || std::fputs(head, file) >= 0) && std::fwrite(data, 1, size, file) == size;
    return std::fclose(file) == 0 && ok ? ShotWritten : ShotFailed;
}
}  // namespace

ShotResult WriteShot(const std::string &folder, const std::string &name, ScreenBits screen,
                     std::string &path) {
    std::string base = (folder.empty() ? std::string(".") : folder) + "/" + name;
    std::vector<uint8_t> png = Png(screen);
    path = base + ".pbm";
    ShotResult result = WriteFile(path, screen, Height * RowBytes, "P4\n640 200\n");
    if (result != ShotWritten) return result;
    path = base + ".png";
    return WriteFile(path, png.data(), png.size());
}

ShotResult WriteScreenText(const std::string &folder, const std::string &name, std::string &path) {
    std::vector<char> text(1 << 17);
    int length = TextRead(text.data(), int(text.size()), false);
    path = (folder.empty() ? std::string(".") : folder) + "/" + name + ".txt";
    return WriteFile(path, text.data(), std::size_t(length));
}
