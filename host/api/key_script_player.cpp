/*
 * Feeds the steps to the virtual PC from its keyboard polls. A call of onKeyboardPoll does one
 * thing and returns, and the order of its tests is the priority: unread input first, then the
 * halves of a step already begun, then a new step. The members hold what such a step still owes,
 * and finished checks that all of it is settled.
 */
#include "host/api/key_script_player.h"

#include "platform/virtual_pc/virtual_pc.h"

namespace pcscreen::api {

namespace {

constexpr uint16_t leftButton = 0x1;
constexpr uint16_t cellHeightInMouseUnits = 8;

}  // namespace

KeyScriptPlayer::KeyScriptPlayer(vpc::VirtualPC& pc, std::vector<KeyStep> steps,
                                 std::function<void(uint16_t, uint16_t)> resize)
    : pc_(pc), steps_(std::move(steps)), resize_(std::move(resize)) {}

bool KeyScriptPlayer::finished() const {
    return next_ == steps_.size() && !releasePending_ && !pendingKey_ && !settling_ &&
           waitTicks_ == 0 && !pc_.keyWaiting() && !mouseUnread();
}

// The driver's count of answers is compared with the one noted at the change; any later query by
// the program ends the hold.
bool KeyScriptPlayer::mouseUnread() const {
    return mouseHold_ > 0 && pc_.mouseReads() == readsAtChange_;
}

// Called after the mouse is set. Two polls that find no query use up the hold, and the third goes
// on.
void KeyScriptPlayer::changedMouse() {
    readsAtChange_ = pc_.mouseReads();
    mouseHold_ = 2;
}

void KeyScriptPlayer::onKeyboardPoll() {
    if (pc_.keyWaiting()) {
        return;
    }
    if (mouseUnread()) {
        --mouseHold_;
        return;
    }
    mouseHold_ = 0;
    if (settling_) {
        // DOS console input takes an extended key in two calls, the ring empty between them:
        // the next step waits for one more poll, so that it does not land between the halves.
        settling_ = false;
        return;
    }
    if (waitTicks_ != 0) {
        pc_.passTicks(1);
        --waitTicks_;
        return;
    }
    if (pendingKey_) {
        pc_.typeKey(*pendingKey_);
        pendingKey_.reset();
        settling_ = true;
        return;
    }
    const uint8_t flags = pc_.shiftFlags();
    // Lock bits are kept, while modifiers left from the previous key are released.
    const auto locks = static_cast<uint8_t>(flags & ~terminal::modifierFlags);
    pc_.setShiftFlags(locks);
    const vpc::MouseStep at = pc_.mouse();
    if (releasePending_) {
        // The release keeps the pointer where the click put it.
        pc_.setMouse({0, at.x, at.y});
        releasePending_ = false;
        changedMouse();
        return;
    }
    if (next_ == steps_.size()) {
        return;
    }
    const KeyStep& step = steps_[next_++];
    switch (step.kind) {
    case KeyStep::Kind::key:
        pc_.setShiftFlags(static_cast<uint8_t>(locks | step.key.modifiers));
        // When the flags already stood as the key needs them, it is typed now: a second Ctrl key
        // in a row does not wait an extra poll. Otherwise the word goes out at the next poll that
        // gets this far.
        if ((flags & terminal::modifierFlags) == step.key.modifiers) {
            pc_.typeKey(step.key.word);
            settling_ = true;
        } else {
            pendingKey_ = step.key.word;
        }
        break;
    case KeyStep::Kind::click:
        pc_.setMouse({leftButton, static_cast<uint16_t>(step.column * pc_.driverCellWidth()),
                      static_cast<uint16_t>(step.row * cellHeightInMouseUnits)});
        releasePending_ = true;
        changedMouse();
        break;
    case KeyStep::Kind::wheel:
        // Buttons are kept as they are; row 3 becomes y = 24.
        pc_.setMouse({at.buttons, static_cast<uint16_t>(step.column * pc_.driverCellWidth()),
                      static_cast<uint16_t>(step.row * cellHeightInMouseUnits)});
        pc_.turnWheel(step.notches);
        changedMouse();
        break;
    case KeyStep::Kind::wait:
        waitTicks_ = step.ticks;
        break;
    case KeyStep::Kind::resize:
        resize_(step.row, step.column);
        break;
    }
}

}  // namespace pcscreen::api
