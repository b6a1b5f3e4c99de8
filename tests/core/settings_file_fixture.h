// What the tests of the settings file and of its store share: a folder of
// their own with the file's path in it, and a listing of what the folder
// holds.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/temp_folder.h"

namespace zn::ini {

namespace fs = std::filesystem;

// Every entry below a folder with its kind and size or link target, sorted:
// taken before and after a write, it shows whether anything changed.
inline std::string Tree(const fs::path& root) {
    std::vector<std::string> entries;
    for (const auto& e : fs::recursive_directory_iterator(root)) {
        std::string line = e.path().lexically_relative(root).string();
        if (e.is_symlink())
            line += " -> " + fs::read_symlink(e.path()).string();
        else if (e.is_regular_file())
            line += " " + std::to_string(e.file_size());
        else
            line += "/";
        entries.push_back(line);
    }
    std::sort(entries.begin(), entries.end());
    std::string out;
    for (const std::string& line : entries) out += line + "\n";
    return out;
}

class SettingsFileTest : public ::testing::Test {
protected:
    test::TempFolder temp_;
    fs::path dir_ = temp_.Path();
    std::string path_ = temp_.File("zonaria.ini");

    void Put(const std::string& content) {
        std::ofstream(path_, std::ios::binary | std::ios::trunc) << content;
    }
    std::string Get() const { return Get(path_); }
    static std::string Get(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
};

}  // namespace zn::ini
