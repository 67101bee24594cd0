// Types a key script into the virtual PC as a person at its keyboard would: one step each time the
// program polls the keyboard with nothing waiting, so that the program sees every key, click,
// wheel turn, pause and resize in turn. After a change of the mouse the next step waits until the
// program has asked the driver about it (or for two polls, from a program that does not look). A
// key with modifiers sets the shift flags one poll before it is typed, because the key reader takes
// the flags at the start of its pass. A wait passes one tick a poll, as time passes while a program
// polls.
#pragma once

#include <stdint.h>

#include <functional>
#include <optional>
#include <vector>

#include "host/api/key_script.h"

namespace pcscreen::vpc {
class VirtualPC;
}

namespace pcscreen::api {

class KeyScriptPlayer {
public:
    // resize takes a resize step's rows and columns.
    KeyScriptPlayer(vpc::VirtualPC& pc, std::vector<KeyStep> steps,
                    std::function<void(uint16_t rows, uint16_t columns)> resize);

    // What a keyboard poll of the machine does: the next step, when it is due.
    void onKeyboardPoll();

    // True once every step has been given and the program has taken it.
    bool finished() const;

private:
    // Whether the program has yet to ask the driver about the last change, and still may.
    bool mouseUnread() const;
    void changedMouse();

    vpc::VirtualPC& pc_;
    std::vector<KeyStep> steps_;
    std::function<void(uint16_t, uint16_t)> resize_;
    size_t next_ = 0;
    bool releasePending_ = false;
    std::optional<uint16_t> pendingKey_;
    uint32_t waitTicks_ = 0;      // of a wait, still to pass
    bool settling_ = false;       // a key was typed: one poll before the next step
    uint64_t readsAtChange_ = 0;  // the driver's answers when the mouse last changed
    int mouseHold_ = 0;           // polls the next step still waits for the program to look
};

}  // namespace pcscreen::api
