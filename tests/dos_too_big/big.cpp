// A program whose 60,000 bytes of zeroed data and 16 KiB stack cannot share one segment.
#include <pcscreen/pcscreen.h>

volatile char table[60000];

int main() {
    table[sizeof table - 1] = 'x';
    return 0;
}
