#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace Varnel::Data
{

// A pull reader of JSON text for the one-pass record reader. It accepts a strict subset
// of what nlohmann's parser accepts, and reads every value as nlohmann does; whatever it
// does not accept (a byte order mark, UTF-16 surrogate escapes, integers of more than 18
// digits, numbers out of a double's range, nesting deeper than 32 inside a skipped value,
// and every syntax error) makes a call return false, and the caller gives up.
// Each call skips the white space before its token.
class JsonScanner
{
public:
    // A number as nlohmann's parser types it: non-negative integers unsigned, negative
    // ones signed, anything with a fraction or an exponent a double.
    struct Number
    {
        enum class Kind
        {
            Unsigned,
            Integer,
            Float
        };
        Kind kind = Kind::Unsigned;
        std::uint64_t unsignedValue = 0;
        std::int64_t integerValue = 0;
        double floatValue = 0.0;

        double AsDouble() const;
    };

    explicit JsonScanner(std::string_view text) : m_Text(text) {}

    // The next byte, or -1 at the end of the text.
    int Peek();
    // Takes c when it is the next byte.
    bool Consume(char c);
    bool AtEnd() { return Peek() < 0; }

    // Takes "null" when it comes next.
    bool Null();
    bool ReadNumber(Number& out);
    // The decoded text, valid until the next string is read.
    bool ReadString(std::string_view& out);

    // An object's members (member(key) reads each value) or an array's elements.
    template <typename Member> bool Object(Member member)
    {
        if (!Consume('{'))
        {
            return false;
        }
        if (Consume('}'))
        {
            return true;
        }
        do
        {
            std::string_view key;
            if (!ReadString(key) || !Consume(':') || !member(key))
            {
                return false;
            }
        } while (Consume(','));
        return Consume('}');
    }
    template <typename Element> bool Array(Element element)
    {
        if (!Consume('['))
        {
            return false;
        }
        if (Consume(']'))
        {
            return true;
        }
        do
        {
            if (!element())
            {
                return false;
            }
        } while (Consume(','));
        return Consume(']');
    }

    // Passes over one value of any kind, checking its syntax all the same.
    bool SkipValue();

private:
    void SkipSpace();
    bool Literal(std::string_view word);
    bool SkipScalar();
    bool SkipKey();
    bool Escape(std::string& out);

    std::string_view m_Text;
    std::size_t m_Pos = 0;
    std::string m_Decoded; // a string with escapes, decoded
};

} // namespace Varnel::Data
