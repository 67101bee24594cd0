/*
 * Answers the demo's file calls with POSIX ones, on paths under one data directory. Each file call
 * first asks going(), which counts down to an injected stop and makes the calls from there on
 * fail; demoToday is outside the count. The directory and the count are shared by all the calls,
 * so a test that sets either has to set it back.
 */
#include "demo/host/demo_files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>

#include "demo/app/demo_platform.h"
#include "host/process/replacement_file.h"

namespace pcscreen::demo {

namespace {

std::string dataDirectory = ".";
long callsLeft = -1;

std::string pathOf(const char* name) {
    return dataDirectory + "/" + name;
}

// False once the injected stop is reached.
bool going() {
    if (callsLeft < 0) {
        return true;
    }
    // After stopDemoFilesAfter(2) two calls pass and the third finds 0; the count stays there, so
    // later calls fail as well.
    if (callsLeft == 0) {
        return false;
    }
    --callsLeft;
    return true;
}

OpenedFile opened(const process::OpenedForFile& file) {
    switch (file.error) {
    case process::FileError::none:
        break;
    case process::FileError::missing:
        return {-1, FileOutcome::missing};
    case process::FileError::denied:
        return {-1, FileOutcome::denied};
    case process::FileError::notRegular:
    case process::FileError::failed:
        return {-1, FileOutcome::failed};
    }
    // The demo's handles are signed 16-bit numbers, so a descriptor above 32767 cannot be handed
    // on; it is closed here, or it would stay open with no owner.
    if (file.fd > 0x7FFF) {
        ::close(file.fd);
        return {-1, FileOutcome::failed};
    }
    return {static_cast<int16_t>(file.fd), FileOutcome::done};
}

}  // namespace

void setDemoDataDirectory(const std::string& directory) {
    dataDirectory = directory;
}

const std::string& demoDataDirectory() {
    return dataDirectory;
}

void stopDemoFilesAfter(long calls) {
    callsLeft = calls;
}

OpenedFile openDataFile(const char* name) {
    if (!going()) {
        return {-1, FileOutcome::failed};
    }
    return opened(process::openRegularFile(pathOf(name)));
}

OpenedFile createDataFile(const char* name, const char* replacing) {
    if (!going()) {
        return {-1, FileOutcome::failed};
    }
    return opened(process::createReplacement(pathOf(name), pathOf(replacing)));
}

int32_t readDataFile(int16_t handle, void* buffer, uint16_t size) {
    if (!going()) {
        return -1;
    }
    auto* at = static_cast<char*>(buffer);
    uint16_t got = 0;
    // read may give fewer bytes than asked before the end of the file, or be interrupted by a
    // signal. Callers take a short count for the end, so the loop goes on until size bytes or a
    // read of 0.
    while (got < size) {
        const ssize_t n = ::read(handle, at + got, size - got);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            return -1;
        }
        if (n == 0) {
            break;
        }
        got = static_cast<uint16_t>(got + n);
    }
    return got;
}

bool writeDataFile(int16_t handle, const void* data, uint16_t size) {
    // At the stop a 100-byte record leaves 50 bytes in the file, and the call returns false.
    const uint16_t left = going() ? size : static_cast<uint16_t>(size / 2);
    return process::writeAll(handle, data, left) && left == size;
}

bool closeDataFile(int16_t handle) {
    // The records reach the disk before the new file can take the old one's name.
    if (!going()) {
        ::close(handle);
        return false;
    }
    return process::syncAndClose(handle);
}

FileOutcome removeDataFile(const char* name) {
    if (!going()) {
        return FileOutcome::failed;
    }
    const std::string path = pathOf(name);
    struct stat status {};
    // lstat does not follow links, so a symbolic link at this name is refused below, as a folder
    // is, and stays.
    if (lstat(path.c_str(), &status) != 0) {
        return errno == ENOENT ? FileOutcome::missing : FileOutcome::failed;
    }
    if (!S_ISREG(status.st_mode)) {
        return FileOutcome::failed;
    }
    return ::unlink(path.c_str()) == 0 ? FileOutcome::done : FileOutcome::failed;
}

bool replaceDataFile(const char* from, const char* to) {
    if (!going()) {
        return false;
    }
    return process::putInPlace(pathOf(from), pathOf(to));
}

void demoToday(uint16_t& year, uint8_t& month, uint8_t& day) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    year = static_cast<uint16_t>(local.tm_year + 1900);
    month = static_cast<uint8_t>(local.tm_mon + 1);
    day = static_cast<uint8_t>(local.tm_mday);
}

}  // namespace pcscreen::demo
