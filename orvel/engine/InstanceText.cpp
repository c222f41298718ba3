/*
 * Checks a saved instance record by its form alone, without evaluating or copying it.
 * IsPlainInstanceText walks the grammar from left to right and asks the Scanner for one piece at a
 * time; the Scanner only moves a cursor forward over the caller's text, which must outlive it. The
 * first piece that does not fit ends the check with false, so a failed scan never needs to step
 * back.
 */
#include "orvel/engine/InstanceText.h"

namespace engine {
namespace {

class Scanner {
public:
    explicit Scanner(std::string_view t) : m_t(t) {}
    void SkipBlanks()
    {
        while (m_i < m_t.size() && (m_t[m_i] == ' ' || m_t[m_i] == '\t' || m_t[m_i] == '\n' || m_t[m_i] == '\r'))
            ++m_i;
    }
    bool AtEnd() const { return m_i >= m_t.size(); }
    // The end of the text reads as '\0', so Take and the atom choice need no separate end test.
    char Peek() const { return AtEnd() ? '\0' : m_t[m_i]; }
    bool Take(char c)
    {
        if (Peek() != c)
            return false;
        ++m_i;
        return true;
    }
    // A plain token: no blanks, parentheses, quotes or comment starts.
    std::string_view Token()
    {
        std::size_t start = m_i;
        while (!AtEnd() && !isDelimiter(m_t[m_i]))
            ++m_i;
        return m_t.substr(start, m_i - start);
    }
    bool QuotedString()
    {
        if (!Take('"'))
            return false;
        while (!AtEnd()) {
            char c = m_t[m_i++];
            // The character after a backslash is skipped unseen, so \" does not end the string. A
            // text that stops inside the string gives false.
            if (c == '\\') {
                if (AtEnd())
                    return false;
                ++m_i;
            } else if (c == '"') {
                return true;
            }
        }
        return false;
    }
    bool InstanceName()
    {
        if (!Take('['))
            return false;
        std::size_t start = m_i;
        while (!AtEnd() && m_t[m_i] != ']' && !isDelimiter(m_t[m_i]))
            ++m_i;
        // An empty name, "[]", is refused, and so is one that a blank or parenthesis cuts short.
        return m_i > start && Take(']');
    }

private:
    static bool isDelimiter(char c)
    {
        // '\0' is a delimiter that no caller takes, so outside a quoted string it makes the check
        // fail.
        return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '(' || c == ')' || c == '"' || c == ';' ||
               c == '\0';
    }
    std::string_view m_t;
    std::size_t m_i = 0;
};

}  // namespace

bool IsPlainInstanceText(std::string_view text)
{
    Scanner s(text);
    s.SkipBlanks();
    if (!s.Take('('))
        return false;
    s.SkipBlanks();
    if (!s.InstanceName())
        return false;
    s.SkipBlanks();
    // The whole token is compared, so "off" does not pass for "of".
    if (s.Token() != "of")
        return false;
    s.SkipBlanks();
    if (s.Token().empty())
        return false;
    for (;;) {
        s.SkipBlanks();
        if (s.Take(')'))
            break;
        if (!s.Take('('))
            return false;
        s.SkipBlanks();
        if (s.Token().empty())
            return false;
        // Reads the atoms of one slot; none at all is allowed, as in "(x)". With "(x 1 (+ 1 2))"
        // the token 1 passes, then the inner parenthesis gives an empty token and the record is
        // refused.
        for (;;) {
            s.SkipBlanks();
            if (s.Take(')'))
                break;
            char c = s.Peek();
            if (c == '"') {
                if (!s.QuotedString())
                    return false;
            } else if (c == '[') {
                if (!s.InstanceName())
                    return false;
            } else if (s.Token().empty()) {
                return false;  // a nested expression, a comment or the end of the text
            }
        }
    }
    // Only blanks may follow the closing parenthesis, so a second record in the same text fails.
    s.SkipBlanks();
    return s.AtEnd();
}

}  // namespace engine
