// What the settings tests share: a fresh folder for each test, made the current directory, and
// whole-file reads and writes in it.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "platform/config.h"
#include "platform/memory.h"

// Replaces any earlier content. The unnamed stream closes at the end of the statement, so the
// bytes are in the file before a following CfgRead opens it.
inline void WriteBytes(const std::string &name, const std::string &bytes) {
    std::ofstream(name, std::ios::binary) << bytes;
}

// A missing file gives an empty string, the same as an empty file.
inline std::string ReadBytes(const std::string &name) {
    std::ifstream stream(name, std::ios::binary);
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return bytes.str();
}

// Lists one level only, hidden names included; the set makes the folder's own order irrelevant.
inline std::set<std::string> FolderNames(const std::string &folder = ".") {
    std::set<std::string> names;
    for (const auto &item : std::filesystem::directory_iterator(folder))
        names.insert(item.path().filename());
    return names;
}

class ConfigFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        home = std::filesystem::current_path();
        // An array and not a pointer to a literal, because mkdtemp writes the chosen name over the
        // X's.
        char pattern[] = "/tmp/kiv-config-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder = pattern;
        std::filesystem::current_path(folder);
        // The list is global, so it is emptied before the baseline is taken.
        CfgDiscard();
        memoryAtStart = PalMemoryInUse();
    }
    void TearDown() override {
        CfgDiscard();
        EXPECT_EQ(PalMemoryInUse(), memoryAtStart) << "the list kept memory after CfgDiscard";
        PalSetBudget(PalDefaultBudget);
        // Leaves the folder before it is removed.
        std::filesystem::current_path(home);
        std::error_code ignored;
        // A test may end with a folder still closed to its owner, which would stop remove_all.
        // Links are skipped, since permissions would change their targets.
        for (auto it = std::filesystem::recursive_directory_iterator(folder, ignored);
             it != std::filesystem::recursive_directory_iterator(); it.increment(ignored))
            if (it->is_directory(ignored) && !it->is_symlink(ignored))
                std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                             std::filesystem::perm_options::add, ignored);
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ignored);
        std::filesystem::remove_all(folder, ignored);
    }
    std::filesystem::path home, folder;
    std::size_t memoryAtStart = 0;
};
