// The parameters and the result of one script function call. Calls nest (a function's argument
// may be another call, and a host function may call another), so they form a stack; the
// parameter interface always works on the innermost one.
#pragma once

#include <stddef.h>
#include <stdint.h>

#include <memory>
#include <utility>
#include <vector>

#include "core/binding/script_functions.h"
#include "host/runtime/value.h"

namespace pcscreen::runtime {

class CallParameters {
public:
    // The values stay the caller's and must outlive the call; none of them is copied.
    CallParameters(const Value* parameters, size_t count);

    int16_t count() const {
        // A script line cannot hold this many, but a host call might.
        constexpr size_t most = 0x7FFF;
        return static_cast<int16_t>(count_ < most ? count_ : most);
    }
    // Whether position n, counted from 1, holds a parameter. One unsigned compare: positions
    // of 0 and below wrap to beyond every count.
    bool holds(int n) const { return static_cast<size_t>(n) - 1 < count_; }
    // Parameter n, which the call must hold.
    const Value& at(int n) const { return parameters_[static_cast<size_t>(n) - 1]; }
    // Parameter n, counted from 1; null for a position beyond the count.
    const Value* parameter(int n) const { return holds(n) ? &at(n) : nullptr; }
    // Parameter n as zero-terminated characters, null unless it is a string. A build with
    // checked strings (PCSCREEN_CHECKED_STRINGS, on in sanitizer builds) gives each string a
    // heap buffer of exactly its length + 1, kept until the call ends, so that a read past the
    // end of it is a fault that the memory checker sees; any other build gives the string's
    // own characters.
    const char* characters(int n) {
#ifdef PCSCREEN_CHECKED_STRINGS
        return checkedCharacters(n);
#else
        if (!holds(n) || !std::holds_alternative<std::string>(at(n))) {
            return nullptr;
        }
        return std::get<std::string>(at(n)).c_str();
#endif
    }

    void setResult(Value result) {
        result_ = std::move(result);
    }
    Value takeResult() {
        return std::move(result_);
    }

private:
    friend class CallScope;

    const Value* parameters_;
    size_t count_;
    CallParameters* outer_ = nullptr;  // the call this one runs inside
#ifdef PCSCREEN_CHECKED_STRINGS
    const char* checkedCharacters(int n);

    std::vector<std::unique_ptr<char[]>> characters_;
#endif
    Value result_;
};

// Runs a script function over parameters of its own and gives its result: NIL unless it set one.
Value callScriptFunction(binding::ScriptFunction function, const Value* parameters, size_t count);
Value callScriptFunction(binding::ScriptFunction function, const std::vector<Value>& parameters);

// The parameters of the call that runs now, or null outside every call.
extern CallParameters* innermostCall;
inline CallParameters* currentCall() {
    return innermostCall;
}

}  // namespace pcscreen::runtime
