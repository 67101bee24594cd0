/*
 * Turns a parsed key script into one byte stream: the magic, the starting tick count, the modifier
 * flags, then a tagged record for each step and an end tag. Numbers go through putWord and
 * putDoubleWord, so the whole stream has one byte order. A step that cannot be taken ends the work
 * at once, so refusal has to be looked at before bytes, which may then be a stream without its end
 * tag.
 */
#include "host/dosbox/key_steps_file.h"

#include "dos/runner/key_steps.h"
#include "host/terminal/key_words.h"

namespace pcscreen::dosbox {

namespace {

using api::KeyStep;
using dos::KeyStepKind;

// Low byte first, so 0x1C0D goes out as 0D 1C; each cast keeps only the low eight bits.
void putWord(std::string& out, uint16_t word) {
    out.push_back(static_cast<char>(word));
    out.push_back(static_cast<char>(word >> 8));
}

void putDoubleWord(std::string& out, uint32_t value) {
    putWord(out, static_cast<uint16_t>(value));
    putWord(out, static_cast<uint16_t>(value >> 16));
}

}  // namespace

KeyStepsFile makeKeyStepsFile(const std::vector<KeyStep>& steps, uint32_t startTicks) {
    KeyStepsFile file;
    std::string& b = file.bytes;
    b.assign(dos::keyStepsMagic, sizeof dos::keyStepsMagic);
    putDoubleWord(b, startTicks);
    b.push_back(static_cast<char>(terminal::modifierFlags));
    for (const KeyStep& step : steps) {
        switch (step.kind) {
        case KeyStep::Kind::key:
            // A key takes four bytes: tag, word and modifiers. A wait takes five, its tick count
            // being a double word.
            b.push_back(static_cast<char>(KeyStepKind::key));
            putWord(b, step.key.word);
            b.push_back(static_cast<char>(step.key.modifiers));
            break;
        case KeyStep::Kind::wait:
            b.push_back(static_cast<char>(KeyStepKind::wait));
            putDoubleWord(b, step.ticks);
            break;
        case KeyStep::Kind::click:
            file.refusal = "Click:" + std::to_string(step.row) + ":" + std::to_string(step.column) +
                           " cannot be taken: DOSBox's mouse driver takes no button state from "
                           "a program";
            return file;
        case KeyStep::Kind::wheel:
            file.refusal = std::string(step.notches < 0 ? "WheelUp:" : "WheelDown:") +
                           std::to_string(step.row) + ":" + std::to_string(step.column) +
                           " cannot be taken: DOSBox's mouse driver has no wheel";
            return file;
        case KeyStep::Kind::resize:
            file.refusal = "Resize:" + std::to_string(step.column) + "x" +
                           std::to_string(step.row) +
                           " cannot be taken: a DOS screen keeps its size";
            return file;
        }
    }
    b.push_back(static_cast<char>(KeyStepKind::end));
    // The end tag is already counted here. The limit is exclusive, so a stream of exactly
    // maxKeyStepsBytes is refused, and the message names one byte less.
    if (b.size() >= dos::maxKeyStepsBytes) {
        file.refusal = "the key script is too long for DEMO.COM (" + std::to_string(b.size()) +
                       " bytes of steps, at most " + std::to_string(dos::maxKeyStepsBytes - 1) +
                       ")";
    }
    return file;
}

}  // namespace pcscreen::dosbox
