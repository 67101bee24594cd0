/*
 * Tells whether two paths reach one file, by device and inode when stat succeeds for both,
 * otherwise by comparing the places they resolve to.
 */
#include "host/process/same_file.h"

#include <sys/stat.h>

#include <filesystem>

#include "host/process/output_file.h"

namespace pcscreen::process {

namespace {

std::filesystem::path placeOf(std::string path) {
    std::string ignored;
    if (!followLinks(path, ignored)) {
        return path;
    }
    std::error_code failed;
    // Made absolute and normalised, so that out.png and ./out.png compare equal before either
    // exists.
    return std::filesystem::weakly_canonical(std::filesystem::absolute(path, failed), failed);
}

}  // namespace

bool sameFile(const std::string& a, const std::string& b) {
    struct stat first {};
    struct stat second {};
    if (stat(a.c_str(), &first) == 0 && stat(b.c_str(), &second) == 0) {
        return first.st_dev == second.st_dev && first.st_ino == second.st_ino;
    }
    return placeOf(a) == placeOf(b);
}

}  // namespace pcscreen::process
