// The window's picture. On X, the screen scaled stays one bit a pixel (64 KB at 2x) and goes to
// the server with XPutImage, which paints set bits in the ink colour and clear bits in paper: no
// pixels are converted here and no shared memory is mapped. Elsewhere the pixels are written into
// SDL's window surface. Only the bands the caller names are converted and sent.
#include "platform/sdl/picture.h"

#include <SDL_syswm.h>

#include <cstring>

#include "platform/colours.h"

#ifdef KIV_WITH_X11
#include <X11/Xlib.h>
#include <X11/Xproto.h>
#include <X11/Xutil.h>
#endif

namespace {
constexpr int Width = ScreenWidth, Height = ScreenHeight, RowBytes = ScreenRowBytes;

struct Colour {
    uint8_t red, green, blue;
};
constexpr Colour Of(uint32_t rgb) { return {uint8_t(rgb >> 16), uint8_t(rgb >> 8), uint8_t(rgb)}; }
constexpr Colour Ink = Of(InkRgb), Paper = Of(PaperRgb);
constexpr Colour Border{0x10, 0x14, 0x10};  // around the screen when the window is larger

SDL_Window *TheWindow = nullptr;
bool Placed = false;
int WindowWidth = 0, WindowHeight = 0;  // the size the screen was placed for
int Scale = 1, Left = 0, Top = 0;       // where the screen stands in the window

void Place(int width, int height) {
    WindowWidth = width, WindowHeight = height;
    Scale = SDL_max(1, SDL_min(width / Width, height / Height));
    Left = SDL_max(0, (width - Width * Scale) / 2);
    Top = SDL_max(0, (height - Height * Scale) / 2);
    Placed = true;
}

// A window smaller than the screen at 1x (only while a window manager shrinks it) shows nothing
// rather than being written past its edge.
bool Fits() { return Width * Scale <= WindowWidth && Height * Scale <= WindowHeight; }

// ---- The window surface -----------------------------------------------------------------------
SDL_Surface *Surface = nullptr;
uint32_t InkPixel = 0, PaperPixel = 0;
SDL_Rect Bands[Height];
int BandCount = 0;

void SurfacePlace() {
    Place(Surface->w, Surface->h);
    InkPixel = SDL_MapRGB(Surface->format, Ink.red, Ink.green, Ink.blue);
    PaperPixel = SDL_MapRGB(Surface->format, Paper.red, Paper.green, Paper.blue);
    SDL_FillRect(Surface, nullptr,
                 SDL_MapRGB(Surface->format, Border.red, Border.green, Border.blue));
    Bands[0] = SDL_Rect{0, 0, Surface->w, Surface->h};
    BandCount = 1;
}

// Screen bytes first..last of row y, each pixel Scale x Scale.
template <typename Pixel>
void SurfaceRow(ScreenBits screen, int y, int first, int last) {
    auto *base = static_cast<uint8_t *>(Surface->pixels) + (Top + y * Scale) * Surface->pitch;
    Pixel *out = reinterpret_cast<Pixel *>(base) + Left + first * 8 * Scale;
    const Pixel ink = Pixel(InkPixel), paper = Pixel(PaperPixel);
    for (int b = first; b <= last; ++b) {
        unsigned byte = screen[y][b];
        for (int bit = 7; bit >= 0; --bit) {
            Pixel pixel = (byte >> bit & 1) ? ink : paper;
            for (int k = 0; k < Scale; ++k) *out++ = pixel;
        }
    }
    std::size_t offset = std::size_t(Left + first * 8 * Scale) * sizeof(Pixel);
    std::size_t bytes = std::size_t(last - first + 1) * 8 * Scale * sizeof(Pixel);
    for (int k = 1; k < Scale; ++k)
        std::memcpy(base + k * Surface->pitch + offset, base + offset, bytes);
}

// Three bytes a pixel goes through SDL a pixel at a time.
void SurfaceRowSlowly(ScreenBits screen, int y, int first, int last) {
    for (int x = first * 8; x < last * 8 + 8; ++x) {
        SDL_Rect pixel{Left + x * Scale, Top + y * Scale, Scale, Scale};
        bool ink = screen[y][x >> 3] >> (7 - (x & 7)) & 1;
        SDL_FillRect(Surface, &pixel, ink ? InkPixel : PaperPixel);
    }
}

void SurfaceBand(ScreenBits screen, int y1, int y2, int first, int last) {
    for (int y = y1; y < y2; ++y) {
        switch (Surface->format->BytesPerPixel) {
        case 4: SurfaceRow<uint32_t>(screen, y, first, last); break;
        case 2: SurfaceRow<uint16_t>(screen, y, first, last); break;
        default: SurfaceRowSlowly(screen, y, first, last); break;
        }
    }
    if (BandCount < Height)
        Bands[BandCount++] = SDL_Rect{Left + first * 8 * Scale, Top + y1 * Scale,
                                      (last - first + 1) * 8 * Scale, (y2 - y1) * Scale};
}

void SurfaceSend() {
    if (BandCount > 0) SDL_UpdateWindowSurfaceRects(TheWindow, Bands, BandCount);
    BandCount = 0;
}

// ---- X ----------------------------------------------------------------------------------------
#ifdef KIV_WITH_X11
Display *XDisplay = nullptr;
::Window XWindow = 0;
GC XPainter = nullptr;
unsigned long XInk = 0, XPaper = 0, XBorder = 0;
// The screen at Scale, one bit a pixel, rows of RowBytes * Scale; then each byte value widened to
// Scale bytes. Made again at each placement (a resize), never per key.
uint8_t *Bits = nullptr;
uint8_t *Spread = nullptr;
XImage Image;

XErrorHandler XDefaultErrors = nullptr;

int XPassLateEvents(Display *display, XErrorEvent *error) {
    if (error->request_code == X_SendEvent && error->error_code == BadWindow) return 0;
    return XDefaultErrors ? XDefaultErrors(display, error) : 0;
}

// One channel placed in its field of a pixel value: the top bits of the 8-bit value.
unsigned long XChannel(uint8_t value, unsigned long mask) {
    if (mask == 0) return 0;
    int shift = __builtin_ctzl(mask), bits = __builtin_popcountl(mask);
    unsigned long field = bits >= 8 ? static_cast<unsigned long>(value) << (bits - 8)
                                    : static_cast<unsigned long>(value >> (8 - bits));
    return field << shift;
}

// SDL gives its window a true-colour visual or a direct-colour one with an identity ramp, where
// a colour's pixel value is its channels in the visual's fields; other visuals get a colour cell.
unsigned long XPixel(Colour colour, const XWindowAttributes &attributes) {
    const Visual *visual = attributes.visual;
    if (visual->c_class == TrueColor || visual->c_class == DirectColor)
        return XChannel(colour.red, visual->red_mask) | XChannel(colour.green, visual->green_mask) |
               XChannel(colour.blue, visual->blue_mask);
    XColor wanted{};
    wanted.red = uint16_t(colour.red * 257), wanted.green = uint16_t(colour.green * 257);
    wanted.blue = uint16_t(colour.blue * 257);
    wanted.flags = DoRed | DoGreen | DoBlue;
    return XAllocColor(XDisplay, attributes.colormap, &wanted) ? wanted.pixel : 0;
}

bool XOpen() {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(TheWindow, &info) || info.subsystem != SDL_SYSWM_X11) return false;
    XDisplay = info.info.x11.display;
    XWindow = info.info.x11.window;
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(XDisplay, XWindow, &attributes)) return false;
    XInk = XPixel(Ink, attributes);
    XPaper = XPixel(Paper, attributes);
    XBorder = XPixel(Border, attributes);
    XPainter = XCreateGC(XDisplay, XWindow, 0, nullptr);
    XSetBackground(XDisplay, XPainter, XPaper);
    return true;
}

void XFill(unsigned long pixel, int x, int y, int width, int height) {
    if (width <= 0 || height <= 0) return;
    XSetForeground(XDisplay, XPainter, pixel);
    XFillRectangle(XDisplay, XWindow, XPainter, x, y, unsigned(width), unsigned(height));
}

void XPaintBorder() {
    int width = Width * Scale, height = Height * Scale;
    XFill(XBorder, 0, 0, WindowWidth, Top);
    XFill(XBorder, 0, Top + height, WindowWidth, WindowHeight - Top - height);
    XFill(XBorder, 0, Top, Left, height);
    XFill(XBorder, Left + width, Top, WindowWidth - Left - width, height);
    XSetForeground(XDisplay, XPainter, XInk);
}

void XPlace() {
    int width = 0, height = 0;
    SDL_GetWindowSize(TheWindow, &width, &height);
    Place(width, height);
    int rowBytes = RowBytes * Scale;
    std::size_t bitsSize = std::size_t(rowBytes) * Height * Scale;
    SDL_free(Bits);
    Bits = static_cast<uint8_t *>(SDL_calloc(bitsSize + std::size_t(256) * Scale, 1));
    if (Bits == nullptr) {  // nothing is shown rather than anything written out of bounds
        Placed = false;
        return;
    }
    Spread = Bits + bitsSize;
    for (int value = 0; value < 256; ++value)
        for (int bit = 0; bit < 8 * Scale; ++bit)
            if (value >> (7 - bit / Scale) & 1)
                Spread[value * Scale + bit / 8] |= uint8_t(0x80 >> (bit % 8));
    Image = XImage{};
    Image.width = Width * Scale, Image.height = Height * Scale;
    Image.format = XYBitmap, Image.depth = 1, Image.bits_per_pixel = 1;
    Image.data = reinterpret_cast<char *>(Bits);
    Image.byte_order = MSBFirst, Image.bitmap_bit_order = MSBFirst;
    Image.bitmap_unit = 8, Image.bitmap_pad = 8, Image.bytes_per_line = rowBytes;
    if (!XInitImage(&Image)) {
        Placed = false;
        return;
    }
    XPaintBorder();
}

void XBand(ScreenBits screen, int y1, int y2, int first, int last) {
    int rowBytes = RowBytes * Scale, bytes = (last - first + 1) * Scale;
    for (int y = y1; y < y2; ++y) {
        uint8_t *row = &Bits[std::size_t(y) * Scale * rowBytes] + first * Scale;
        for (int b = first; b <= last; ++b)
            std::memcpy(row + (b - first) * Scale, &Spread[screen[y][b] * Scale],
                        std::size_t(Scale));
        for (int k = 1; k < Scale; ++k) std::memcpy(row + k * rowBytes, row, std::size_t(bytes));
    }
    XPutImage(XDisplay, XWindow, XPainter, &Image, first * 8 * Scale, y1 * Scale,
              Left + first * 8 * Scale, Top + y1 * Scale, unsigned(bytes * 8),
              unsigned((y2 - y1) * Scale));
}

void XClose() {
    if (XPainter) XFreeGC(XDisplay, XPainter);
    XPainter = nullptr, XDisplay = nullptr;
    SDL_free(Bits);
    Bits = Spread = nullptr;
}
#endif
}  // namespace

void PictureBeforeVideo() {
#ifdef KIV_WITH_X11
    if (XDefaultErrors == nullptr) XDefaultErrors = XSetErrorHandler(XPassLateEvents);
#endif
}

bool PictureOpen(SDL_Window *window) {
    TheWindow = window;
    Placed = false;
#ifdef KIV_WITH_X11
    if (XOpen()) return true;
    XDisplay = nullptr;
#endif
    return SDL_GetWindowSurface(window) != nullptr;
}

void PictureClose() {
#ifdef KIV_WITH_X11
    if (XDisplay) XClose();
#endif
    TheWindow = nullptr, Surface = nullptr, Placed = false;
}

bool PicturePlaced() {
    if (!Placed) return false;
#ifdef KIV_WITH_X11
    if (XDisplay) {
        int width = 0, height = 0;
        SDL_GetWindowSize(TheWindow, &width, &height);
        return width == WindowWidth && height == WindowHeight;
    }
#endif
    SDL_Surface *surface = SDL_GetWindowSurface(TheWindow);
    return surface && surface == Surface && surface->w == WindowWidth && surface->h == WindowHeight;
}

void PicturePaint(ScreenBits screen) {
#ifdef KIV_WITH_X11
    if (XDisplay) XPlace();
    else
#endif
    {
        Surface = SDL_GetWindowSurface(TheWindow);
        if (Surface == nullptr) return;
        SurfacePlace();
    }
    PictureBand(screen, 0, Height, 0, RowBytes - 1);
    PictureSend();
}

void PictureBand(ScreenBits screen, int y1, int y2, int first, int last) {
    if (!Placed || !Fits()) return;
#ifdef KIV_WITH_X11
    if (XDisplay) return XBand(screen, y1, y2, first, last);
#endif
    SurfaceBand(screen, y1, y2, first, last);
}

void PictureSend() {
#ifdef KIV_WITH_X11
    if (XDisplay) {
        XFlush(XDisplay);
        return;
    }
#endif
    SurfaceSend();
}

void PictureRepaint() {
    if (!Placed) return;
#ifdef KIV_WITH_X11
    if (XDisplay) {
        XPaintBorder();
        if (Fits())
            XPutImage(XDisplay, XWindow, XPainter, &Image, 0, 0, Left, Top, unsigned(Image.width),
                      unsigned(Image.height));
        XFlush(XDisplay);
        return;
    }
#endif
    SDL_UpdateWindowSurface(TheWindow);
}

bool PictureToScreen(int &x, int &y) {
    int column = x - Left, row = y - Top;
    if (!Placed || column < 0 || row < 0 || column >= Width * Scale || row >= Height * Scale)
        return false;
    x = column / Scale, y = row / Scale;
    return true;
}
