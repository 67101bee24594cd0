#include "host/cli/output_paths.h"

#include <sys/stat.h>

#include <filesystem>

#include "host/cli/shown_text.h"
#include "host/process/output_file.h"

namespace pcscreen::cli {

namespace {

// The file that writing to path reaches, as a path: a link whose target does not exist yet is
// followed too, so that it meets the name that another output makes.
std::filesystem::path placeOf(std::string path) {
    std::string ignored;
    if (!process::followLinks(path, ignored)) {
        return path;
    }
    std::error_code failed;
    return std::filesystem::weakly_canonical(std::filesystem::absolute(path, failed), failed);
}

// One file, by its inode when both exist, else by the path that writing them would reach.
bool oneFile(const std::string& a, const std::string& b) {
    struct stat first {};
    struct stat second {};
    if (stat(a.c_str(), &first) == 0 && stat(b.c_str(), &second) == 0) {
        return first.st_dev == second.st_dev && first.st_ino == second.st_ino;
    }
    return placeOf(a) == placeOf(b);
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
