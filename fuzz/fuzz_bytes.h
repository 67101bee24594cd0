// The fuzzer's input, read front to back. Past its end every read gives zeros, so that a short
// input is still a whole case.
#pragma once

#include <stddef.h>
#include <stdint.h>

#include <string>

namespace pcscreen::fuzz {

class FuzzBytes {
public:
    FuzzBytes(const uint8_t* data, size_t size) : data_(data), size_(size) {}

    bool empty() const { return at_ == size_; }
    size_t remaining() const { return size_ - at_; }

    uint8_t byte() { return at_ < size_ ? data_[at_++] : 0; }
    uint16_t word() { return static_cast<uint16_t>(byte() | (byte() << 8)); }
    uint32_t dword() { return word() | (static_cast<uint32_t>(word()) << 16); }

    // Up to n bytes: fewer when the input ends first.
    std::string bytes(size_t n) {
        const size_t taken = n < remaining() ? n : remaining();
        std::string s(reinterpret_cast<const char*>(data_ + at_), taken);
        at_ += taken;
        return s;
    }

private:
    const uint8_t* data_;
    size_t size_;
    size_t at_ = 0;
};

}  // namespace pcscreen::fuzz
