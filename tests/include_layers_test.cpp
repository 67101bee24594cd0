// The include graph runs only downwards. Every source file belongs to one part of the tree, and
// each part names the parts it may include: the platform seam reaches nothing above it, the core
// reaches only the seam and the public header, the host side and the DOS side sit on the core,
// and the tools sit on them. A folder that is in no part fails the test, so that a new part is
// placed in the table before code lands in it.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

using Parts = std::set<std::string>;

const Parts core = {"core",        "core/video",    "core/boxes",
                    "core/colour", "core/keyboard", "core/mouse"};

Parts with(Parts parts, const Parts& more) {
    parts.insert(more.begin(), more.end());
    return parts;
}

// What each part may include besides itself. "include" is the public API, <pcscreen/...>.
const std::map<std::string, Parts>& allowedIncludes() {
    static const Parts seam = {"platform"};
    static const Parts coreAndSeam = with(core, {"platform", "include"});
    static const Parts screen = {"host/screen", "host/process", "platform", "platform/virtual_pc"};
    static const Parts session =
        with(coreAndSeam, {"core/binding", "host/runtime", "host/screen", "host/process",
                           "host/terminal", "host/png", "platform/virtual_pc"});
    static const Parts dosSide = with(coreAndSeam, {"core/binding", "dos/kit"});
    static const std::map<std::string, Parts> table = {
        {"platform", {}},
        {"platform/virtual_pc", seam},
        {"platform/realmode", seam},
        {"core", coreAndSeam},
        {"core/video", coreAndSeam},
        {"core/boxes", coreAndSeam},
        {"core/colour", coreAndSeam},
        {"core/keyboard", coreAndSeam},
        {"core/mouse", coreAndSeam},
        {"core/binding", coreAndSeam},
        {"toolkit", coreAndSeam},
        {"table", {"platform", "include"}},
        {"host/files", {"platform", "host/process"}},
        {"include", {}},
        {"host/runtime", {"core/binding", "platform"}},
        {"host/process", {}},
        {"host/screen", {"platform", "platform/virtual_pc"}},
        {"host/terminal", screen},
        {"host/png", screen},
        {"host/api", session},
        {"host/dosbox", with(session, {"host/api", "dos/runner"})},
        {"host/sample", {"include"}},
        {"host/cli", with(session, {"host/api", "host/dosbox", "demo/host", "host/sample",
                                    "demo/app/reports"})},
        {"dos/kit", with(coreAndSeam, {"core/binding", "platform/realmode", "dos/runner"})},
        {"dos/runner", with(coreAndSeam, {"core/binding"})},
        {"dos/player", with(dosSide, {"dos/runner"})},
        {"demo/app", {"include"}},
        {"demo/app/reports", {"include"}},
        {"demo/dos", with(dosSide, {"dos/runner", "demo/app"})},
        {"demo/host", {"demo/app", "demo/app/reports", "include", "host/process"}},
    };
    return table;
}

// Folders whose code may include any part: the tests, the benchmarks, the fuzz targets and the
// examples stand above everything they measure or drive.
const Parts unchecked = {"tests", "bench", "fuzz", "examples"};

// The part that a path relative to the source tree lies in: the longest part that is a prefix of
// its folder, or empty.
std::string partOf(const std::string& path) {
    if (path.rfind("pcscreen/", 0) == 0) {
        return "include";
    }
    std::string best;
    for (const auto& [part, allowed] : allowedIncludes()) {
        const bool inside = path.size() > part.size() && path.compare(0, part.size(), part) == 0 &&
                            path[part.size()] == '/';
        if (inside && part.size() > best.size()) {
            best = part;
        }
    }
    return best;
}

// The path of a line `#include "..."` or `#include <pcscreen/...>`, or empty for any other
// line. Read by hand: <regex> brings compiler warnings of its own into the sanitizer build.
std::string includedPath(const std::string& line) {
    size_t i = 0;
    const auto skipSpaces = [&] {
        while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) {
            ++i;
        }
    };
    const auto take = [&](const std::string& word) {
        if (line.compare(i, word.size(), word) != 0) {
            return false;
        }
        i += word.size();
        return true;
    };
    skipSpaces();
    if (!take("#")) {
        return {};
    }
    skipSpaces();
    if (!take("include")) {
        return {};
    }
    skipSpaces();
    char close = '"';
    if (take("<")) {
        close = '>';
    } else if (!take("\"")) {
        return {};
    }
    const size_t end = line.find(close, i);
    if (end == std::string::npos) {
        return {};
    }
    const std::string path = line.substr(i, end - i);
    if (close == '>' && path.rfind("pcscreen/", 0) != 0) {
        return {};
    }
    return path;
}

struct Include {
    std::string file;
    std::string part;
    std::string included;
};

// Every quoted project include of every source file outside the unchecked folders, and the files
// that lie in no part.
void walkSources(std::vector<Include>& includes, std::vector<std::string>& homeless) {
    const fs::path root = PCSCREEN_SOURCE_DIR;
    for (auto entry = fs::recursive_directory_iterator(root);
         entry != fs::recursive_directory_iterator(); ++entry) {
        const std::string relative = fs::relative(entry->path(), root).string();
        if (entry->is_directory() && entry.depth() == 0 &&
            (relative[0] == '.' || unchecked.count(relative) != 0 ||
             relative.rfind("build", 0) == 0)) {
            entry.disable_recursion_pending();
            continue;
        }
        const std::string extension = entry->path().extension().string();
        if (!entry->is_regular_file() ||
            (extension != ".cpp" && extension != ".h" && extension != ".S")) {
            continue;
        }
        const std::string part = partOf(relative);
        if (part.empty()) {
            homeless.push_back(relative);
            continue;
        }
        std::ifstream in(entry->path());
        std::string line;
        while (std::getline(in, line)) {
            const std::string path = includedPath(line);
            if (path.find('/') != std::string::npos) {
                includes.push_back({relative, part, path});
            }
        }
    }
}

TEST(IncludeLayers, EveryPartIncludesOnlyThePartsBelowIt) {
    std::vector<Include> includes;
    std::vector<std::string> homeless;
    walkSources(includes, homeless);
    for (const std::string& file : homeless) {
        ADD_FAILURE() << file << " lies in no part of the include layers";
    }
    std::set<std::string> seen;
    for (const Include& include : includes) {
        seen.insert(include.part);
        const std::string target = partOf(include.included);
        const Parts& allowed = allowedIncludes().at(include.part);
        EXPECT_TRUE(!target.empty() && (target == include.part || allowed.count(target) != 0))
            << include.file << " (" << include.part << ") includes " << include.included;
    }
    // A part that includes nothing of the project would pass whatever the table says of it.
    for (const char* part : {"core/video", "core/boxes", "core/binding", "toolkit",
                             "platform/virtual_pc", "host/runtime", "host/terminal", "host/api",
                             "host/cli", "host/dosbox", "dos/kit", "demo/dos", "demo/app"}) {
        EXPECT_TRUE(seen.count(part) != 0) << part << " was not read";
    }
}

TEST(IncludeLayers, PartsAreFoundByTheirLongestFolder) {
    EXPECT_EQ(partOf("core/video/cell.h"), "core/video");
    EXPECT_EQ(partOf("core/native_entry_points.cpp"), "core");
    EXPECT_EQ(partOf("platform/platform.h"), "platform");
    EXPECT_EQ(partOf("platform/virtual_pc/virtual_pc.h"), "platform/virtual_pc");
    EXPECT_EQ(partOf("pcscreen/pcscreen.h"), "include");
    EXPECT_EQ(partOf("include/pcscreen/pcscreen.h"), "include");
    EXPECT_EQ(partOf("corex/video.h"), "");
    EXPECT_EQ(includedPath("#include <pcscreen/session.h>"), "pcscreen/session.h");
    EXPECT_EQ(includedPath("#include <stdint.h>"), "");
    EXPECT_EQ(includedPath("  #  include \"core/boxes/box.h\" // x"), "core/boxes/box.h");
}

}  // namespace
