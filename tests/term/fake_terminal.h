// A terminal for the tests of kiv-term: runs it on a pseudo-terminal of a chosen size, answers
// its start-up queries as a given terminal would, types keys, and decodes what it draws (sixel
// and kitty images into pixels, characters into cells) the way a terminal shows them.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <string>
#include <vector>

struct FakeTerminalSetUp {
    int cols = 80, rows = 24;
    int cellWidth = 10, cellHeight = 20;
    bool windowPixels = true;             // the window size tells the pixels too
    std::string answers;                  // written back when the queries arrive
    std::vector<std::string> arguments;   // kiv-term's options
    std::vector<std::string> prefix;      // a command that runs kiv-term (valgrind ...), if any
};

class FakeTerminal {
public:
    explicit FakeTerminal(const FakeTerminalSetUp &setUp);
    ~FakeTerminal();
    bool WaitFrame();                     // reads up to the end of the next frame; false at EOF
    bool Send(const std::string &bytes);  // types, without waiting for anything
    bool Type(const std::string &bytes);  // types, then waits for the frame it draws
    int Finish();                         // reads to the end, returns the exit status
    pid_t Pid() const { return pid_; }    // kiv-term's process
    int Unread() const;                   // bytes kiv-term wrote that are not read yet
    std::size_t FrameBytes() const { return frameBytes_; }  // bytes of the last frame
    const std::string &Folder() const { return folder_; }  // kiv-term's current directory
    // The screen pixel (x, y) as a terminal of the set-up shows it: 1 ink, 0 paper, -1 nothing
    // drawn; at pixel (px, py) of the terminal's whole area.
    int Pixel(int px, int py) const;
    uint32_t Cell(int col, int row) const;  // the character at a cell, 0 if none was written
    std::string all;                        // every byte kiv-term wrote

private:
    void Take(const std::string &bytes);
    void Decode(const std::string &sequence);
    void Sixel(const std::string &body);
    void Kitty(const std::string &control, const std::string &payload);
    void Put(int px, int py, int value);
    FakeTerminalSetUp setUp_;
    std::string folder_;  // kiv-term's current directory, removed at the end
    int master_ = -1;
    pid_t pid_ = -1;
    bool answered_ = false;
    std::string pending_, kittyData_, kittyControl_;
    std::size_t frameBytes_ = 0, frameStart_ = 0;
    int frames_ = 0, row_ = 0, col_ = 0;
    std::vector<int8_t> pixels_;
    std::vector<uint32_t> cells_;
};
