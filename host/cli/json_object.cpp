/*
 * Appends JSON straight to a string that the caller owns and must keep alive while any JsonObject
 * writes to it.
 */
#include "host/cli/json_object.h"

namespace pcscreen::cli {

JsonObject::JsonObject(std::string& out, int depth) : out_(out), depth_(depth) {
    out_ += '{';
}

void JsonObject::key(std::string_view name) {
    out_ += empty_ ? "\n" : ",\n";
    empty_ = false;
    // Fields sit one level deeper than their braces: 2 spaces at depth 0, 4 at depth 1.
    out_.append(2 * static_cast<size_t>(depth_ + 1), ' ');
    out_ += '"';
    out_ += name;
    out_ += "\": ";
}

JsonObject JsonObject::object(std::string_view name) {
    key(name);
    return JsonObject(out_, depth_ + 1);
}

void JsonObject::close() {
    if (!empty_) {
        out_ += '\n';
        out_.append(2 * static_cast<size_t>(depth_), ' ');
    }
    out_ += '}';
}

}  // namespace pcscreen::cli
