// The abort key is the number on the command line (Alt-C when there is none); three exit
// handlers say their names on standard output; every key read is written there until Enter,
// which ends the program with error level 0.
#include <pcscreen/dos/program.h>
#include <pcscreen/key_codes.h>
#include <pcscreen/leaving.h>
#include <pcscreen/text.h>

using namespace pcscreen;

namespace {

void say(const char* text) {
    dos::writeString(dos::standardOutput, text);
    dos::writeString(dos::standardOutput, "\r\n");
}

}  // namespace

int main() {
    int32_t abortKey = 0;
    if (textToNumber(dos::commandLine(), abortKey) == 1) {
        setAbortKey(static_cast<int16_t>(abortKey));
    }
    addAbortExitHandler([] { say("first"); });
    addAbortExitHandler([] { say("second"); });
    addAbortExitHandler([] { say("third"); });
    for (;;) {
        const int16_t k = readKeyPass().key;
        if (k == key::enter) {
            return 0;
        }
        if (k != 0) {
            char line[12] = "key ";
            numberToText(k, line + 4, sizeof line - 4);
            say(line);
        }
    }
}
