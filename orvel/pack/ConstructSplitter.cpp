/*
 * Cuts source text into top-level parenthesised constructs in a single pass, counting the depth of
 * parentheses and the lines. Each construct is rebuilt in current with comments gone and blanks
 * reduced, and moves to the result when the depth returns to 0. The first error ends the pass;
 * constructs found before it stay in the result, so callers must test error first.
 */
#include "orvel/pack/ConstructSplitter.h"

SplitResult SplitConstructs(std::string_view src)
{
    SplitResult out;
    std::string current;
    int depth = 0;
    int line = 1;
    int startLine = 0;
    bool pendingBlank = false;
    auto fail = [&](const char* what, int at) {
        out.error = what;
        out.errorLine = at;
        return out;
    };
    for (std::size_t i = 0; i < src.size(); ++i) {
        char c = src[i];
        if (c == ';') {  // a comment runs to the end of the line
            // Stops before the newline, so the next round counts the line.
            while (i + 1 < src.size() && src[i + 1] != '\n')
                ++i;
            pendingBlank = depth > 0;
            continue;
        }
        if (c == '\n')
            ++line;
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
            pendingBlank = depth > 0;
            continue;
        }
        if (depth == 0 && c != '(')
            return fail("text outside a construct", line);
        // A run of blanks or comments becomes one space, and none after '(' or before ')'. So "(a
        // b ; note", a newline and " c )" give "(a b c)".
        if (pendingBlank && !current.empty() && current.back() != '(' && c != ')')
            current += ' ';
        pendingBlank = false;
        if (c == '"') {
            int quoteLine = line;
            current += c;
            // Inside a string, parentheses, semicolons and blanks are copied without effect; only
            // newlines are counted. A backslash takes the next character with it, so \" does not
            // end the string.
            for (++i;; ++i) {
                if (i >= src.size())
                    return fail("unterminated string", quoteLine);
                current += src[i];
                if (src[i] == '\n')
                    ++line;
                if (src[i] == '\\' && i + 1 < src.size()) {
                    current += src[++i];
                    if (src[i] == '\n')
                        ++line;
                } else if (src[i] == '"') {
                    break;
                }
            }
            continue;
        }
        if (c == '(') {
            if (depth == 0)
                startLine = line;
            ++depth;
        } else if (c == ')') {
            // The depth cannot fall below 0, because outside a construct only '(' gets this far.
            --depth;
        }
        current += c;
        if (depth == 0) {
            out.constructs.push_back(std::move(current));
            current.clear();
        }
    }
    if (depth > 0)
        return fail("unbalanced parentheses in the construct", startLine);
    return out;
}
