// The block routines that g++ calls on its own, even in freestanding code.
#include <stddef.h>

extern "C" {

// Copies upwards from the first byte; memmove relies on that order.
void* memcpy(void* destination, const void* source, size_t size) {
    unsigned char* d = static_cast<unsigned char*>(destination);
    const unsigned char* s = static_cast<const unsigned char*>(source);
    while (size-- != 0) {
        *d++ = *s++;
    }
    return destination;
}

void* memmove(void* destination, const void* source, size_t size) {
    unsigned char* d = static_cast<unsigned char*>(destination);
    const unsigned char* s = static_cast<const unsigned char*>(source);
    // With the destination below the source, an upward copy reads each byte before overwriting it.
    // Otherwise the loop below goes down from the last byte, so a size of 3 moves d[2], d[1],
    // d[0].
    if (d < s) {
        return memcpy(destination, source, size);
    }
    while (size-- != 0) {
        d[size] = s[size];
    }
    return destination;
}

void* memset(void* destination, int value, size_t size) {
    unsigned char* d = static_cast<unsigned char*>(destination);
    // Only the low byte of value is stored: 0x1FF fills with 0xFF.
    while (size-- != 0) {
        *d++ = static_cast<unsigned char>(value);
    }
    return destination;
}

// Bytes compare as unsigned, so 0x80 is above 0x7F; a size of 0 gives 0.
int memcmp(const void* left, const void* right, size_t size) {
    const unsigned char* a = static_cast<const unsigned char*>(left);
    const unsigned char* b = static_cast<const unsigned char*>(right);
    for (; size != 0; --size, ++a, ++b) {
        if (*a != *b) {
            return *a < *b ? -1 : 1;
        }
    }
    return 0;
}
}
