/*
 * Walks the text with one forward cursor, m_Pos: Peek passes white space, Consume and Literal take
 * a token only when it matches, and the readers of numbers, strings and skipped values build on
 * them. A failed ReadNumber, ReadString or SkipValue does not put the cursor back, so the same
 * text cannot then be tried as another kind; Consume and Null can be tried freely, since a miss
 * moves past white space at most. Strings with escapes share the buffer m_Decoded, so a view of
 * one is overwritten by the next, even one that is merely skipped.
 */
#include "game/data/JsonScanner.h"

#include <array>
#include <charconv>
#include <cmath>

#include "game/data/Utf8.h"

namespace Varnel::Data
{

namespace
{

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

int HexValue(char c)
{
    if (c >= '0' && c <= '9')
    {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f')
    {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F')
    {
        return c - 'A' + 10;
    }
    return -1;
}

// Three bytes are enough, since the four hex digits of an escape reach 0xFFFF at most: 0xE9
// becomes C3 A9, and 0x20AC becomes E2 82 AC. Escape turns surrogates away first, because encoding
// them here would give invalid UTF-8.
void AppendUtf8(std::string& out, unsigned codepoint)
{
    if (codepoint < 0x80)
    {
        out += static_cast<char>(codepoint);
    }
    else if (codepoint < 0x800)
    {
        out += static_cast<char>(0xC0 | (codepoint >> 6));
        out += static_cast<char>(0x80 | (codepoint & 0x3F));
    }
    else
    {
        out += static_cast<char>(0xE0 | (codepoint >> 12));
        out += static_cast<char>(0x80 | ((codepoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codepoint & 0x3F));
    }
}

} // namespace

// Integers above 2^53 may be rounded, as a double cannot hold all of them exactly.
double JsonScanner::Number::AsDouble() const
{
    switch (kind)
    {
    case Kind::Unsigned:
        return static_cast<double>(unsignedValue);
    case Kind::Integer:
        return static_cast<double>(integerValue);
    case Kind::Float:
        break;
    }
    return floatValue;
}

void JsonScanner::SkipSpace()
{
    while (m_Pos < m_Text.size())
    {
        const char c = m_Text[m_Pos];
        if (c != ' ' && c != '\n' && c != '\r' && c != '\t')
        {
            return;
        }
        ++m_Pos;
    }
}

int JsonScanner::Peek()
{
    SkipSpace();
    // The cast keeps bytes from 0x80 up positive; with a signed char, 0xFF would look like the -1
    // of the end.
    return m_Pos < m_Text.size() ? static_cast<unsigned char>(m_Text[m_Pos]) : -1;
}

bool JsonScanner::Consume(char c)
{
    if (Peek() != static_cast<unsigned char>(c))
    {
        return false;
    }
    ++m_Pos;
    return true;
}

bool JsonScanner::Literal(std::string_view word)
{
    // Near the end substr returns fewer bytes, which compare unequal. White space is not skipped
    // here, so callers Peek first.
    if (m_Text.substr(m_Pos, word.size()) != word)
    {
        return false;
    }
    m_Pos += word.size();
    return true;
}

bool JsonScanner::Null()
{
    return Peek() == 'n' && Literal("null");
}

// -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)? ; what follows is checked by the caller's
// next token, so "01" or "1x" fail there.
bool JsonScanner::ReadNumber(Number& out)
{
    SkipSpace();
    const std::size_t start = m_Pos;
    const auto digits = [&]
    {
        const std::size_t first = m_Pos;
        while (m_Pos < m_Text.size() && IsDigit(m_Text[m_Pos]))
        {
            ++m_Pos;
        }
        return m_Pos - first;
    };
    const auto next = [&](char c) { return m_Pos < m_Text.size() && m_Text[m_Pos] == c; };

    const bool negative = next('-');
    m_Pos += negative ? 1 : 0;
    const std::size_t integerStart = m_Pos;
    // Stays 1 for a leading zero, which is taken alone without a call to digits().
    std::size_t integerDigits = 1;
    if (next('0'))
    {
        ++m_Pos;
    }
    else
    {
        integerDigits = digits();
    }
    if (integerDigits == 0)
    {
        return false;
    }
    bool isFloat = false;
    if (next('.'))
    {
        ++m_Pos;
        if (digits() == 0)
        {
            return false;
        }
        isFloat = true;
    }
    if (next('e') || next('E'))
    {
        ++m_Pos;
        m_Pos += next('+') || next('-') ? 1 : 0;
        if (digits() == 0)
        {
            return false;
        }
        isFloat = true;
    }
    if (isFloat)
    {
        // Correctly rounded, as strtod is; out of range (1e400, and underflow) is refused.
        const auto [end, error] =
            std::from_chars(m_Text.data() + start, m_Text.data() + m_Pos, out.floatValue);
        out.kind = Number::Kind::Float;
        return error == std::errc() && end == m_Text.data() + m_Pos && std::isfinite(out.floatValue);
    }
    if (integerDigits > 18) // beyond, nlohmann may read it as a double instead
    {
        return false;
    }
    // At most 18 digits stay below 2^63 (about 9.22e18), so neither this sum nor the negation
    // below can overflow.
    std::uint64_t value = 0;
    for (std::size_t i = integerStart; i < m_Pos; ++i)
    {
        value = value * 10 + static_cast<std::uint64_t>(m_Text[i] - '0');
    }
    out.kind = negative ? Number::Kind::Integer : Number::Kind::Unsigned;
    // "-42" sets integerValue to -42 but unsignedValue to 42, so a reader must go by kind.
    out.unsignedValue = value;
    out.integerValue = negative ? -static_cast<std::int64_t>(value) : static_cast<std::int64_t>(value);
    return true;
}

bool JsonScanner::Escape(std::string& out)
{
    if (m_Pos >= m_Text.size())
    {
        return false;
    }
    const char c = m_Text[m_Pos++];
    switch (c)
    {
    case '"':
    case '\\':
    case '/':
        out += c;
        return true;
    case 'b':
        out += '\b';
        return true;
    case 'f':
        out += '\f';
        return true;
    case 'n':
        out += '\n';
        return true;
    case 'r':
        out += '\r';
        return true;
    case 't':
        out += '\t';
        return true;
    case 'u':
        break;
    default:
        return false;
    }
    // Checked once for all four digits, so the loop below can read without looking for the end.
    if (m_Pos + 4 > m_Text.size())
    {
        return false;
    }
    unsigned codepoint = 0;
    for (int i = 0; i < 4; ++i)
    {
        const int digit = HexValue(m_Text[m_Pos++]);
        if (digit < 0)
        {
            return false;
        }
        codepoint = codepoint * 16 + static_cast<unsigned>(digit);
    }
    if (codepoint >= 0xD800 && codepoint <= 0xDFFF)
    {
        return false; // surrogate pairs are left to nlohmann's parser
    }
    AppendUtf8(out, codepoint);
    return true;
}

// Text without escapes comes back as a view of the input, uncopied; the first backslash switches
// to m_Decoded. With an escaped line break between a and b, the a is copied, Escape adds the
// break, and the append after the loop brings the b.
bool JsonScanner::ReadString(std::string_view& out)
{
    if (!Consume('"'))
    {
        return false;
    }
    const std::size_t start = m_Pos;
    bool escaped = false;
    bool ascii = true;
    std::size_t plain = start; // start of the bytes not yet copied to m_Decoded
    while (true)
    {
        if (m_Pos >= m_Text.size())
        {
            return false;
        }
        const auto byte = static_cast<std::uint8_t>(m_Text[m_Pos]);
        if (byte == '"')
        {
            break;
        }
        if (byte < 0x20)
        {
            return false; // a raw control character
        }
        ascii = ascii && byte < 0x80;
        if (byte != '\\')
        {
            ++m_Pos;
            continue;
        }
        if (!escaped)
        {
            m_Decoded.clear();
            escaped = true;
        }
        m_Decoded.append(m_Text.substr(plain, m_Pos - plain));
        ++m_Pos;
        // Escape takes the character after the backslash, so an escaped quote never reaches the
        // test for the closing one.
        if (!Escape(m_Decoded))
        {
            return false;
        }
        plain = m_Pos;
    }
    if (escaped)
    {
        m_Decoded.append(m_Text.substr(plain, m_Pos - plain));
        out = m_Decoded;
    }
    else
    {
        out = m_Text.substr(start, m_Pos - start);
    }
    ++m_Pos; // the closing quote
    // An escape writes whole UTF-8 sequences, so the decoded text is valid exactly when
    // the raw bytes are.
    return ascii || Utf8::IsValid({reinterpret_cast<const std::uint8_t*>(out.data()), out.size()});
}

bool JsonScanner::SkipScalar()
{
    const int c = Peek();
    if (c == '"')
    {
        std::string_view text;
        return ReadString(text);
    }
    if (c == '-' || (c >= '0' && c <= '9'))
    {
        Number number;
        return ReadNumber(number);
    }
    return Literal("null") || Literal("true") || Literal("false");
}

bool JsonScanner::SkipKey()
{
    std::string_view key;
    return ReadString(key) && Consume(':');
}

// Keeps its own stack of closing brackets instead of recursing, so nesting in the input cannot
// exhaust the call stack. For {"a":[1]} it pushes }, takes the key, pushes ], skips 1, then pops
// both and returns at depth 0.
bool JsonScanner::SkipValue()
{
    std::array<char, 32> closers{}; // the closing bracket of each open container
    std::size_t depth = 0;
    while (true)
    {
        const int c = Peek();
        if (c == '{' || c == '[')
        {
            ++m_Pos;
            const char close = c == '{' ? '}' : ']';
            // An empty container is a finished value at once: it takes no stack slot and falls
            // through to the closing loop.
            if (!Consume(close))
            {
                if (depth == closers.size())
                {
                    return false;
                }
                closers[depth++] = close;
                if (close == '}' && !SkipKey())
                {
                    return false;
                }
                continue; // to the container's first value
            }
        }
        else if (!SkipScalar())
        {
            return false;
        }
        // A value has ended: close the containers that end with it, or go on to the next
        // value of the innermost one.
        while (true)
        {
            if (depth == 0)
            {
                return true;
            }
            if (Consume(','))
            {
                if (closers[depth - 1] == '}' && !SkipKey())
                {
                    return false;
                }
                // Leaves only the inner loop, so the outer one must find a value next; that is how
                // the trailing comma in [1,] is refused.
                break;
            }
            if (!Consume(closers[depth - 1]))
            {
                return false;
            }
            --depth;
        }
    }
}

} // namespace Varnel::Data
