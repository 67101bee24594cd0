// The include graph runs only downwards: the bindings reach the core modules, the core modules
// reach one another and platform/, and platform/ (the virtual PC, the real-mode back end, the
// screen, the terminal presenter, screenshots) reaches nothing of the library.
#include <gtest/gtest.h>

#include <filesystem>
#include <cctype>
#include <fstream>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

const std::set<std::string> coreFolders = {"video", "boxes", "colour", "keyboard", "mouse"};

// The folder of a line `#include "folder/..."`, or empty for any other line. Read by hand:
// <regex> brings compiler warnings of its own into the sanitizer build.
std::string quotedIncludeFolder(const std::string& line) {
    size_t i = 0;
    const auto skipSpaces = [&] {
        while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) {
            ++i;
        }
    };
    const auto take = [&](const std::string& word) {
        if (line.compare(i, word.size(), word) != 0) {
            return false;
        }
        i += word.size();
        return true;
    };
    skipSpaces();
    if (!take("#")) {
        return {};
    }
    skipSpaces();
    if (!take("include")) {
        return {};
    }
    const size_t afterKeyword = i;
    skipSpaces();
    if (i == afterKeyword || !take("\"")) {
        return {};
    }
    const size_t start = i;
    while (i < line.size() && (std::isalpha(static_cast<unsigned char>(line[i])) || line[i] == '_')) {
        ++i;
    }
    if (i == start || i >= line.size() || line[i] != '/') {
        return {};
    }
    return line.substr(start, i - start);
}

// The project folder of each quoted include in the sources under folder, with the file's path.
std::vector<std::pair<std::string, std::string>> includedFolders(const std::string& folder) {
    std::vector<std::pair<std::string, std::string>> found;
    const fs::path root = fs::path(PCSCREEN_SOURCE_DIR) / folder;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        const std::string extension = entry.path().extension().string();
        if (!entry.is_regular_file() || (extension != ".cpp" && extension != ".h")) {
            continue;
        }
        std::ifstream in(entry.path());
        std::string line;
        while (std::getline(in, line)) {
            const std::string included = quotedIncludeFolder(line);
            if (!included.empty()) {
                found.emplace_back(entry.path().string(), included);
            }
        }
    }
    return found;
}

TEST(IncludeLayers, EachLayerIncludesOnlyTheLayersBelow) {
    std::set<std::string> belowBindings = coreFolders;
    belowBindings.insert({"binding", "platform"});
    std::set<std::string> belowCore = coreFolders;
    belowCore.insert("platform");
    struct Layer {
        std::set<std::string> folders;
        std::set<std::string> allowed;
    };
    const Layer layers[] = {
        {{"binding"}, belowBindings},
        {coreFolders, belowCore},
        {{"platform"}, {"platform"}},
    };
    for (const Layer& layer : layers) {
        for (const std::string& folder : layer.folders) {
            const auto includes = includedFolders(folder);
            EXPECT_FALSE(includes.empty()) << folder;
            for (const auto& [file, included] : includes) {
                EXPECT_TRUE(layer.allowed.count(included) != 0)
                    << file << " includes " << included << "/";
            }
        }
    }
}

}  // namespace
