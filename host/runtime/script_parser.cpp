/*
 * Cuts a script into lines and turns each line that holds a statement into an expression tree by
 * recursive descent, handing the tree to the caller's callback before the next line is read. A
 * LineParser serves one line: its methods share the position pos_ and move it forward, expression
 * calling primary for its operands and primary coming back to expression through a call's
 * arguments. A syntax error leaves this recursion as a thrown ParseFailure, which readStatements
 * catches and returns as a ScriptError with the line number added. Nesting depth goes down as a
 * parameter, while terms_ counts nodes across the statement.
 */
#include "host/runtime/script_parser.h"

#include <stdint.h>

#include <charconv>
#include <cstdio>

namespace pcscreen::runtime {

namespace {

// Carries no line number, since a LineParser sees one line alone; readStatements adds it. The
// column is already 1-based.
struct ParseFailure {
    size_t column;
    std::string message;
};

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool isHexDigit(char c) {
    return isDigit(c) || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

bool isNameStart(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}

bool isNameChar(char c) {
    return isNameStart(c) || isDigit(c);
}

// A name as messages show it: long ones cut, so that the message stays readable.
std::string shownName(std::string_view name) {
    constexpr size_t longest = 40;
    return name.size() <= longest ? std::string(name)
                                  : std::string(name.substr(0, longest)) + "...";
}

// A byte as messages show it: printable ASCII as itself, anything else in hex, so that no
// control byte reaches the terminal.
std::string shownByte(char c) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte > 0x20 && byte < 0x7F) {
        return std::string("character '") + c + "'";
    }
    char text[16];
    std::snprintf(text, sizeof text, "byte 0x%02X", byte);
    return text;
}

// Looks at the start of the line only, so a remark cannot follow a statement: after F() a slash is
// parsed and refused.
bool isSkipped(std::string_view line) {
    size_t i = 0;
    while (i < line.size() && isBlank(line[i])) {
        ++i;
    }
    const std::string_view rest = line.substr(i);
    return rest.empty() || rest.starts_with("//") || rest.starts_with('*') || rest.starts_with('#');
}

// Made for one line and used once, since pos_ and terms_ are not reset. It views the line and
// refers to the table, so both must outlive it; the finished tree copies its strings and does not
// need the line.
class LineParser {
public:
    LineParser(std::string_view line, const SymbolTable& symbols)
        : line_(line), symbols_(symbols) {}

    Statement statement() {
        Statement result;
        skipBlanks();
        if (peek() == '?') {
            ++pos_;
            result.print = true;
            result.expression = expression(0);
        } else if (isNameStart(peek())) {
            const size_t start = pos_;
            // Takes primary and not expression, so F() + 1 without a question mark leaves the plus
            // sign for the check below, which refuses it.
            result.expression = primary(0);
            // NIL is the one name that primary turns into a literal; CHR(65) has its own kind and
            // passes.
            if (result.expression.kind == Expression::Kind::literal) {
                fail(start, "a statement is a call or '? expression'");
            }
        } else {
            fail(pos_, "a statement is a call or '? expression'");
        }
        skipBlanks();
        if (!atEnd()) {
            unexpected();
        }
        return result;
    }

private:
    // 1+2+F()+3 becomes a sum of 3, F() and 3: the first two literals are added here, F() stops
    // that, and sum takes the rest. The trailing 3 stays an operand of its own.
    Expression expression(size_t depth) {
        Expression first = primary(depth);
        skipBlanks();
        // Literals that begin a sum are added as they are read, in the order evaluation would
        // add them: a long run of them (1+1+...) takes one node.
        while (peek() == '+' && first.kind == Expression::Kind::literal) {
            const size_t plus = pos_;
            ++pos_;
            Expression next = primary(depth);
            if (!addLiteral(first.literal, next)) {
                return sum(std::move(first), plus, std::move(next), depth);
            }
            // primary counted the operand as a node, but it has just been merged into first, so
            // its count is given back.
            --terms_;
            skipBlanks();
        }
        if (peek() != '+') {
            return first;
        }
        const size_t plus = pos_;
        ++pos_;
        Expression next = primary(depth);
        return sum(std::move(first), plus, std::move(next), depth);
    }

    // total + next, when both are literal numbers or literal strings.
    static bool addLiteral(Value& total, const Expression& next) {
        if (next.kind != Expression::Kind::literal) {
            return false;
        }
        if (double* number = std::get_if<double>(&total)) {
            if (const double* more = std::get_if<double>(&next.literal)) {
                *number += *more;
                return true;
            }
        } else if (std::string* text = std::get_if<std::string>(&total)) {
            if (const std::string* more = std::get_if<std::string>(&next.literal)) {
                *text += *more;
                return true;
            }
        }
        return false;
    }

    // The sum of first, the operand after the '+' at plus, and the operands after it.
    Expression sum(Expression first, size_t plus, Expression second, size_t depth) {
        // The operands were counted by primary; this counts the sum node itself, so F()+1 comes to
        // three.
        countTerm(plus);
        Expression sum;
        sum.kind = Expression::Kind::sum;
        sum.column = first.column;
        sum.operands.push_back(std::move(first));
        sum.operatorColumns.push_back(column(plus));
        sum.operands.push_back(std::move(second));
        skipBlanks();
        while (peek() == '+') {
            sum.operatorColumns.push_back(column(pos_));
            ++pos_;
            sum.operands.push_back(primary(depth));
            skipBlanks();
        }
        return sum;
    }

    // Counts the node before building it, so an oversized statement stops before its next value is
    // stored. A sign here belongs to a number, the joining '+' having been consumed by the caller:
    // 1++2 gives 3, while -F() is refused.
    Expression primary(size_t depth) {
        skipBlanks();
        countTerm(pos_);
        const char c = peek();
        if (c == '"' || c == '\'') {
            return string();
        }
        if (isDigit(c) || ((c == '+' || c == '-' || c == '.') && startsNumber())) {
            return number();
        }
        if (c == '.') {
            return logical();
        }
        if (isNameStart(c)) {
            return named(depth);
        }
        if (atEnd()) {
            fail(pos_, "expected an expression");
        }
        unexpected();
    }

    // After a sign or a point: a number follows when a digit does (".5", "-.5", "-3").
    bool startsNumber() const {
        // Read without a bounds check, as primary calls this with pos_ on a sign or a point.
        size_t i = pos_;
        if (line_[i] == '+' || line_[i] == '-') {
            ++i;
        }
        if (i < line_.size() && line_[i] == '.') {
            ++i;
        }
        return i < line_.size() && isDigit(line_[i]);
    }

    // Ends at the next quote of the same kind, with no escapes: "it's" is whole, and a text
    // holding both kinds has to be joined with '+'.
    Expression string() {
        const size_t start = pos_;
        const char quote = line_[pos_];
        const size_t end = line_.find(quote, pos_ + 1);
        if (end == std::string_view::npos) {
            fail(start, "unterminated string");
        }
        pos_ = end + 1;
        return literal(start, std::string(line_.substr(start + 1, end - start - 1)));
    }

    Expression number() {
        const size_t start = pos_;
        const bool negative = line_[pos_] == '-';
        if (line_[pos_] == '+' || line_[pos_] == '-') {
            ++pos_;
        }
        if (isHexPrefixAt(pos_)) {
            return hexNumber(start, negative);
        }
        const size_t digits = pos_;
        while (isDigit(peek())) {
            ++pos_;
        }
        // In 5.T. the point begins a logical, so the number ends at 5. An exponent is not read
        // either: 1e5 stops at the e.
        if (peek() == '.' && !isLogicalAt(pos_)) {
            ++pos_;
            while (isDigit(peek())) {
                ++pos_;
            }
        }
        double value = 0;
        const char* first = line_.data() + digits;
        const char* last = line_.data() + pos_;
        const auto result = std::from_chars(first, last, value);
        if (result.ec != std::errc() || result.ptr != last) {
            fail(start, "number out of range");
        }
        return literal(start, negative ? -value : value);
    }

    bool isHexPrefixAt(size_t i) const {
        return i + 1 < line_.size() && line_[i] == '0' &&
               (line_[i + 1] == 'x' || line_[i + 1] == 'X');
    }

    // After the sign, at "0x": hex digits, a whole number.
    Expression hexNumber(size_t start, bool negative) {
        pos_ += 2;
        const size_t digits = pos_;
        while (isHexDigit(peek())) {
            ++pos_;
        }
        if (pos_ == digits) {
            fail(start, "expected hex digits after 0x");
        }
        // Holds up to sixteen significant hex digits; one more fails as out of range. Above 2^53
        // the conversion to double below may round the value.
        uint64_t value = 0;
        const char* last = line_.data() + pos_;
        const auto result = std::from_chars(line_.data() + digits, last, value, 16);
        if (result.ec != std::errc() || result.ptr != last) {
            fail(start, "number out of range");
        }
        const auto magnitude = static_cast<double>(value);
        return literal(start, negative ? -magnitude : magnitude);
    }

    bool isLogicalAt(size_t i) const {
        return i + 2 < line_.size() && line_[i] == '.' && line_[i + 2] == '.' &&
               std::string_view("TtFf").find(line_[i + 1]) != std::string_view::npos;
    }

    Expression logical() {
        const size_t start = pos_;
        if (!isLogicalAt(pos_)) {
            unexpected();
        }
        const char letter = line_[pos_ + 1];
        pos_ += 3;
        return literal(start, letter == 'T' || letter == 't');
    }

    // NIL and CHR are matched before the symbol table is asked, without regard to case, so a
    // function added under one of these names is not reached from a script.
    Expression named(size_t depth) {
        const size_t start = pos_;
        while (isNameChar(peek())) {
            ++pos_;
        }
        const std::string_view name = line_.substr(start, pos_ - start);
        const std::string upper = upperCase(name);
        if (upper == "NIL") {
            return literal(start, Nil{});
        }
        skipBlanks();
        if (peek() != '(') {
            fail(pos_, "expected '(' after " + shownName(name));
        }
        Expression call;
        call.column = column(start);
        if (upper == "CHR") {
            call.kind = Expression::Kind::character;
            ArgumentList list = arguments(depth + 1);
            if (list.operands.size() != 1 || list.hasEmptyPosition) {
                fail(start, "CHR takes one number");
            }
            call.operands = std::move(list.operands);
            return call;
        }
        call.kind = Expression::Kind::call;
        call.function = symbols_.find(name);
        // Looked up before the parameters are read, so an unknown name is reported ahead of a
        // mistake inside its parentheses.
        if (call.function == nullptr) {
            const std::string nearest = symbols_.nearest(name);
            fail(start, "unknown function " + shownName(name) +
                            (nearest.empty() ? "" : " (the nearest known one is " + nearest + ")"));
        }
        call.operands = arguments(depth + 1).operands;
        return call;
    }

    // At '(': the parameter list up to its ')'.
    struct ArgumentList {
        std::vector<Expression> operands;
        bool hasEmptyPosition = false;
    };

    // The outermost call passes depth 1, so 64 nested calls are accepted and the 65th is refused
    // at its parenthesis. Expressions inside keep this depth, and a call among them adds one.
    ArgumentList arguments(size_t depth) {
        if (depth > maxCallNesting) {
            fail(pos_, "calls nested deeper than " + std::to_string(maxCallNesting));
        }
        const size_t open = pos_;
        ++pos_;
        ArgumentList result;
        skipBlanks();
        if (peek() == ')') {
            ++pos_;
            return result;
        }
        for (;;) {
            skipBlanks();
            // In F(1,) the loop comes round after the comma, finds ')' and stores a NIL, giving
            // two parameters.
            if (peek() == ',' || peek() == ')') {
                countTerm(pos_);
                result.operands.push_back(literal(pos_, Nil{}));
                result.hasEmptyPosition = true;
            } else {
                result.operands.push_back(expression(depth));
            }
            if (result.operands.size() > maxParameters) {
                fail(open, "more than " + std::to_string(maxParameters) + " parameters");
            }
            skipBlanks();
            if (peek() == ')') {
                ++pos_;
                return result;
            }
            if (peek() != ',') {
                if (atEnd()) {
                    fail(pos_, "missing ')' for the '(' at column " + std::to_string(column(open)));
                }
                fail(pos_, "expected ',' or ')', found " + shownByte(peek()));
            }
            ++pos_;
        }
    }

    Expression literal(size_t start, Value value) const {
        Expression e;
        e.column = column(start);
        e.literal = std::move(value);
        return e;
    }

    // Every value, call and sum is a node of the statement's tree: their number bounds the
    // memory that one statement takes, whatever its length.
    void countTerm(size_t at) {
        if (++terms_ > maxStatementTerms) {
            fail(at, "more than " + std::to_string(maxStatementTerms) +
                         " values, calls and sums in one statement");
        }
    }

    // Callers make sure that a byte is left, so the message shows that byte and not the '\0' of
    // the end.
    [[noreturn]] void unexpected() const { fail(pos_, "unexpected " + shownByte(peek())); }

    [[noreturn]] void fail(size_t at, std::string message) const {
        throw ParseFailure{column(at), std::move(message)};
    }

    static size_t column(size_t index) { return index + 1; }
    bool atEnd() const { return pos_ >= line_.size(); }
    // Stands in for a bounds check in the scanning loops: '\0' is no digit, name byte or operator,
    // so they stop at the end.
    char peek() const { return atEnd() ? '\0' : line_[pos_]; }
    void skipBlanks() {
        while (!atEnd() && isBlank(line_[pos_])) {
            ++pos_;
        }
    }

    std::string_view line_;
    const SymbolTable& symbols_;
    size_t pos_ = 0;
    size_t terms_ = 0;
};

}  // namespace

// Statements before a faulty one have been handed over by the time its error is returned. The
// callback's own error goes back unchanged, so the callback has to fill in its line.
std::optional<ScriptError> readStatements(
    std::string_view source, const SymbolTable& symbols,
    const std::function<std::optional<ScriptError>(Statement&)>& each) {
    // Skipped lines count too, so that the number matches the one an editor shows.
    size_t lineNumber = 0;
    while (!source.empty()) {
        ++lineNumber;
        const size_t newline = source.find('\n');
        std::string_view line = source.substr(0, newline);
        source.remove_prefix(newline == std::string_view::npos ? source.size() : newline + 1);
        // Files with CRLF line ends would otherwise leave a carriage return that the parser
        // refuses.
        if (line.ends_with('\r')) {
            line.remove_suffix(1);
        }
        if (isSkipped(line)) {
            continue;
        }
        Statement statement;
        try {
            statement = LineParser(line, symbols).statement();
        } catch (ParseFailure& failure) {
            return ScriptError{lineNumber, failure.column, std::move(failure.message)};
        }
        statement.line = lineNumber;
        if (std::optional<ScriptError> error = each(statement)) {
            return error;
        }
    }
    return std::nullopt;
}

}  // namespace pcscreen::runtime
