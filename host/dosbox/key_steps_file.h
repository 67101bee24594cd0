// The key steps file of a `pcscreen demo --on dosbox` run (format in dos/runner/key_steps.h), made
// from a parsed key script.
#pragma once

#include <stdint.h>

#include <string>
#include <vector>

#include "host/api/key_script.h"

namespace pcscreen::dosbox {

struct KeyStepsFile {
    std::string bytes;
    std::string refusal;  // non-empty: a step that DOSBox cannot take, and why
};

// startTicks: the BIOS clock at the start.
KeyStepsFile makeKeyStepsFile(const std::vector<api::KeyStep>& steps, uint32_t startTicks);

}  // namespace pcscreen::dosbox
