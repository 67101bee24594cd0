/*
 * Tries the candidates in order and returns the first that qualifies. A path from the environment
 * is returned without checking that it exists, whereas the installed copy must be a regular file.
 */
#include "host/dosbox/dos_program_path.h"

#include <stdlib.h>

#include <filesystem>

namespace pcscreen::dosbox {

std::string dosProgramPath(const char* environmentVariable, const std::string& fileName,
                           const std::string& built) {
    const char* chosen = getenv(environmentVariable);
    if (chosen != nullptr && *chosen != '\0') {
        return chosen;
    }
    std::error_code error;
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) {
        const std::filesystem::path installed =
            executable.parent_path() / PCSCREEN_DOS_INSTALLED_DIR / fileName;
        if (std::filesystem::is_regular_file(installed, error)) {
            return installed.lexically_normal().string();
        }
    }
    // Also reached when the executable's own link cannot be read.
    return built;
}

}  // namespace pcscreen::dosbox
