// The include graph runs only downwards: the bindings reach the core modules, the core modules
// reach one another and platform/, and platform/ (the virtual PC, the real-mode back end, the
// screen, the terminal presenter, screenshots) reaches nothing of the library.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

const std::set<std::string> coreFolders = {"video", "boxes", "colour", "keyboard", "mouse"};

// The project folder of each quoted include in the sources under folder, with the file's path.
std::vector<std::pair<std::string, std::string>> includedFolders(const std::string& folder) {
    const std::regex quoted(R"(^\s*#\s*include\s+"([A-Za-z_]+)/)");
    std::vector<std::pair<std::string, std::string>> found;
    const fs::path root = fs::path(PCSCREEN_SOURCE_DIR) / folder;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        const std::string extension = entry.path().extension().string();
        if (!entry.is_regular_file() || (extension != ".cpp" && extension != ".h")) {
            continue;
        }
        std::ifstream in(entry.path());
        std::string line;
        std::smatch match;
        while (std::getline(in, line)) {
            if (std::regex_search(line, match, quoted)) {
                found.emplace_back(entry.path().string(), match[1].str());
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
