// What the two host generators share: a one-bit canvas, its PBM preview, reading gzip files and
// writing a generated file in one piece. The generators run at development time, never in the
// program.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

// A one-bit canvas, 1 = ink, origin at the top left.
struct Canvas {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;  // one byte a pixel, row after row
};

inline Canvas MakeCanvas(int width, int height) {
    Canvas canvas;
    canvas.width = width;
    canvas.height = height;
    canvas.pixels.assign(size_t(width) * size_t(height), 0);
    return canvas;
}

inline bool InsideCanvas(const Canvas &canvas, int x, int y) {
    return x >= 0 && y >= 0 && x < canvas.width && y < canvas.height;
}

inline void SetPixel(Canvas &canvas, int x, int y, int ink) {
    if (InsideCanvas(canvas, x, y))
        canvas.pixels[size_t(y) * size_t(canvas.width) + size_t(x)] = uint8_t(ink);
}

inline int GetPixel(const Canvas &canvas, int x, int y) {
    return InsideCanvas(canvas, x, y) ? canvas.pixels[size_t(y) * size_t(canvas.width) + size_t(x)]
                                      : 0;
}

// Whole file contents, or false when it cannot be read; gzip files are unpacked.
bool ReadMaybeGzipped(const std::string &path, std::vector<uint8_t> &bytes);

// Writes the text as the whole file; false (with a message) when that fails.
bool WriteWholeFile(const std::string &path, const std::string &text);

// A binary PBM (P4) of the canvas, for looking at the result.
bool WritePbm(const std::string &path, const Canvas &canvas);

// printf into a std::string.
std::string Format(const char *format, ...) __attribute__((format(printf, 1, 2)));
