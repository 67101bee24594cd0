// Types a key script into the virtual PC as a person at its keyboard would: one step each time the
// program polls the keyboard with nothing waiting, so that the program sees every key, click and
// pause in turn. A key with modifiers sets the shift flags one poll before it is typed, because
// the key reader takes the flags at the start of its pass. A wait passes one tick a poll, as time
// passes while a program polls.
#pragma once

#include <optional>
#include <vector>

#include "demo/key_script.h"

namespace pcscreen::vpc {
class VirtualPC;
}

namespace pcscreen::demo {

class KeyScriptPlayer {
public:
    KeyScriptPlayer(vpc::VirtualPC& pc, std::vector<KeyStep> steps);
    // Installs itself as the machine's keyboard poll hook; the destructor removes it.
    void attach();
    ~KeyScriptPlayer();
    KeyScriptPlayer(const KeyScriptPlayer&) = delete;
    KeyScriptPlayer& operator=(const KeyScriptPlayer&) = delete;

    // True once every step has been given and the program has taken it.
    bool finished() const;

private:
    void onKeyboardPoll();
    bool keyWaiting() const;

    vpc::VirtualPC& pc_;
    std::vector<KeyStep> steps_;
    size_t next_ = 0;
    bool releasePending_ = false;
    std::optional<uint16_t> pendingKey_;
    uint32_t waitTicks_ = 0;   // of a wait, still to pass
    bool attached_ = false;
};

}  // namespace pcscreen::demo
