#include "host/cli/output_paths.h"

#include <sys/stat.h>

#include <filesystem>

#include "host/cli/shown_text.h"

namespace pcscreen::cli {

namespace {

// One file, by its inode when both exist, else by the path that writing them would reach.
bool oneFile(const std::string& a, const std::string& b) {
    struct stat first {};
    struct stat second {};
    if (stat(a.c_str(), &first) == 0 && stat(b.c_str(), &second) == 0) {
        return first.st_dev == second.st_dev && first.st_ino == second.st_ino;
    }
    std::error_code ignored;
    const std::filesystem::path placeA =
        std::filesystem::weakly_canonical(std::filesystem::absolute(a, ignored), ignored);
    const std::filesystem::path placeB =
        std::filesystem::weakly_canonical(std::filesystem::absolute(b, ignored), ignored);
    return placeA == placeB;
}

struct OutputPath {
    const char* option;
    std::string path;
};

}  // namespace

std::string sameFileTwice(const std::vector<std::string>& pngs,
                          const std::optional<std::string>& record) {
    std::vector<OutputPath> outputs;
    for (const std::string& png : pngs) {
        outputs.push_back({"--png", png});
    }
    if (record) {
        outputs.push_back({"--record", *record});
    }
    for (size_t i = 0; i < outputs.size(); ++i) {
        for (size_t j = i + 1; j < outputs.size(); ++j) {
            if (oneFile(outputs[i].path, outputs[j].path)) {
                return std::string(outputs[i].option) + " " + shownText(outputs[i].path) + " and " +
                       outputs[j].option + " " + shownText(outputs[j].path) +
                       " name the same file: give each output a file of its own";
            }
        }
    }
    return "";
}

}  // namespace pcscreen::cli
