// The kit's file access under DOS, one line a step: what each call gave (a count, a position, a
// text read back, or DOS's error code), so that the host test compares the lines. Works in the
// current directory, which it leaves as it found it, and tries to change D:\LOCKED.DAT, which
// the test puts on a read-only drive.
#include <pcscreen/dos/files.h>

using namespace pcscreen::dos;

namespace {

// Runs a fixed series of file calls and prints a label and a result for each. The three helpers
// print a number in decimal, an error code as a number, and a counted text. Order matters
// throughout: each step works on the file position, the open handle or the names that the steps
// before it left.
void say(const char* label, uint32_t value) {
    char digits[12];
    int n = 0;
    // The digits come out lowest first and are turned round below; testing at the end makes 0
    // print as one digit. The largest value, 4294967295, has ten digits, so 12 bytes are enough
    // with the terminator.
    do {
        digits[n++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value != 0);
    char text[12];
    for (int i = 0; i < n; ++i) {
        text[i] = digits[n - 1 - i];
    }
    text[n] = '\0';
    writeString(standardOutput, label);
    writeString(standardOutput, " ");
    writeString(standardOutput, text);
    writeString(standardOutput, "\r\n");
}

void sayError(const char* label, DosError error) {
    say(label, static_cast<uint16_t>(error));
}

void sayText(const char* label, const char* text, uint16_t size) {
    writeString(standardOutput, label);
    writeString(standardOutput, " ");
    // Written by size, since text read from a file has no terminator.
    writeFile(standardOutput, text, size);
    writeString(standardOutput, "\r\n");
}

}  // namespace

int main() {
    const char data[] = "rent 450.00 due 01/02";
    const FileResult created = createFile("LETTING.NEW");
    sayError("create", created.error);
    // The text is 21 bytes without its terminator.
    say("write", writeFile(created.value, data, sizeof data - 1).value);
    say("seek", seekFile(created.value, 5, SeekOrigin::start).position);
    char buffer[32];
    // Six bytes from position 5 are "450.00".
    const FileResult read = readFile(created.value, buffer, 6);
    sayText("read", buffer, read.value);
    say("end", seekFile(created.value, 0, SeekOrigin::end).position);
    // Five back from the end at 21 is 16, so the next read asks for 32 bytes and gets the 5 of
    // "01/02"; the one after it gets 0.
    say("back", seekFile(created.value, -5, SeekOrigin::current).position);
    say("tail", readFile(created.value, buffer, sizeof buffer).value);
    say("eof", readFile(created.value, buffer, sizeof buffer).value);
    sayError("close", closeFile(created.value));
    sayError("close again", closeFile(created.value));

    sayError("rename", renameFile("LETTING.NEW", "LETTING.DAT"));
    sayError("open old name", openFile("LETTING.NEW", FileAccess::read).error);
    const FileResult reopened = openFile("LETTING.DAT", FileAccess::read);
    sayError("open new name", reopened.error);
    sayError("write to reading", writeFile(reopened.value, data, 4).error);
    // Seeking to the end gives the size, which shows whether the write to the read-only handle
    // changed the file.
    say("size", seekFile(reopened.value, 0, SeekOrigin::end).position);
    closeFile(reopened.value);

    const FileResult other = createFile("OTHER.DAT");
    closeFile(other.value);
    // DOS does not rename onto a name in use, so LETTING.DAT is still there for the first delete.
    sayError("rename onto", renameFile("LETTING.DAT", "OTHER.DAT"));
    sayError("delete", deleteFile("LETTING.DAT"));
    sayError("delete again", deleteFile("LETTING.DAT"));
    deleteFile("OTHER.DAT");

    sayError("no directory", openFile("NODIR\\LETTING.DAT", FileAccess::read).error);
    // DOS has access modes 0 to 2, so 7 is refused.
    sayError("bad access", openFile("FILES.COM", static_cast<FileAccess>(7)).error);
    sayError("bad handle", readFile(99, buffer, 1).error);

    sayError("open read-only to write", openFile("D:\\LOCKED.DAT", FileAccess::write).error);
    sayError("delete read-only", deleteFile("D:\\LOCKED.DAT"));
    sayError("create on read-only", createFile("D:\\NEW.DAT").error);
    // Reads the file after the attempts to open it for writing and to delete it, to show that it
    // is still there.
    const FileResult locked = openFile("D:\\LOCKED.DAT", FileAccess::read);
    const FileResult kept = readFile(locked.value, buffer, sizeof buffer);
    sayText("read read-only", buffer, kept.value);
    closeFile(locked.value);
    return 0;
}
