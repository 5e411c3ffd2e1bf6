#include "game/data/SaveJsonFastReader.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/data/LocalTime.h"
#include "game/data/SaveJson.h"
#include "game/data/SaveJsonNumbers.h"
#include "game/data/SaveRecordMembers.h"

namespace Varnel::Data
{

namespace
{

using Json = SaveJson::Json;

// A value as the parser hands it over; an object or array is opened, its contents follow.
struct Token
{
    enum class Kind
    {
        Null,
        Boolean,
        Unsigned,
        Integer,
        Float,
        String,
        Object,
        Array
    };
    Kind kind = Kind::Null;
    std::uint64_t unsignedValue = 0;
    std::int64_t integerValue = 0;
    double floatValue = 0.0;
    std::string* text = nullptr; // the parser's own buffer, free to move from

    bool Opens() const { return kind == Kind::Object || kind == Kind::Array; }
};

// nlohmann's SAX handler. Each open object or array being filled is a frame; a value goes
// to the innermost one, which hands it to the member the last key named, or to a new
// element. Every event returns false at the first thing that is not plainly right, which
// ends the parse.
class RecordFiller
{
public:
    template <typename Record> explicit RecordFiller(Record& record)
    {
        m_Frames.reserve(8); // deeper than any record goes
        m_Frames.push_back(Frame{&record, &TopValue<Record>});
    }

    bool null() { return Value({Token::Kind::Null}); }
    bool boolean(bool) { return Value({Token::Kind::Boolean}); }
    bool number_unsigned(std::uint64_t number) { return Value({Token::Kind::Unsigned, number}); }
    bool number_integer(std::int64_t number) { return Value({Token::Kind::Integer, 0, number}); }
    bool number_float(double number, const std::string&) { return Value({Token::Kind::Float, 0, 0, number}); }
    bool string(std::string& text) { return Value({Token::Kind::String, 0, 0, 0.0, &text}); }
    bool binary(Json::binary_t&) { return false; }
    bool start_object(std::size_t) { return Value({Token::Kind::Object}); }
    bool key(std::string& name) { return m_Skipping > 0 || m_Frames.back().key(m_Frames.back(), name); }
    bool end_object() { return Close(); }
    bool start_array(std::size_t) { return Value({Token::Kind::Array}); }
    bool end_array() { return Close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) { return false; }

private:
    struct Frame
    {
        void* target;
        bool (*value)(RecordFiller&, Frame, const Token&);
        bool (*key)(Frame&, std::string&) = nullptr; // objects only
        void (*close)(void*) = nullptr;
        int member = -1;              // record: the member the next value is for; -1 passes it over
        std::uint32_t seen = 0;       // record: the members given so far (fewer than 32)
        std::string* entry = nullptr; // map: the entry the next value is for
    };

    bool Value(const Token& token)
    {
        if (m_Skipping > 0)
        {
            m_Skipping += token.Opens() ? 1 : 0;
            return true;
        }
        // A copy: taking the value may open a frame, and the stack may move.
        const Frame frame = m_Frames.back();
        return frame.value(*this, frame, token);
    }

    bool Close()
    {
        if (m_Skipping > 0)
        {
            --m_Skipping;
            return true;
        }
        const Frame& frame = m_Frames.back();
        if (frame.close)
        {
            frame.close(frame.target);
        }
        m_Frames.pop_back();
        return true;
    }

    template <typename Record> static bool TopValue(RecordFiller& filler, Frame frame, const Token& token)
    {
        return token.kind == Token::Kind::Object && filler.Take(*static_cast<Record*>(frame.target), token);
    }

    template <typename Record> static bool RecordKey(Frame& frame, std::string& name)
    {
        frame.member = -1;
        int index = 0;
        SaveRecordMembers::Visit(*static_cast<Record*>(frame.target),
                                 [&](std::string_view member, auto&)
                                 {
                                     frame.member = member == name ? index : frame.member;
                                     ++index;
                                 });
        if (frame.member < 0)
        {
            return true;
        }
        // A member given twice is left to the document, which keeps the last.
        const std::uint32_t bit = std::uint32_t{1} << frame.member;
        const bool first = (frame.seen & bit) == 0;
        frame.seen |= bit;
        return first;
    }

    template <typename Record> static bool RecordValue(RecordFiller& filler, Frame frame, const Token& token)
    {
        if (frame.member < 0)
        {
            filler.m_Skipping = token.Opens() ? 1 : 0; // an unknown member, passed over
            return true;
        }
        bool taken = false;
        int index = 0;
        SaveRecordMembers::Visit(*static_cast<Record*>(frame.target),
                                 [&](std::string_view, auto& member)
                                 {
                                     if (index++ == frame.member)
                                     {
                                         taken = filler.Take(member, token);
                                     }
                                 });
        return taken;
    }

    template <typename Record> static void RecordClose(void* record)
    {
        SaveRecordMembers::AfterRead(*static_cast<Record*>(record));
    }

    // An element is never null.
    template <typename T> static bool ListValue(RecordFiller& filler, Frame frame, const Token& token)
    {
        return token.kind != Token::Kind::Null &&
               filler.Take(static_cast<std::vector<T>*>(frame.target)->emplace_back(), token);
    }

    // A key given twice is left to the document, which keeps the last.
    static bool MapKey(Frame& frame, std::string& name)
    {
        auto& map = *static_cast<std::map<std::string, std::string>*>(frame.target);
        const auto [entry, added] = map.try_emplace(std::move(name));
        frame.entry = &entry->second;
        return added;
    }

    static bool MapValue(RecordFiller& filler, Frame frame, const Token& token)
    {
        return filler.Take(*frame.entry, token);
    }

    // Each member is reached once, in a record that is still fresh, so a null needs no
    // resetting: a null list or map stays empty, a null record or ship id fresh.
    template <SaveRecord Record> bool Take(Record& record, const Token& token)
    {
        if (token.kind == Token::Kind::Object)
        {
            m_Frames.push_back(
                Frame{&record, &RecordValue<Record>, &RecordKey<Record>, &RecordClose<Record>});
        }
        return token.kind == Token::Kind::Object || token.kind == Token::Kind::Null;
    }

    template <typename T> bool Take(std::vector<T>& list, const Token& token)
    {
        if (token.kind == Token::Kind::Array)
        {
            m_Frames.push_back(Frame{&list, &ListValue<T>});
        }
        return token.kind == Token::Kind::Array || token.kind == Token::Kind::Null;
    }

    bool Take(std::map<std::string, std::string>& map, const Token& token)
    {
        if (token.kind == Token::Kind::Object)
        {
            m_Frames.push_back(Frame{&map, &MapValue, &MapKey});
        }
        return token.kind == Token::Kind::Object || token.kind == Token::Kind::Null;
    }

    bool Take(float& out, const Token& token)
    {
        switch (token.kind)
        {
        case Token::Kind::Unsigned:
            return Assign(out, SaveJsonNumbers::ToFloat(static_cast<double>(token.unsignedValue)));
        case Token::Kind::Integer:
            return Assign(out, SaveJsonNumbers::ToFloat(static_cast<double>(token.integerValue)));
        case Token::Kind::Float:
            return Assign(out, SaveJsonNumbers::ToFloat(token.floatValue));
        default:
            return false;
        }
    }

    bool Take(int& out, const Token& token)
    {
        switch (token.kind)
        {
        case Token::Kind::Unsigned:
            return Assign(out, SaveJsonNumbers::ToInt(token.unsignedValue));
        case Token::Kind::Integer:
            return Assign(out, SaveJsonNumbers::ToInt(token.integerValue));
        case Token::Kind::Float:
            return Assign(out, SaveJsonNumbers::ToInt(token.floatValue));
        default:
            return false;
        }
    }

    // The parser takes only valid UTF-8, so the text needs no further check.
    bool Take(std::string& out, const Token& token)
    {
        if (token.kind != Token::Kind::String)
        {
            return false;
        }
        out = std::move(*token.text);
        return true;
    }

    bool Take(std::optional<std::string>& out, const Token& token)
    {
        return token.kind == Token::Kind::Null || Take(out.emplace(), token);
    }

    bool Take(DateTime& out, const Token& token)
    {
        return token.kind == Token::Kind::String && Assign(out, LocalTime::Parse(*token.text));
    }

    template <typename T> static bool Assign(T& out, const std::optional<T>& value)
    {
        if (value)
        {
            out = *value;
        }
        return value.has_value();
    }

    std::vector<Frame> m_Frames; // the bottom one takes the document's top value
    int m_Skipping = 0;          // depth inside an unknown member's value
};

} // namespace

template <typename Record> std::optional<Record> SaveJsonFastReader::Read(std::string_view text)
{
    Record record;
    RecordFiller filler(record);
    if (!Json::sax_parse(text.begin(), text.end(), &filler))
    {
        return std::nullopt;
    }
    return record;
}

template std::optional<PlayerSaveData> SaveJsonFastReader::Read(std::string_view text);
template std::optional<MiscelleneousData> SaveJsonFastReader::Read(std::string_view text);

} // namespace Varnel::Data
