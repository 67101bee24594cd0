// What the demo needs of the platform it runs on, beyond the library: each platform's build
// provides these functions (the host's in demo/host/, real mode's with the DOS program).
#pragma once

#include <stdint.h>

namespace pcscreen::demo {

// Files in the demo's data directory, named without a path ("PROPERTY.DBF"): the platform puts
// its directory before the name. A handle is 0 or more.
enum class FileOutcome : uint8_t {
    done,
    missing,  // no file of that name
    denied,   // the user may not write the file
    failed,   // anything else: the name is not a file's (a FIFO, a device or a folder, never
              // opened), the disk is full or failing
};

struct OpenedFile {
    int16_t handle;  // valid when outcome is done
    FileOutcome outcome;
};

// For reading, from its start: a regular file only, anything else failed unopened.
OpenedFile openDataFile(const char* name);
// Made new for writing, to take replacing's name once whole (replaceDataFile), with its rights
// where the platform keeps them; denied when the user may not write replacing. Whatever stands
// at name is set aside or emptied, never written through.
OpenedFile createDataFile(const char* name, const char* replacing);
// Bytes read into buffer: size, fewer only at the end of the file; negative when reading failed.
int32_t readDataFile(int16_t handle, void* buffer, uint16_t size);
// True when every byte was written.
bool writeDataFile(int16_t handle, const void* data, uint16_t size);
// True when what was written is in the file.
bool closeDataFile(int16_t handle);
// Removes a regular file; anything else is left where it is (failed).
FileOutcome removeDataFile(const char* name);
// The file (closed) takes the other's name, in place of the file that has it, if any.
bool replaceDataFile(const char* from, const char* to);

// Today's date, for the files' date of their last update.
void demoToday(uint16_t& year, uint8_t& month, uint8_t& day);

}  // namespace pcscreen::demo
