/*
 * Wraps a body of steps into a whole call list, with the magic in front and the end step behind,
 * has it run and parses the report that comes back. Each stage that fails fills error and returns
 * nullopt, so a stage runs only when those before it succeeded.
 */
#include "host/dosbox/player_run.h"

#include "dos/runner/call_list.h"
#include "host/dosbox/dos_program_path.h"
#include "host/dosbox/dosbox_launcher.h"

namespace pcscreen::dosbox {

std::string playerPath() {
    return dosProgramPath("PCSCREEN_DOS_PLAYER", "PLAYER.COM", PCSCREEN_DOS_PLAYER);
}

std::optional<PlayerReport> runPlayer(const std::string& machine, const std::vector<uint8_t>& body,
                                      std::string& error) {
    const std::string player = playerPath();
    if (player.empty()) {
        error = "this build has no DOS player (the compiler lacks -m16)";
        return std::nullopt;
    }
    std::vector<uint8_t> callList(std::begin(dos::callListMagic), std::end(dos::callListMagic));
    // The extra byte is for the end step.
    callList.reserve(callList.size() + body.size() + 1);
    for (const uint8_t byte : body) {
        callList.push_back(byte);
    }
    callList.push_back(static_cast<uint8_t>(dos::Step::end));
    // The size includes the magic and the end step, and a list of exactly maxCallListBytes is
    // already too large.
    if (callList.size() >= dos::maxCallListBytes) {
        error = "the script is too large for the DOS player (" + std::to_string(callList.size()) +
                " bytes of calls, at most " + std::to_string(dos::maxCallListBytes - 1) + ")";
        return std::nullopt;
    }
    const LaunchResult launched = launchPlayer(player, machine, callList);
    if (!launched.error.empty()) {
        error = launched.error;
        return std::nullopt;
    }
    return parsePlayerReport(launched.report, error);
}

}  // namespace pcscreen::dosbox
