// The kit's start-up finds the processor before anything else runs, with instructions that every
// x86 has: read from its object, everything up to the end of the processor check is an 8086
// instruction but for the one 286 instruction (SMSW) that runs once the 8086 is ruled out; no
// operand-size or address-size prefix and no 386 opcode comes before it.
#include <gtest/gtest.h>
#include <stdio.h>

#include <string>
#include <vector>

namespace {

struct Instruction {
    std::string bytes;     // as objdump shows them: "66 0f b7 e4"
    std::string mnemonic;  // "movzwl"
};

// The instructions of _start up to, not including, the label processorChecked.
std::vector<Instruction> processorCheck() {
    const std::string command = std::string(PCSCREEN_OBJDUMP) + " -d -M i8086 -j .startup " +
                                PCSCREEN_DOS_START_OBJECT + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    EXPECT_NE(pipe, nullptr) << command;
    std::string text;
    char chunk[4096];
    for (size_t n; pipe != nullptr && (n = fread(chunk, 1, sizeof chunk, pipe)) > 0;) {
        text.append(chunk, n);
    }
    if (pipe != nullptr) {
        pclose(pipe);
    }
    const size_t from = text.find("<_start>:");
    const size_t to = text.find("<processorChecked>:");
    EXPECT_NE(from, std::string::npos) << text;
    EXPECT_NE(to, std::string::npos) << text;
    std::vector<Instruction> instructions;
    if (from == std::string::npos || to == std::string::npos) {
        return instructions;
    }
    // An instruction's line: "   4:\t66 31 c0 \txor    %eax,%eax", the address, the bytes and the
    // mnemonic split by tabs.
    size_t at = from;
    while (at < to) {
        const size_t end = text.find('\n', at);
        const std::string one = text.substr(at, end - at);
        const size_t address = one.find_first_not_of(" ");
        const size_t colon = one.find(":\t");
        const size_t tab = colon == std::string::npos ? colon : one.find('\t', colon + 2);
        if (address != 0 && address < colon && tab != std::string::npos &&
            one.find_first_not_of("0123456789abcdef", address) == colon) {
            const std::string bytes = one.substr(colon + 2, tab - colon - 2);
            const size_t mnemonic = tab + 1;
            const size_t mnemonicEnd = one.find_first_of(" \t", mnemonic);
            if (bytes.find_first_not_of("0123456789abcdef ") == std::string::npos &&
                mnemonic < one.size()) {
                instructions.push_back({bytes, one.substr(mnemonic, mnemonicEnd - mnemonic)});
            }
        }
        at = end + 1;
    }
    return instructions;
}

TEST(DosStartUp, FindsTheProcessorFirstWithInstructionsEveryX86Has) {
    ASSERT_STRNE(PCSCREEN_DOS_START_OBJECT, "") << "this build has no real-mode start-up";
    ASSERT_STRNE(PCSCREEN_OBJDUMP, "") << "objdump is needed to read the start-up";
    const std::vector<Instruction> check = processorCheck();
    ASSERT_GE(check.size(), 10u);
    bool eightySixRuledOut = false;
    for (const Instruction& i : check) {
        SCOPED_TRACE(i.bytes + " " + i.mnemonic);
        const std::string first = i.bytes.substr(0, 2);
        EXPECT_NE(first, "66") << "a 386 operand-size prefix";
        EXPECT_NE(first, "67") << "a 386 address-size prefix";
        if (i.mnemonic == "smsw") {
            EXPECT_TRUE(eightySixRuledOut) << "SMSW before the 8086 is ruled out";
            continue;
        }
        EXPECT_NE(first, "0f") << "an opcode that the 8086 lacks";
        if (i.mnemonic == "je" || i.mnemonic == "jne") {
            eightySixRuledOut = true;
        }
    }
    EXPECT_EQ(check.front().mnemonic, "cld");
}

}  // namespace
