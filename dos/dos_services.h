// The few DOS services the player needs: files through handles, and the process exit.
#pragma once

#include <stdint.h>

namespace pcscreen::dos {

constexpr uint16_t standardOutput = 1;

// A handle, or -1 when DOS refuses.
int32_t openForReading(const char* path);
// Bytes read (0 at the end of the file), or -1 on an error.
int32_t readFile(uint16_t handle, void* buffer, uint16_t size);
void writeFile(uint16_t handle, const void* data, uint16_t size);
void closeFile(uint16_t handle);
[[noreturn]] void exitProcess(uint8_t status);

}  // namespace pcscreen::dos
