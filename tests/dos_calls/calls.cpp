// The script functions called by name through the kit's parameter interface, and the command
// line: ATOATTR's result, SETSHADOW's previous setting and what an unknown name gives go to
// standard output; the screen gets a box and the command line; the error level is 7.
#include <pcscreen/dos/extend.h>
#include <pcscreen/dos/program.h>

using namespace pcscreen;

namespace {

void line(const char* label, int16_t value) {
    char digits[8];
    int n = 0;
    auto magnitude = static_cast<uint16_t>(value);
    do {
        digits[n++] = static_cast<char>('0' + magnitude % 10);
        magnitude = static_cast<uint16_t>(magnitude / 10);
    } while (magnitude != 0);
    char text[8];
    for (int i = 0; i < n; ++i) {
        text[i] = digits[n - 1 - i];
    }
    text[n] = '\0';
    dos::writeString(dos::standardOutput, label);
    dos::writeString(dos::standardOutput, text);
    dos::writeString(dos::standardOutput, "\r\n");
}

}  // namespace

int main() {
    const dos::Value colour = dos::call("ATOATTR", "W+/B");
    line("ATOATTR ", colour.number);
    const dos::Value shadows = dos::call("SETSHADOW", false);
    line("SETSHADOW ", shadows.kind == dos::ValueKind::logicalTrue ? 1 : 0);
    dos::call("CLS", 7);
    dos::call("BOX", 2, 2, 8, 30, dos::nil, colour.number);
    dos::call("PRINT", 5, 4, dos::commandLine(), colour.number, 20);
    line("NOSUCH ", static_cast<int16_t>(dos::hasFunction("NOSUCH") +
                                         static_cast<int>(dos::call("NOSUCH").kind)));
    return 7;
}
