/*
 * Turns save records into JSON and back by walking each record's member list. Incoming text goes
 * first to the fast reader; when that declines, the text is parsed into a document and decoded by
 * DocumentReader, which notes a problem for each bad value. If the caller wants those problems,
 * ValueOffsets walks the text again to give them byte positions. Both paths fill a record of their
 * own and move it to out only on success. Encoding builds an ordered document through
 * DocumentWriter, while the two full records are written as text by SaveJsonWriter.
 */
#include "game/data/SaveJson.h"

#include <cmath>
#include <map>
#include <optional>

#include "game/data/LocalTime.h"
#include "game/data/SaveJsonFastReader.h"
#include "game/data/SaveJsonNumbers.h"
#include "game/data/SaveJsonWriter.h"
#include "game/data/SaveRecordMembers.h"
#include "game/data/Utf8.h"

namespace Varnel::Data
{

namespace
{

using Json = SaveJson::Json;

std::string Shortened(const Json& value)
{
    // The replace handler matters: this is also called for a string just found not to be valid
    // UTF-8, and the default handler would throw on it.
    std::string text = value.dump(-1, ' ', false, Json::error_handler_t::replace);
    constexpr std::size_t limit = 60;
    if (text.size() > limit)
    {
        // The limit counts bytes of the dump, quotes included: a dump of 61 bytes comes out as 60
        // plus the three dots.
        text = text.substr(0, limit) + "...";
    }
    return text;
}

// Decodes a parsed document by the records' member lists, recording a problem (with the
// member's path) for each value that is not of the member's kind.
class DocumentReader
{
public:
    explicit DocumentReader(std::vector<JsonProblem>& problems) : m_Problems(problems) {}

    // Counts this reader's own failures, not the size of the problem list, since a caller may pass
    // a list that already holds entries.
    bool Failed() const { return m_Failures > 0; }

    // Members are looked up in member-list order, so problems come in that order too.
    template <SaveRecord Record> void Object(const Json& value, Record& out)
    {
        if (!value.is_object())
        {
            Problem(value, "expected an object");
            return;
        }
        SaveRecordMembers::Visit(out,
                                 [&](std::string_view name, auto& member)
                                 {
                                     const auto it = value.find(std::string(name));
                                     if (it != value.end())
                                     {
                                         Nested(std::string(name), [&] { Read(*it, member); });
                                     }
                                 });
        // Runs once the members are in, even if some of them had problems, but not for a value
        // that is no object or for a null member.
        SaveRecordMembers::AfterRead(out);
    }

private:
    void Problem(const Json& value, std::string message)
    {
        ++m_Failures;
        // The position stays 0 here because a parsed document no longer knows its byte offsets;
        // ReadThroughDocument fills it in from the path.
        m_Problems.push_back(JsonProblem{m_Path.to_string(), Shortened(value), std::move(message), 0});
    }

    // Keeps m_Path in step with the recursion: the token is there while body runs and gone
    // afterwards, so siblings start from the same parent path. A bad member of a list's third
    // element gets a path ending in the index 2 and the member's name.
    template <typename Body> void Nested(std::string token, Body body)
    {
        m_Path.push_back(std::move(token));
        body();
        m_Path.pop_back();
    }

    // A null member of a record's type is a fresh record.
    template <SaveRecord Record> void Read(const Json& value, Record& out)
    {
        if (value.is_null())
        {
            out = Record();
            return;
        }
        Object(value, out);
    }

    void Read(const Json& value, float& out)
    {
        if (!value.is_number())
        {
            Problem(value, "expected a number");
            return;
        }
        // The check needs the full double: 1e39 parses as one but lies beyond the largest float,
        // about 3.4e38.
        const std::optional<float> number = SaveJsonNumbers::ToFloat(value.get<double>());
        if (!number)
        {
            Problem(value, "out of range for a 32-bit float");
            return;
        }
        out = *number;
    }

    void Read(const Json& value, int& out)
    {
        std::optional<int> number;
        // Unsigned has to be tested first, because nlohmann's is_number_integer is true for
        // unsigned values as well. Read as a signed 64-bit number, 18446744073709551615 would
        // become -1 and pass as a valid int.
        if (value.is_number_unsigned())
        {
            number = SaveJsonNumbers::ToInt(value.get<std::uint64_t>());
        }
        else if (value.is_number_integer())
        {
            number = SaveJsonNumbers::ToInt(value.get<std::int64_t>());
        }
        else if (value.is_number_float())
        {
            // A number written as a float is not refused for its kind; ToInt decides. A refusal
            // gets its own message because the shared one below speaks only of range.
            number = SaveJsonNumbers::ToInt(value.get<double>());
            if (!number)
            {
                Problem(value, "expected a 32-bit integer");
                return;
            }
        }
        else
        {
            Problem(value, "expected an integer");
            return;
        }
        if (!number)
        {
            Problem(value, "out of range for a 32-bit integer");
            return;
        }
        out = *number;
    }

    void Read(const Json& value, std::string& out)
    {
        if (!value.is_string())
        {
            Problem(value, "expected a string");
            return;
        }
        // Binary formats do not check their texts; a record holds UTF-8 only.
        const std::string& text = value.get_ref<const std::string&>();
        if (!Utf8::IsValid({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()}))
        {
            Problem(value, "not valid UTF-8");
            return;
        }
        out = text;
    }

    void Read(const Json& value, std::optional<std::string>& out)
    {
        if (value.is_null())
        {
            out.reset();
            return;
        }
        // The string is created before it is read, so after a problem out holds an empty string,
        // not its former value or nothing.
        Read(value, out.emplace());
    }

    void Read(const Json& value, DateTime& out)
    {
        if (!value.is_string())
        {
            Problem(value, "expected a date string");
            return;
        }
        const std::optional<DateTime> date = LocalTime::Parse(value.get_ref<const std::string&>());
        if (!date)
        {
            Problem(value, "not an ISO 8601 date and time");
            return;
        }
        out = *date;
    }

    // A null list reads as an empty one. An element is never null: a null element of a
    // record's type is a problem, not a fresh record as a null member is.
    template <typename T> void Read(const Json& value, std::vector<T>& out)
    {
        // Clearing comes before the kind checks, so the elements read never follow ones the list
        // held before, and a value of the wrong kind also leaves it empty.
        out.clear();
        if (value.is_null())
        {
            return;
        }
        if (!value.is_array())
        {
            Problem(value, "expected an array");
            return;
        }
        out.reserve(value.size());
        for (std::size_t i = 0; i < value.size(); ++i)
        {
            Nested(std::to_string(i),
                   [&]
                   {
                       if constexpr (SaveRecord<T>)
                       {
                           // The element is added before it is decoded, so one with a problem
                           // still takes its place in the list. Calling Object rather than Read is
                           // what makes a null element a problem.
                           Object(value[i], out.emplace_back());
                       }
                       else
                       {
                           Read(value[i], out.emplace_back());
                       }
                   });
        }
    }

    // A null map reads as an empty one.
    void Read(const Json& value, std::map<std::string, std::string>& out)
    {
        if (value.is_null())
        {
            out.clear();
            return;
        }
        if (!value.is_object())
        {
            Problem(value, "expected an object");
            return;
        }
        for (const auto& item : value.items())
        {
            // Entries go through the plain string overload, so a null entry is a problem here,
            // unlike a null optional string.
            Nested(item.key(), [&] { Read(item.value(), out[item.key()]); });
        }
    }

    // Owned by the caller and must outlive the reader.
    std::vector<JsonProblem>& m_Problems;
    Json::json_pointer m_Path;
    int m_Failures = 0;
};

// Builds the document of a record by its member list.
class DocumentWriter
{
public:
    template <SaveRecord Record> static Json Value(const Record& record)
    {
        // The document type keeps insertion order, so the members come out in the order Visit
        // names them.
        Json json = Json::object();
        SaveRecordMembers::Visit(record, [&](std::string_view name, const auto& member)
                                 { json[std::string(name)] = Value(member); });
        return json;
    }

private:
    static Json Value(float value) { return SaveJson::Float(value); }
    static Json Value(int value) { return value; }
    static Json Value(const std::string& text) { return text; }
    // Nothing is written as null and an empty string as "", so the two stay distinct when read
    // back.
    static Json Value(const std::optional<std::string>& text) { return text ? Json(*text) : Json(nullptr); }
    static Json Value(DateTime time) { return LocalTime::Format(time); }

    template <typename T> static Json Value(const std::vector<T>& list)
    {
        Json json = Json::array();
        for (const T& element : list)
        {
            json.push_back(Value(element));
        }
        return json;
    }

    static Json Value(const std::map<std::string, std::string>& map)
    {
        Json json = Json::object();
        for (const auto& [key, value] : map)
        {
            json[key] = value;
        }
        return json;
    }
};

// Byte offsets of every value of a document that is known to be valid JSON, by JSON
// pointer. Only run to place problems for a reader of the report.
class ValueOffsets
{
public:
    explicit ValueOffsets(std::string_view text) : m_Text(text)
    {
        // The parser skips a UTF-8 byte order mark, so the walk must too, or it would take the
        // mark and the opening brace for one scalar. Offsets still count from the start of the
        // text: the top value of such a document can start no earlier than 3.
        if (m_Text.starts_with("\xEF\xBB\xBF"))
        {
            m_Pos = 3;
        }
        Value(Json::json_pointer());
    }
    // Takes the path as DocumentReader writes it and gives the offset of the value, not of its
    // key. An unknown path gives 0.
    std::size_t At(const std::string& path) const
    {
        const auto it = m_Offsets.find(Json::json_pointer(path));
        return it == m_Offsets.end() ? 0 : it->second;
    }

private:
    void SkipSpace()
    {
        while (m_Pos < m_Text.size() && (m_Text[m_Pos] == ' ' || m_Text[m_Pos] == '\t' ||
                                         m_Text[m_Pos] == '\n' || m_Text[m_Pos] == '\r'))
        {
            ++m_Pos;
        }
    }

    // Expects m_Pos on the opening quote and leaves it just past the closing one. The quotes stay
    // in the result so that it can be parsed as a JSON string by itself.
    std::string_view StringToken()
    {
        const std::size_t start = m_Pos++;
        while (m_Pos < m_Text.size() && m_Text[m_Pos] != '"')
        {
            // A backslash takes the next character with it, so an escaped quote does not end the
            // string.
            m_Pos += m_Text[m_Pos] == '\\' ? 2 : 1;
        }
        ++m_Pos;
        return m_Text.substr(start, m_Pos - start);
    }

    void Value(const Json::json_pointer& path)
    {
        SkipSpace();
        if (m_Pos >= m_Text.size())
        {
            return;
        }
        // A key given twice overwrites the earlier offset, in line with the document, which keeps
        // the last value.
        m_Offsets[path] = m_Pos;
        const char c = m_Text[m_Pos];
        if (c == '{')
        {
            Container('}',
                      [&](std::size_t)
                      {
                          const std::string key = Json::parse(StringToken()).get<std::string>();
                          SkipSpace();
                          ++m_Pos; // ':'
                          Value(path / key);
                      });
        }
        else if (c == '[')
        {
            Container(']', [&](std::size_t index) { Value(path / index); });
        }
        else if (c == '"')
        {
            StringToken();
        }
        else
        {
            // A number, true, false or null contains none of these characters, so the first one
            // met ends it.
            while (m_Pos < m_Text.size() &&
                   std::string_view(",]} \t\r\n").find(m_Text[m_Pos]) == std::string_view::npos)
            {
                ++m_Pos;
            }
        }
    }

    // Walks from the opening bracket to just past the closing one; element must leave m_Pos right
    // behind what it read. For "[10, 20]" element 0 starts at 1 and element 1 at 5, the close is
    // found at 7 and m_Pos ends at 8.
    template <typename Element> void Container(char close, Element element)
    {
        ++m_Pos;
        SkipSpace();
        for (std::size_t index = 0; m_Pos < m_Text.size() && m_Text[m_Pos] != close; ++index)
        {
            element(index);
            SkipSpace();
            if (m_Pos < m_Text.size() && m_Text[m_Pos] == ',')
            {
                ++m_Pos;
                SkipSpace();
            }
        }
        ++m_Pos;
    }

    std::string_view m_Text;
    std::size_t m_Pos = 0;
    std::map<Json::json_pointer, std::size_t> m_Offsets;
};

bool IsBlank(std::string_view text)
{
    // True for empty text too, since nothing is found there either.
    return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

template <typename Record>
SaveJson::ReadResult ReadThroughDocument(std::string_view text, Record& out,
                                         std::vector<JsonProblem>* problems)
{
    // Checked here as well as in ReadText because ReadDocument comes straight to this function.
    // The parser would report blank text as a syntax error, turning Empty into Failed.
    if (IsBlank(text))
    {
        return SaveJson::ReadResult::Empty;
    }
    Json json;
    try
    {
        json = Json::parse(text);
    }
    catch (const Json::parse_error& error)
    {
        if (problems)
        {
            // nlohmann counts the byte after the offending one.
            const std::size_t position = error.byte > 0 ? error.byte - 1 : 0;
            problems->push_back(
                JsonProblem{"", "", "not valid JSON: " + std::string(error.what()), position});
        }
        return SaveJson::ReadResult::Failed;
    }
    catch (const Json::exception& error)
    {
        // A number too large for any type ("88E828") is reported as out of range, not as
        // a parse error; it is just as unreadable.
        if (problems)
        {
            problems->push_back(JsonProblem{"", "", "not valid JSON: " + std::string(error.what()), 0});
        }
        return SaveJson::ReadResult::Failed;
    }
    // The fast reader accepts only an object at the top, so a JSON null ends up here.
    if (json.is_null())
    {
        return SaveJson::ReadResult::Empty;
    }
    Record record;
    // Collected locally because Decode needs a list even when the caller passed none, and the
    // positions must be set before the problems are handed on.
    std::vector<JsonProblem> found;
    if (!SaveJson::Decode(json, record, found))
    {
        if (problems)
        {
            // This second walk over the text is made only after a failed decode whose problems are
            // wanted. The text has already been parsed, which ValueOffsets relies on.
            const ValueOffsets offsets(text);
            for (JsonProblem& problem : found)
            {
                problem.position = offsets.At(problem.path);
                problems->push_back(std::move(problem));
            }
        }
        return SaveJson::ReadResult::Failed;
    }
    out = std::move(record);
    return SaveJson::ReadResult::Record;
}

template <typename Record>
SaveJson::ReadResult ReadText(std::string_view text, Record& out, std::vector<JsonProblem>* problems)
{
    if (IsBlank(text))
    {
        return SaveJson::ReadResult::Empty;
    }
    // The fast reader does not say why it declined, so the text is read again from its start
    // through the document, which either names the problems or still gives a record, as when a
    // member is given twice.
    if (std::optional<Record> record = SaveJsonFastReader::Read<Record>(text))
    {
        out = std::move(*record);
        return SaveJson::ReadResult::Record;
    }
    return ReadThroughDocument(text, out, problems);
}

} // namespace

Json SaveJson::Float(float value)
{
    // JSON has no form for infinity or NaN.
    if (!std::isfinite(value))
    {
        return Json(nullptr);
    }
    // A plain conversion to double would print 0.1f as 0.10000000149011612, so the value goes
    // through Widened.
    return Json(SaveJsonNumbers::Widened(value));
}

Json SaveJson::Encode(const ShipStatUpgrade& upgrades)
{
    return DocumentWriter::Value(upgrades);
}

Json SaveJson::Encode(const ShipData& ship)
{
    return DocumentWriter::Value(ship);
}

Json SaveJson::Encode(const LevelSceneSaveData& scene)
{
    return DocumentWriter::Value(scene);
}

Json SaveJson::Encode(const InventoryItemSaveData& item)
{
    return DocumentWriter::Value(item);
}

Json SaveJson::Encode(const PlayerSaveData& record)
{
    return DocumentWriter::Value(record);
}

Json SaveJson::Encode(const MiscelleneousData& record)
{
    return DocumentWriter::Value(record);
}

// Not all or nothing: decoding goes on after a problem, so on false out may hold a mix of new and
// former values. Pass a scratch record, as ReadThroughDocument does, if the old one must survive.
bool SaveJson::Decode(const Json& json, PlayerSaveData& out, std::vector<JsonProblem>& problems)
{
    DocumentReader reader(problems);
    reader.Object(json, out);
    return !reader.Failed();
}

bool SaveJson::Decode(const Json& json, MiscelleneousData& out, std::vector<JsonProblem>& problems)
{
    DocumentReader reader(problems);
    reader.Object(json, out);
    return !reader.Failed();
}

// Does not pass through DocumentWriter, so a change to how a value is formed there must be matched
// in SaveJsonWriter, or this text and the dump of Encode will differ.
std::string SaveJson::Write(const PlayerSaveData& record)
{
    return SaveJsonWriter::Write(record);
}

std::string SaveJson::Write(const MiscelleneousData& record)
{
    return SaveJsonWriter::Write(record);
}

SaveJson::ReadResult SaveJson::Read(std::string_view text, PlayerSaveData& out,
                                    std::vector<JsonProblem>* problems)
{
    return ReadText(text, out, problems);
}

SaveJson::ReadResult SaveJson::Read(std::string_view text, MiscelleneousData& out,
                                    std::vector<JsonProblem>* problems)
{
    return ReadText(text, out, problems);
}

SaveJson::ReadResult SaveJson::ReadDocument(std::string_view text, PlayerSaveData& out,
                                            std::vector<JsonProblem>* problems)
{
    return ReadThroughDocument(text, out, problems);
}

SaveJson::ReadResult SaveJson::ReadDocument(std::string_view text, MiscelleneousData& out,
                                            std::vector<JsonProblem>* problems)
{
    return ReadThroughDocument(text, out, problems);
}

} // namespace Varnel::Data
