// Runs DOS programs under DOSBox, headless: a temporary folder holds the files, DOSBox mounts it
// as C:, runs the commands from a batch file with echo off, and exits; what the commands wrote to
// a file comes back, with the error level of the last command.
#pragma once

#include <stdint.h>

#include <chrono>
#include <string>
#include <vector>

namespace pcscreen::dosbox {

struct DosFile {
    std::string name;      // in the C: folder, 8.3 upper case
    std::string hostPath;  // copied from here when not empty
    std::string contents;  // else written with these bytes
};

struct DosboxSession {
    std::string machine;  // DOSBox's name (vgaonly, ega, cga, hercules)
    std::vector<DosFile> files;
    std::vector<std::string> commands;    // batch lines, run in order
    std::string output;                   // the file read back, e.g. OUT.TXT
    std::vector<std::string> handedBack;  // files whose bytes come back, if they are there after
    // DOSBox is stopped after this; a run takes about a second.
    std::chrono::seconds timeLimit{60};
};

struct DosboxOutcome {
    std::string output;          // what the commands wrote to the session's output file
    int errorLevel = 0;          // of the last command
    std::string error;           // empty on success, else a one-line reason
    bool timedOut = false;       // DOSBox was stopped at the session's time limit
    bool outputMissing = false;  // the commands ran but left no output file
    // Those of the session's handedBack that the folder held after the run, with their bytes.
    std::vector<DosFile> handedBack{};
};

DosboxOutcome runInDosbox(const DosboxSession& session);

struct LaunchResult {
    std::string report;  // what the player wrote
    std::string error;   // empty on success, else a one-line reason
};

// One run of PLAYER.COM on a call list. machine: DOSBox's name.
LaunchResult launchPlayer(const std::string& player, const std::string& machine,
                          const std::vector<uint8_t>& callList);

}  // namespace pcscreen::dosbox
