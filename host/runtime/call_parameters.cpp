/*
 * Runs a script function that takes no C++ arguments and finds its parameters through the global
 * innermostCall. callScriptFunction keeps the CallParameters on its own stack, and a CallScope
 * links it in front of the call already running. Scopes must end in the reverse order of their
 * start, as each puts back the link it saved.
 */
#include "host/runtime/call_parameters.h"

#include <cstring>

namespace pcscreen::runtime {

CallParameters* innermostCall = nullptr;

// The calls running form a stack through their outer links.
class CallScope {
public:
    explicit CallScope(CallParameters& call) : call_(call) {
        call.outer_ = innermostCall;
        innermostCall = &call;
    }
    ~CallScope() { innermostCall = call_.outer_; }
    CallScope(const CallScope&) = delete;
    CallScope& operator=(const CallScope&) = delete;

private:
    CallParameters& call_;
};

CallParameters::CallParameters(const Value* parameters, size_t count)
    : parameters_(parameters), count_(count) {}

#ifdef PCSCREEN_CHECKED_STRINGS
const char* CallParameters::checkedCharacters(int n) {
    if (!holds(n) || !std::holds_alternative<std::string>(at(n))) {
        return nullptr;
    }
    const std::string& text = std::get<std::string>(at(n));
    // Sized once, one slot per parameter; asking again for a position returns the same buffer.
    if (characters_.empty()) {
        characters_.resize(count_);
    }
    std::unique_ptr<char[]>& buffer = characters_[static_cast<size_t>(n) - 1];
    if (!buffer) {
        buffer = std::make_unique<char[]>(text.size() + 1);
        std::memcpy(buffer.get(), text.data(), text.size());
        buffer[text.size()] = '\0';
    }
    return buffer.get();
}
#endif

Value callScriptFunction(binding::ScriptFunction function, const Value* parameters, size_t count) {
    CallParameters call(parameters, count);
    {
        // Ends with the block, so the outer call is innermost again before the result is taken.
        CallScope scope(call);
        function();
    }
    return call.takeResult();
}

Value callScriptFunction(binding::ScriptFunction function, const std::vector<Value>& parameters) {
    return callScriptFunction(function, parameters.data(), parameters.size());
}

}  // namespace pcscreen::runtime
