#include "demo/host/demo_files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>

#include "demo/app/demo_platform.h"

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
    if (callsLeft == 0) {
        return false;
    }
    --callsLeft;
    return true;
}

OpenedFile opened(int fd) {
    if (fd > 0x7FFF) {
        ::close(fd);
        return {-1, FileOutcome::failed};
    }
    if (fd < 0) {
        return {-1, errno == ENOENT ? FileOutcome::missing : FileOutcome::failed};
    }
    return {static_cast<int16_t>(fd), FileOutcome::done};
}

}  // namespace

void setDemoDataDirectory(const std::string& directory) {
    dataDirectory = directory;
}

void stopDemoFilesAfter(long calls) {
    callsLeft = calls;
}

OpenedFile openDataFile(const char* name) {
    if (!going()) {
        return {-1, FileOutcome::failed};
    }
    return opened(::open(pathOf(name).c_str(), O_RDONLY | O_CLOEXEC));
}

OpenedFile createDataFile(const char* name) {
    if (!going()) {
        return {-1, FileOutcome::failed};
    }
    return opened(::open(pathOf(name).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
}

int32_t readDataFile(int16_t handle, void* buffer, uint16_t size) {
    if (!going()) {
        return -1;
    }
    auto* at = static_cast<char*>(buffer);
    uint16_t got = 0;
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
    const auto* at = static_cast<const char*>(data);
    uint16_t left = size;
    if (!going()) {
        left = static_cast<uint16_t>(size / 2);
    }
    uint16_t put = 0;
    while (put < left) {
        const ssize_t n = ::write(handle, at + put, left - put);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        put = static_cast<uint16_t>(put + n);
    }
    return put == size;
}

bool closeDataFile(int16_t handle) {
    // The records reach the disk before the new file can take the old one's name.
    const bool kept = going() && ::fsync(handle) == 0;
    return ::close(handle) == 0 && kept;
}

FileOutcome removeDataFile(const char* name) {
    if (!going()) {
        return FileOutcome::failed;
    }
    if (::unlink(pathOf(name).c_str()) == 0) {
        return FileOutcome::done;
    }
    return errno == ENOENT ? FileOutcome::missing : FileOutcome::failed;
}

bool renameDataFile(const char* from, const char* to) {
    if (!going()) {
        return false;
    }
    return ::rename(pathOf(from).c_str(), pathOf(to).c_str()) == 0;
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
