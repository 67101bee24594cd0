// The signals whose default action ends the process, held back in the calling thread while a
// DOSBox child runs: one that comes is taken by wait(), so that the child and its folder can go
// first, and is raised again once they have gone, ending the process as it would have. A signal
// that the process ignores stays ignored. pcscreen runs DOSBox from its only thread.
#pragma once

#include <signal.h>

namespace pcscreen::dosbox {

class EndingSignals {
public:
    EndingSignals();
    // Takes the thread's signal mask back, after which a signal still pending takes effect, and
    // raises the one that wait() took, if any.
    ~EndingSignals();
    EndingSignals(const EndingSignals&) = delete;
    EndingSignals& operator=(const EndingSignals&) = delete;

    // Waits at most ms milliseconds for an ending signal or a child's end; the signal taken, or
    // 0 when none came.
    int wait(int ms);
    // The mask to give a child before it runs another program, which must not start with the
    // signals held back.
    const sigset_t& previousMask() const { return previous_; }

private:
    sigset_t held_;
    sigset_t previous_;
    int taken_ = 0;
};

}  // namespace pcscreen::dosbox
