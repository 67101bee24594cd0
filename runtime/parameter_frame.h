// The parameters and the result of one script function call. Calls nest (a function's argument
// may be another call, and a host function may call another), so the frames form a stack; the
// parameter interface always works on the innermost one.
#pragma once

#include <stdint.h>

#include <memory>
#include <vector>

#include "binding/script_functions.h"
#include "runtime/value.h"

namespace pcscreen::runtime {

class ParameterFrame {
public:
    explicit ParameterFrame(std::vector<Value> parameters);

    int16_t count() const;
    // Parameter n, counted from 1; null for a position beyond the count.
    const Value* parameter(int n) const;
    // Parameter n as zero-terminated characters, null unless it is a string. Each string gets a
    // heap buffer of exactly its length + 1, kept until the call ends, so a read past the end
    // of it is a fault that a memory checker sees.
    const char* characters(int n);

    void setResult(Value result) { result_ = std::move(result); }
    const Value& result() const { return result_; }

private:
    std::vector<Value> parameters_;
    std::vector<std::unique_ptr<char[]>> characters_;
    Value result_;
};

// Runs a script function in a frame of its own and gives its result: NIL unless it set one.
Value callScriptFunction(binding::ScriptFunction function, std::vector<Value> parameters);

// The frame of the call that runs now, or null outside every call.
ParameterFrame* currentFrame();

}  // namespace pcscreen::runtime
