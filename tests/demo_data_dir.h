// A directory of the demo's record files for a test, removed with what it holds.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace pcscreen::demo_test {

// Gives a test a fresh directory under /tmp and deletes it, with everything in it, when the object
// goes out of scope. Names are taken relative to that directory. Copying is barred because the
// first copy destroyed would remove the directory under the other.
class DataDirectory {
public:
    DataDirectory() {
        char pattern[] = "/tmp/pcscreen_demo_data_XXXXXX";
        if (mkdtemp(pattern) == nullptr) {
            std::abort();
        }
        path_ = pattern;
    }
    ~DataDirectory() { std::filesystem::remove_all(path_); }
    DataDirectory(const DataDirectory&) = delete;
    DataDirectory& operator=(const DataDirectory&) = delete;

    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }
    bool has(const std::string& name) const { return std::filesystem::exists(file(name)); }
    std::string read(const std::string& name) const {
        std::ifstream in(file(name), std::ios::binary);
        // A file that is missing reads as an empty string, the same as an empty file; has() tells
        // them apart.
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    void write(const std::string& name, const std::string& bytes) const {
        std::ofstream(file(name), std::ios::binary) << bytes;
    }

private:
    std::string path_;
};

}  // namespace pcscreen::demo_test
