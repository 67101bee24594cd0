/*
 * Lends a script function its parameters for the length of one call, through a stack of frames
 * whose top is innermostFrame. callScriptFunction makes the frame as a local, FrameScope links it
 * in and out around the call, and the result is then moved out of the frame. The parameter values
 * are reached through the caller's pointer, so they must stay alive until the function returns.
 */
#include "host/runtime/parameter_frame.h"

#include <cstring>

namespace pcscreen::runtime {

ParameterFrame* innermostFrame = nullptr;

// The frames form a stack through their outer links.
class FrameScope {
public:
    explicit FrameScope(ParameterFrame& frame) : frame_(frame) {
        frame.outer_ = innermostFrame;
        innermostFrame = &frame;
    }
    // Runs on an exception as well, so innermostFrame is not left pointing at a dead frame.
    ~FrameScope() { innermostFrame = frame_.outer_; }
    FrameScope(const FrameScope&) = delete;
    FrameScope& operator=(const FrameScope&) = delete;

private:
    ParameterFrame& frame_;
};

ParameterFrame::ParameterFrame(const Value* parameters, size_t count)
    : parameters_(parameters), count_(count) {}

#ifdef PCSCREEN_CHECKED_STRINGS
const char* ParameterFrame::checkedCharacters(int n) {
    if (!holds(n) || !std::holds_alternative<std::string>(at(n))) {
        return nullptr;
    }
    const std::string& text = std::get<std::string>(at(n));
    if (characters_.empty()) {
        characters_.resize(count_);
    }
    std::unique_ptr<char[]>& buffer = characters_[static_cast<size_t>(n) - 1];
    // Copied at the first request only, so pointers handed out earlier in the call stay valid.
    if (!buffer) {
        buffer = std::make_unique<char[]>(text.size() + 1);
        std::memcpy(buffer.get(), text.data(), text.size());
        buffer[text.size()] = '\0';
    }
    return buffer.get();
}
#endif

Value callScriptFunction(binding::ScriptFunction function, const Value* parameters, size_t count) {
    ParameterFrame frame(parameters, count);
    {
        FrameScope scope(frame);
        function();
    }
    return frame.takeResult();
}

Value callScriptFunction(binding::ScriptFunction function, const std::vector<Value>& parameters) {
    return callScriptFunction(function, parameters.data(), parameters.size());
}

}  // namespace pcscreen::runtime
