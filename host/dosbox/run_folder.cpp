#include "host/dosbox/run_folder.h"

#include <dirent.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <cctype>
#include <filesystem>
#include <string_view>
#include <vector>

namespace pcscreen::dosbox {

const char* const runFolderLockName = "pcscreen.lock";

namespace {

namespace fs = std::filesystem;

constexpr std::string_view folderPrefix = "pcscreen-dosbox-";
// mkdtemp's six letters and digits.
constexpr size_t uniqueLength = 6;
// A folder without its lock is one whose owner is making it, or one of a pcscreen that made no
// locks, whose run may last as long as its time limit (an hour at most): left alone until then.
constexpr time_t lockGraceSeconds = 2 * 60 * 60;

bool namedAsRunFolder(std::string_view name) {
    if (!name.starts_with(folderPrefix) || name.size() != folderPrefix.size() + uniqueLength) {
        return false;
    }
    for (const char c : name.substr(folderPrefix.size())) {
        if (std::isalnum(static_cast<unsigned char>(c)) == 0) {
            return false;
        }
    }
    return true;
}

// The folders a run may be made in: TMPDIR's, then /tmp.
std::vector<std::string> bases() {
    std::vector<std::string> found;
    const char* tmpdir = getenv("TMPDIR");
    if (tmpdir != nullptr && *tmpdir != '\0') {
        std::error_code ignored;
        found.push_back(fs::absolute(tmpdir, ignored).string());
    }
    found.emplace_back("/tmp");
    return found;
}

// Whether the run folder open as folder has lost its owner. Its lock is held while it is checked,
// so that a second pcscreen checking at the same time waits its turn.
bool ownerGone(int folder, const struct stat& status, int& lock) {
    const bool old = time(nullptr) - status.st_mtime > lockGraceSeconds;
    lock = openat(folder, runFolderLockName, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (lock < 0) {
        return errno == ENOENT && old;
    }
    // The owner locks its file before it writes its pid there: an empty one unlocked is one
    // whose owner is between the two.
    struct stat lockStatus {};
    return flock(lock, LOCK_EX | LOCK_NB) == 0 && fstat(lock, &lockStatus) == 0 &&
           S_ISREG(lockStatus.st_mode) && (lockStatus.st_size > 0 || old);
}

}  // namespace

void removeStaleRunFolders(const std::string& base) {
    DIR* listing = opendir(base.c_str());
    if (listing == nullptr) {
        return;
    }
    const int baseFd = dirfd(listing);
    std::vector<std::string> stale;
    while (const dirent* entry = readdir(listing)) {
        if (!namedAsRunFolder(entry->d_name)) {
            continue;
        }
        struct stat status {};
        if (fstatat(baseFd, entry->d_name, &status, AT_SYMLINK_NOFOLLOW) != 0 ||
            !S_ISDIR(status.st_mode) || status.st_uid != geteuid()) {
            continue;
        }
        const int folder =
            openat(baseFd, entry->d_name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (folder < 0) {
            continue;
        }
        int lock = -1;
        if (ownerGone(folder, status, lock)) {
            // remove_all takes a link for itself and never follows one.
            std::error_code ignored;
            fs::remove_all(fs::path(base) / entry->d_name, ignored);
        }
        if (lock >= 0) {
            close(lock);
        }
        close(folder);
    }
    closedir(listing);
}

RunFolder::RunFolder() {
    for (const std::string& base : bases()) {
        removeStaleRunFolders(base);
        std::string pattern = base + "/" + std::string(folderPrefix) + "XXXXXX";
        if (mkdtemp(pattern.data()) == nullptr) {
            continue;
        }
        const std::string lockPath = pattern + "/" + runFolderLockName;
        lock_ = open(lockPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        const std::string pid = std::to_string(getpid()) + "\n";
        if (lock_ >= 0 && flock(lock_, LOCK_EX) == 0 &&
            write(lock_, pid.data(), pid.size()) == static_cast<ssize_t>(pid.size())) {
            path_ = pattern;
            return;
        }
        if (lock_ >= 0) {
            close(lock_);
            lock_ = -1;
        }
        std::error_code ignored;
        fs::remove_all(pattern, ignored);
    }
}

RunFolder::~RunFolder() {
    if (!path_.empty()) {
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    if (lock_ >= 0) {
        close(lock_);
    }
}

}  // namespace pcscreen::dosbox
