// Starts a windowed program and reports how long it took from the start to its first painted
// window: a top-level window of the given title, mapped, whose pixels along three rows are no
// longer all one colour (run the X server with a black root, so that an unpainted window is
// uniform). Prints "SECONDS PID WINDOW" and leaves the program running, its standard output on
// /dev/null.
//   window_probe TITLE PROGRAM [ARGUMENTS...]
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <sys/types.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <ctime>

namespace {
double Now() {
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// The mapped top-level window with this title, or 0.
Window FindWindow(Display *display, const char *title) {
    Window root, parent, *children = nullptr, found = 0;
    unsigned count = 0;
    if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count))
        return 0;
    for (unsigned i = 0; i < count && !found; ++i) {
        XWindowAttributes attributes;
        if (!XGetWindowAttributes(display, children[i], &attributes) ||
            attributes.map_state != IsViewable)
            continue;
        char *name = nullptr;
        if (XFetchName(display, children[i], &name) && name) {
            if (std::strcmp(name, title) == 0) found = children[i];
            XFree(name);
        }
    }
    if (children) XFree(children);
    return found;
}

bool Painted(Display *display, Window window) {
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, window, &attributes)) return false;
    for (int k = 1; k <= 3; ++k) {
        XImage *row = XGetImage(display, window, 0, attributes.height * k / 4,
                                unsigned(attributes.width), 1, AllPlanes, ZPixmap);
        if (!row) continue;
        unsigned long first = XGetPixel(row, 0, 0);
        bool varied = false;
        for (int x = 1; x < attributes.width && !varied; ++x)
            varied = XGetPixel(row, x, 0) != first;
        XDestroyImage(row);
        if (varied) return true;
    }
    return false;
}

int IgnoreErrors(Display *, XErrorEvent *) { return 0; }  // a window may vanish while looked at
}  // namespace

int main(int argc, char **argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: window_probe TITLE PROGRAM [ARGUMENTS...]\n");
        return 2;
    }
    Display *display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "window_probe: no display\n");
        return 2;
    }
    XSetErrorHandler(IgnoreErrors);
    double start = Now();
    pid_t child = fork();
    if (child == 0) {
        // The program's own output goes nowhere: whoever reads ours must not wait for its end.
        int nowhere = open("/dev/null", O_WRONLY);
        if (nowhere >= 0) dup2(nowhere, STDOUT_FILENO);
        execvp(argv[2], argv + 2);
        _exit(127);
    }
    timespec pause{0, 1000000};  // 1 ms between looks
    while (Now() - start < 20) {
        Window window = FindWindow(display, argv[1]);
        if (window && Painted(display, window)) {
            std::printf("%.4f %d %lu\n", Now() - start, int(child),
                        static_cast<unsigned long>(window));
            return 0;
        }
        nanosleep(&pause, nullptr);
    }
    std::fprintf(stderr, "window_probe: no painted window \"%s\" within 20 s\n", argv[1]);
    return 1;
}
