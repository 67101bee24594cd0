// The folder that one DOSBox run mounts as C:, pcscreen-dosbox-XXXXXX under TMPDIR (or /tmp when
// TMPDIR names no folder that can hold one). Its owner holds a lock on a file inside for as long
// as it lives, so that a folder whose owner died without removing it (SIGKILL) is known: making
// a folder first removes such stale ones beside it, when they are the user's own real folders.
#pragma once

#include <string>

namespace pcscreen::dosbox {

// The lock file inside each run's folder; it holds the owner's process id.
extern const char* const runFolderLockName;

class RunFolder {
public:
    RunFolder();
    // Removes the folder and all it holds.
    ~RunFolder();
    RunFolder(const RunFolder&) = delete;
    RunFolder& operator=(const RunFolder&) = delete;

    // Empty when no folder could be made.
    const std::string& path() const { return path_; }

private:
    std::string path_;
    int lock_ = -1;
};

// Removes the folders named as runs' folders in base whose owner has gone: real directories of
// this user (never a link), whose lock no process holds, or which have none and are older than
// any run lasts.
void removeStaleRunFolders(const std::string& base);

}  // namespace pcscreen::dosbox
