/*
 * Puts the picture names and the optional recording into one list and compares the entries pair by
 * pair through process::sameFile, returning a message at the first match.
 */
#include "host/cli/output_paths.h"

#include "host/cli/shown_text.h"
#include "host/process/same_file.h"

namespace pcscreen::cli {

namespace {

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
        // Starting past i tests each pair once and never an entry against itself: three outputs
        // give 0-1, 0-2 and 1-2.
        for (size_t j = i + 1; j < outputs.size(); ++j) {
            if (process::sameFile(outputs[i].path, outputs[j].path)) {
                return std::string(outputs[i].option) + " " + shownText(outputs[i].path) + " and " +
                       outputs[j].option + " " + shownText(outputs[j].path) +
                       " name the same file: give each output a file of its own";
            }
        }
    }
    return "";
}

}  // namespace pcscreen::cli
