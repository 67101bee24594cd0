// docs/functions.md, `pcscreen run --functions` and the symbol table name the same functions with
// the same parameters, and every example in the document and in the README leaves the screen it
// shows.
//
// PCSCREEN_UPDATE_DOCS=1 in the environment writes what the examples print into the documents
// instead of comparing: the way their screens are made.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "cli_process.h"
#include "host/runtime/symbol_table.h"

namespace {

using cli_test::ProcessResult;
using cli_test::runPcscreen;

const std::string documentPath = std::string(PCSCREEN_SOURCE_DIR) + "/docs/functions.md";
const std::string readmePath = std::string(PCSCREEN_SOURCE_DIR) + "/README.md";

std::vector<std::string> readLines(const std::string& path) {
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

std::string nameOf(const std::string& signature) {
    return signature.substr(0, signature.find('('));
}

std::string withoutTrailingBlanks(std::string line) {
    line.erase(line.find_last_not_of(' ') + 1);
    return line;
}

// "### NAME(parameters)" headings: one per function.
std::vector<std::string> documentedSignatures() {
    std::vector<std::string> signatures;
    for (const std::string& line : readLines(documentPath)) {
        if (line.starts_with("### ")) {
            signatures.push_back(line.substr(4));
        }
    }
    return signatures;
}

// "NAME(parameters) -> result: what it does", one line a function.
std::vector<std::string> listedSignatures() {
    const ProcessResult list = runPcscreen({"run", "--functions"});
    EXPECT_EQ(list.status, 0) << list.err;
    std::vector<std::string> signatures;
    for (const std::string& line : list.outLines()) {
        signatures.push_back(line.substr(0, line.find(" -> ")));
    }
    return signatures;
}

TEST(FunctionReference, ListDocumentAndSymbolTableNameTheSameFunctions) {
    const std::vector<std::string> listed = listedSignatures();
    const std::vector<std::string> documented = documentedSignatures();
    std::vector<std::string> listedNames;
    for (const std::string& signature : listed) {
        listedNames.push_back(nameOf(signature));
    }
    std::sort(listedNames.begin(), listedNames.end());
    EXPECT_EQ(std::adjacent_find(listedNames.begin(), listedNames.end()), listedNames.end())
        << "a function listed twice";
    EXPECT_EQ(listedNames, pcscreen::runtime::SymbolTable::library().names());
    // The same parameters in both, in the same order.
    EXPECT_EQ(std::set<std::string>(documented.begin(), documented.end()),
              std::set<std::string>(listed.begin(), listed.end()));
    EXPECT_EQ(documented.size(), listed.size());
}

// An example: a fenced `sh` block with the command (`pcscreen run`, or `build/pcscreen run` in the
// README) and its script as a here-document, then a fenced `text` block with what it prints.
struct Example {
    size_t commandLine;                  // index of the "pcscreen run ..." line
    std::vector<std::string> arguments;  // after "pcscreen"
    std::string script;
    size_t outputBegin;  // first line of the output block
    size_t outputEnd;    // its closing fence
};

constexpr std::string_view hereDocument = " - <<'END'";

std::vector<Example> examples(const std::vector<std::string>& lines) {
    std::vector<Example> found;
    for (size_t i = 0; i + 1 < lines.size(); ++i) {
        const std::string& command = lines[i + 1];
        const size_t program = command.starts_with("pcscreen run ")         ? 9
                               : command.starts_with("build/pcscreen run ") ? 15
                                                                            : 0;
        if (lines[i] != "```sh" || program == 0) {
            continue;
        }
        Example example;
        example.commandLine = i + 1;
        EXPECT_TRUE(command.ends_with(hereDocument)) << command;
        std::istringstream words(command.substr(0, command.size() - hereDocument.size()));
        words.ignore(static_cast<std::streamsize>(program));
        for (std::string word; words >> word;) {
            example.arguments.push_back(word);
        }
        example.arguments.push_back("-");
        size_t at = i + 2;
        while (at < lines.size() && lines[at] != "END") {
            example.script += lines[at++] + "\n";
        }
        // END, the closing fence, a blank line, the output's opening fence.
        const bool shaped = at + 3 < lines.size() && lines[at + 1] == "```" &&
                            lines[at + 2].empty() && lines[at + 3] == "```text";
        EXPECT_TRUE(shaped) << "the example at line " << i + 1 << " needs its output block";
        if (!shaped) {
            continue;
        }
        example.outputBegin = at + 4;
        example.outputEnd = example.outputBegin;
        while (example.outputEnd < lines.size() && lines[example.outputEnd] != "```") {
            ++example.outputEnd;
        }
        found.push_back(example);
        i = example.outputEnd;
    }
    return found;
}

// Runs the examples of a document, at least as many as expected, and compares what they print.
void checkExamples(const std::string& path, size_t expected) {
    SCOPED_TRACE(path);
    std::vector<std::string> lines = readLines(path);
    const std::vector<Example> found = examples(lines);
    ASSERT_GE(found.size(), expected);
    const bool update = std::getenv("PCSCREEN_UPDATE_DOCS") != nullptr;
    // Backwards, so that rewriting one output block leaves the line numbers of the others.
    for (auto example = found.rbegin(); example != found.rend(); ++example) {
        SCOPED_TRACE(lines[example->commandLine]);
        const ProcessResult run = runPcscreen(example->arguments, example->script);
        EXPECT_EQ(run.status, 0) << run.err;
        std::vector<std::string> printed;
        for (const std::string& line : run.outLines()) {
            printed.push_back(withoutTrailingBlanks(line));
        }
        const auto begin = lines.begin() + static_cast<std::ptrdiff_t>(example->outputBegin);
        const auto end = lines.begin() + static_cast<std::ptrdiff_t>(example->outputEnd);
        if (update) {
            lines.insert(lines.erase(begin, end), printed.begin(), printed.end());
        } else {
            EXPECT_EQ(std::vector<std::string>(begin, end), printed);
        }
    }
    if (update) {
        std::ofstream out(path);
        for (const std::string& line : lines) {
            out << line << '\n';
        }
    }
}

TEST(FunctionReference, EveryExampleLeavesTheScreenShown) {
    checkExamples(documentPath, documentedSignatures().size());  // one for each function
    checkExamples(readmePath, 1);
}

TEST(FunctionReference, AnUnknownFunctionNamesTheNearestKnownOne) {
    struct Case {
        const char* call;
        const char* nearest;
    };
    for (const Case& c : {Case{"PRNT(0, 0, \"x\")", "PRINT"}, Case{"boxtitel(\"x\")", "BOXTITLE"},
                          Case{"ISBUTTON(1)", "_ISBUTTON"}, Case{"M_INROWS()", "M_INROW"},
                          Case{"NSTUFF(65)", "__NSTUFF"}, Case{"SHADOW(1)", "SETSHADOW"}}) {
        const ProcessResult run = runPcscreen({"run", "-"}, std::string(c.call) + "\n");
        EXPECT_EQ(run.status, 2);
        const std::string name = std::string(c.call).substr(0, std::string(c.call).find('('));
        EXPECT_EQ(run.err, "<stdin>:1:1: unknown function " + name + " (the nearest known one is " +
                               c.nearest + ")\n");
    }
}

}  // namespace
