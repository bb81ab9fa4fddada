// The test terminal. Escape sequences are split off whole (CSI, DCS, APC, OSC); a cup moves the
// cursor, a clear empties the screen, DCS ... q is a sixel image and APC G a kitty one, placed
// at the cursor's cell; other bytes are UTF-8 characters written at the cursor.
#include "tests/term/fake_terminal.h"

#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace {
// Ends a synchronized update. Decode counts frames by this sequence alone, so output without it
// never satisfies WaitFrame.
constexpr char FrameEnd[] = "\033[?2026l";
constexpr int ReadLimitMs = 20000;  // a kiv-term that says nothing for this long has hung

// An unweighted sum whose range depends on the caller: 0 to 300 for sixel percentages, 0 to 765
// for kitty bytes. Each caller therefore has its own threshold.
int Brightness(int r, int g, int b) { return r + g + b; }

int Base64(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    // Padding '=' ends up here too, and Kitty skips whatever gives -1.
    return -1;
}
}  // namespace

FakeTerminal::FakeTerminal(const FakeTerminalSetUp &setUp) : setUp_(setUp) {
    // A pixel is -1 while no image has painted it, then 1 for dark or 0 for bright; a cell is 0
    // until a character is written there.
    pixels_.assign(std::size_t(setUp.cols * setUp.cellWidth) * std::size_t(setUp.rows * setUp.cellHeight), -1);
    cells_.assign(std::size_t(setUp.cols * setUp.rows), 0);
    winsize size{};
    size.ws_col = uint16_t(setUp.cols), size.ws_row = uint16_t(setUp.rows);
    // Otherwise the pixel fields stay 0, as on a terminal that does not report its size in pixels.
    if (setUp.windowPixels) {
        size.ws_xpixel = uint16_t(setUp.cols * setUp.cellWidth);
        size.ws_ypixel = uint16_t(setUp.rows * setUp.cellHeight);
    }
    char folder[] = "/tmp/kiv-term-test-XXXXXX";
    if (mkdtemp(folder)) folder_ = folder;
    // The child gets the terminal side as its standard input, output and error; the test reads and
    // writes the other side through master_.
    pid_ = forkpty(&master_, nullptr, nullptr, &size);
    if (pid_ == 0) {
        setenv("TERM", "xterm-256color", 1);
        setenv("LC_ALL", "C.UTF-8", 1);
        if (!folder_.empty() && chdir(folder_.c_str()) == 0) {
            std::vector<char *> argv;
            // With a prefix, argv[0] is the first prefix word, looked up in PATH, and KIV_TERM
            // becomes one of its arguments.
            for (const std::string &a : setUp_.prefix) argv.push_back(const_cast<char *>(a.c_str()));
            argv.push_back(const_cast<char *>(KIV_TERM));
            for (const std::string &a : setUp_.arguments) argv.push_back(const_cast<char *>(a.c_str()));
            argv.push_back(nullptr);
            execvp(argv[0], argv.data());
        }
        // Reached when the folder, the chdir or the exec failed. _exit keeps the forked copy of
        // the test from running its exit handlers.
        _exit(127);
    }
}

FakeTerminal::~FakeTerminal() {
    // Finish sets pid_ to -1 after reaping, so a number the system may have reused is not killed
    // here.
    if (pid_ > 0) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    if (master_ >= 0) close(master_);
    std::error_code ignored;
    if (!folder_.empty()) std::filesystem::remove_all(folder_, ignored);
}

bool FakeTerminal::WaitFrame() {
    // Counts from the frames decoded so far, so an earlier frame does not count. One read can hold
    // several frames, hence a comparison with the target rather than one step per read.
    int target = frames_ + 1;
    while (frames_ < target) {
        pollfd in{master_, POLLIN, 0};
        // The limit applies to each silence, not to the whole wait: any output starts it again.
        if (poll(&in, 1, ReadLimitMs) <= 0) return false;
        char chunk[65536];
        ssize_t n = read(master_, chunk, sizeof chunk);
        // On Linux, reading the master fails once the program has closed its side, so this is also
        // how an exit shows.
        if (n <= 0) return false;
        Take(std::string(chunk, std::size_t(n)));
    }
    return true;
}

bool FakeTerminal::Send(const std::string &bytes) {
    return write(master_, bytes.data(), bytes.size()) == ssize_t(bytes.size());
}

// A frame that was sent earlier but not yet read would end the wait as well.
bool FakeTerminal::Type(const std::string &bytes) { return Send(bytes) && WaitFrame(); }

// Keeps reading until the program closes the terminal, since a full terminal buffer would block it
// before it could exit. A death by signal is returned as 128 plus its number, so a hung program
// killed here gives 137.
int FakeTerminal::Finish() {
    for (;;) {
        pollfd in{master_, POLLIN, 0};
        if (poll(&in, 1, ReadLimitMs) <= 0) {
            kill(pid_, SIGKILL);  // still running with nothing more to say: it hung
            break;
        }
        char chunk[65536];
        ssize_t n = read(master_, chunk, sizeof chunk);
        if (n <= 0) break;
        Take(std::string(chunk, std::size_t(n)));
    }
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

int FakeTerminal::Unread() const {
    int count = 0;
    return ioctl(master_, FIONREAD, &count) == 0 ? count : 0;
}

int FakeTerminal::Pixel(int px, int py) const {
    // Rows lie one after another: at 640 pixels wide, pixel (3, 2) is at 2 * 640 + 3 = 1283. The
    // caller keeps px and py on the screen; only Put checks them.
    int wide = setUp_.cols * setUp_.cellWidth;
    return pixels_[std::size_t(py * wide + px)];
}

uint32_t FakeTerminal::Cell(int col, int row) const { return cells_[std::size_t(row * setUp_.cols + col)]; }

void FakeTerminal::Put(int px, int py, int value) {
    int wide = setUp_.cols * setUp_.cellWidth, high = setUp_.rows * setUp_.cellHeight;
    // Clips, so an image that runs over an edge paints just the part on the screen.
    if (px >= 0 && py >= 0 && px < wide && py < high) pixels_[std::size_t(py * wide + px)] = int8_t(value);
}

// Splits the stream into whole sequences and characters; an unfinished one waits for more.
void FakeTerminal::Take(const std::string &bytes) {
    all += bytes;
    pending_ += bytes;
    std::size_t i = 0;
    while (i < pending_.size()) {
        // Stays npos while the sequence is incomplete; the loop then stops and the tail waits in
        // pending_ for the next read.
        std::size_t end = std::string::npos;
        unsigned char c = static_cast<unsigned char>(pending_[i]);
        if (c == 0x1B) {
            if (i + 1 >= pending_.size()) break;
            char kind = pending_[i + 1];
            if (kind == '[') {
                // Parameters lie below 0x40, so the first byte from 0x40 to 0x7E is the last: in
                // "\033[12;5H" that is the H.
                std::size_t j = i + 2;
                while (j < pending_.size() && !(pending_[j] >= 0x40 && pending_[j] <= 0x7E)) ++j;
                if (j < pending_.size()) end = j + 1;
            } else if (kind == 'P' || kind == '_' || kind == ']') {
                // Only an OSC may also end with BEL; whichever end comes first is taken, so the
                // search does not run into a later sequence.
                std::size_t st = pending_.find("\033\\", i + 2), bel = pending_.find('\a', i + 2);
                if (kind == ']' && bel < st) end = bel + 1;
                else if (st != std::string::npos) end = st + 2;
            } else {
                end = i + 2;  // ESC = and the like
            }
        } else {
            // The lead byte gives the length: E2 announces three bytes, so a character cut by the
            // end of a read is held back.
            int length = c < 0x80 ? 1 : c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : 2;
            if (i + std::size_t(length) <= pending_.size()) end = i + std::size_t(length);
        }
        if (end == std::string::npos) break;
        Decode(pending_.substr(i, end - i));
        i = end;
    }
    pending_.erase(0, i);
}

void FakeTerminal::Decode(const std::string &s) {
    if (s[0] != 0x1B) {  // a character: UTF-8 to a code point, written at the cursor
        uint32_t c = static_cast<unsigned char>(s[0]);
        if (s.size() > 1) {
            // Strips the length bits from the lead byte: three bytes leave a mask of 0x0F. For E2
            // 82 AC that gives 2, then 0x82, then 0x20AC.
            c &= 0xFF >> (s.size() + 1);
            for (std::size_t k = 1; k < s.size(); ++k) c = c << 6 | (static_cast<unsigned char>(s[k]) & 0x3F);
        }
        // There is no wrapping: past the right edge characters are dropped while col_ goes on
        // counting, until the cursor is placed again. Control characters neither write nor move.
        if (c >= 0x20 && row_ < setUp_.rows && col_ < setUp_.cols) cells_[std::size_t(row_ * setUp_.cols + col_)] = c;
        if (c >= 0x20) ++col_;
        return;
    }
    if (s == "\033[c" && !answered_) {  // the last query: answer them all
        // Answered once; a repeated query must not put a second set of answers into the program's
        // input.
        answered_ = true;
        if (write(master_, setUp_.answers.data(), setUp_.answers.size()) < 0) std::abort();
        return;
    }
    if (s == FrameEnd) {
        ++frames_;
        frameBytes_ = all.size() - frameStart_;
        frameStart_ = all.size();
        return;
    }
    if (s.size() >= 3 && s[1] == '[' && s.back() == 'H') {
        // The defaults serve the bare "\033[H", where sscanf reads nothing. Positions count from
        // 1, so "\033[5;10H" gives row_ 4 and col_ 9.
        int row = 1, col = 1;
        std::sscanf(s.c_str() + 2, "%d;%d", &row, &col);
        row_ = row - 1, col_ = col - 1;
        return;
    }
    if (s == "\033[2J") {
        std::fill(pixels_.begin(), pixels_.end(), -1);
        std::fill(cells_.begin(), cells_.end(), 0);
        return;
    }
    if (s[1] == 'P') {
        std::size_t q = s.find('q');
        // The 3 covers the q itself and the two bytes of the terminator.
        if (q != std::string::npos) Sixel(s.substr(q + 1, s.size() - q - 3));
        return;
    }
    if (s[1] == '_' && s.size() > 4 && s[2] == 'G') {
        // Drops three bytes in front and the two-byte terminator: "\033_Gm=1;QUJD\033\\" gives
        // control "m=1" and payload "QUJD".
        std::string body = s.substr(3, s.size() - 5);
        std::size_t semi = body.find(';');
        std::string control = body.substr(0, semi);
        Kitty(control, semi == std::string::npos ? "" : body.substr(semi + 1));
    }
}

// Sixels: "#n;2;r;g;b" defines colour n in percent, "#n" picks it, '!' repeats, '$' returns to
// the band's start, '-' goes to the next band; each character paints six pixels downwards where
// its bits are set (the unset ones stay as they were).
void FakeTerminal::Sixel(const std::string &body) {
    int colours[256] = {};
    int colour = 0, x = 0, band = 0;
    int left = col_ * setUp_.cellWidth, top = row_ * setUp_.cellHeight;
    for (std::size_t i = 0; i < body.size();) {
        char c = body[i];
        if (c == '"') {  // raster attributes
            ++i;
            while (i < body.size() && (std::isdigit(static_cast<unsigned char>(body[i])) || body[i] == ';')) ++i;
        } else if (c == '#') {
            int n = 0, kind = 0, r = 0, g = 0, b = 0;
            int used = 0;
            // %n is not counted, so 5 means a full definition. For a plain "#3" the scan stops
            // early with used still 0, and the second scan measures it.
            if (std::sscanf(body.c_str() + i, "#%d;%d;%d;%d;%d%n", &n, &kind, &r, &g, &b, &used) == 5) {
                // Half of 300: black sums to 0 and is stored as 1, white sums to 300 and is stored
                // as 0.
                colours[n & 255] = Brightness(r, g, b) < 150 ? 1 : 0;
                i += std::size_t(used);
            } else {
                std::sscanf(body.c_str() + i, "#%d%n", &n, &used);
                i += std::size_t(used);
            }
            colour = n & 255;
        } else if (c == '$') {
            x = 0, ++i;
        } else if (c == '-') {
            x = 0, ++band, ++i;
        } else {
            int repeat = 1, used = 0;
            if (c == '!') {
                std::sscanf(body.c_str() + i, "!%d%n", &repeat, &used);
                i += std::size_t(used);
                // For "!12~" used is 3, so this is the '~'. At the end of the body it is a null
                // character, which the range test below rejects.
                c = body[i];
            }
            ++i;
            if (c < '?' || c > '~') continue;
            // The lowest bit is the top pixel: '?' is 0 and paints nothing, 'A' is 2 and paints
            // the second pixel, '~' is 63 and paints all six.
            int bits = c - '?';
            for (int k = 0; k < repeat; ++k, ++x)
                for (int bit = 0; bit < 6; ++bit)
                    if (bits >> bit & 1) Put(left + x, top + band * 6 + bit, colours[colour]);
        }
    }
}

// Kitty images: the control keys of the first chunk (f=32, s, v), base64 RGBA in the chunks up
// to the one with m=0; fully transparent pixels leave the screen as it was.
void FakeTerminal::Kitty(const std::string &control, const std::string &payload) {
    // Only the first chunk carries the size, so its control text is kept while later chunks add
    // their data.
    if (control.find("a=T") != std::string::npos) kittyControl_ = control, kittyData_.clear();
    // Each chunk is base64 of its own, padded at its end.
    int bits = 0, value = 0;
    for (char c : payload) {
        int d = Base64(c);
        if (d < 0) continue;
        // The mask keeps value within 24 bits, so the shift cannot overflow. For "QU" the digits
        // 16 and 20 give 1044 with 12 bits held; 1044 >> 4 is 65, the byte 'A'.
        value = (value << 6 | d) & 0xFFFFFF, bits += 6;
        if (bits >= 8) bits -= 8, kittyData_.push_back(char(value >> bits));
    }
    if (control.find("m=1") != std::string::npos) return;
    int wide = 0, high = 0;
    std::size_t s = kittyControl_.find("s="), v = kittyControl_.find("v=");
    if (s == std::string::npos || v == std::string::npos) return;
    wide = std::atoi(kittyControl_.c_str() + s + 2), high = std::atoi(kittyControl_.c_str() + v + 2);
    const std::string &rgba = kittyData_;
    int left = col_ * setUp_.cellWidth, top = row_ * setUp_.cellHeight;
    for (int y = 0; y < high; ++y)
        for (int x = 0; x < wide; ++x) {
            std::size_t at = std::size_t(y * wide + x) * 4;
            auto byte = [&](std::size_t k) { return static_cast<unsigned char>(rgba[at + k]); };
            // The size test comes first, so data shorter than s times v is not read past its end.
            if (at + 3 >= rgba.size() || byte(3) == 0) continue;
            // Grey 127 sums to 381 and is dark (1); grey 128 sums to 384 and is bright (0).
            Put(left + x, top + y, Brightness(byte(0), byte(1), byte(2)) < 3 * 128 ? 1 : 0);
        }
    kittyData_.clear();
}
