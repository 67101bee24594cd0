/*
 * Runs a script function with its parameters held in a frame that the function reaches through a
 * stack of frame pointers. callScriptFunction builds the frame, keeps it on the stack while the
 * function runs, then returns the result left in it. currentFrame gives the top of that stack, so
 * a nested call hides its caller's frame until it returns.
 */
#include "runtime/parameter_frame.h"

#include <cstring>
#include <limits>

namespace pcscreen::runtime {

namespace {

// Borrowed pointers, innermost call last; each frame is a local of callScriptFunction.
std::vector<ParameterFrame*> frames;

// Popping in the destructor keeps the stack balanced even when the function throws.
class FrameScope {
public:
    explicit FrameScope(ParameterFrame& frame) { frames.push_back(&frame); }
    ~FrameScope() { frames.pop_back(); }
    FrameScope(const FrameScope&) = delete;
    FrameScope& operator=(const FrameScope&) = delete;
};

}  // namespace

ParameterFrame::ParameterFrame(std::vector<Value> parameters)
    : parameters_(std::move(parameters)), characters_(parameters_.size()) {}

int16_t ParameterFrame::count() const {
    // A script line cannot hold this many, but a host call might.
    constexpr size_t most = std::numeric_limits<int16_t>::max();
    return static_cast<int16_t>(parameters_.size() < most ? parameters_.size() : most);
}

const Value* ParameterFrame::parameter(int n) const {
    if (n < 1 || static_cast<size_t>(n) > parameters_.size()) {
        return nullptr;
    }
    return &parameters_[static_cast<size_t>(n) - 1];
}

const char* ParameterFrame::characters(int n) {
    const Value* value = parameter(n);
    const std::string* text = value != nullptr ? std::get_if<std::string>(value) : nullptr;
    if (text == nullptr) {
        return nullptr;
    }
    std::unique_ptr<char[]>& buffer = characters_[static_cast<size_t>(n) - 1];
    // Filled at the first request only, so later requests for the same n get the same pointer.
    if (!buffer) {
        buffer = std::make_unique<char[]>(text->size() + 1);
        std::memcpy(buffer.get(), text->data(), text->size());
        buffer[text->size()] = '\0';
    }
    return buffer.get();
}

Value callScriptFunction(binding::ScriptFunction function, std::vector<Value> parameters) {
    ParameterFrame frame(std::move(parameters));
    {
        FrameScope scope(frame);
        function();
    }
    return frame.result();
}

ParameterFrame* currentFrame() {
    return frames.empty() ? nullptr : frames.back();
}

}  // namespace pcscreen::runtime
