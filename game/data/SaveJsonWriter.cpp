/*
 * Turns a save record into compact JSON text. Each Write makes its own TextWriter, which walks the
 * record's member list and lets the type of each member pick a Value overload; lists, maps and
 * nested records recurse until a single value is reached. Brackets, commas and member names are
 * appended directly and single values by the serializer, both into the same string, so the order
 * of the calls is the order of the text.
 */
#include "game/data/SaveJsonWriter.h"

#include <map>
#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/data/LocalTime.h"
#include "game/data/SaveJson.h"
#include "game/data/SaveRecordMembers.h"

namespace Varnel::Data
{

namespace
{

using Json = SaveJson::Json;

class TextWriter
{
public:
    TextWriter() { m_Text.reserve(4096); }

    // Moves the text out, so it has to be the last call on a writer.
    std::string Take() { return std::move(m_Text); }

    template <SaveRecord Record> void Value(const Record& record)
    {
        m_Text += '{';
        // Puts commas between members only: an item with id "a" and quantity 2 gives
        // {"id":"a","quantity":2}.
        bool first = true;
        SaveRecordMembers::Visit(record,
                                 [&](std::string_view name, const auto& member)
                                 {
                                     if (!first)
                                     {
                                         m_Text += ',';
                                     }
                                     first = false;
                                     // Member names are plain ASCII words: nothing to escape.
                                     m_Text += '"';
                                     m_Text += name;
                                     m_Text += "\":";
                                     Value(member);
                                 });
        m_Text += '}';
    }

private:
    void Scalar(const Json& value) { m_Serializer.dump(value, false, false, 0); }

    void Value(float value) { Scalar(SaveJson::Float(value)); }
    void Value(int value) { Scalar(Json(value)); }
    void Value(const std::string& text)
    {
        // One string value reused, so that writing a text allocates nothing once it is long enough.
        m_String.get_ref<std::string&>() = text;
        Scalar(m_String);
    }
    void Value(const std::optional<std::string>& text)
    {
        if (text)
        {
            Value(*text);
            return;
        }
        // An absent text is null, which keeps it apart from a present but empty one, written as
        // "".
        Scalar(Json(nullptr));
    }
    void Value(DateTime time) { Value(LocalTime::Format(time)); }

    template <typename T> void Value(const std::vector<T>& list)
    {
        m_Text += '[';
        for (std::size_t i = 0; i < list.size(); ++i)
        {
            if (i > 0)
            {
                m_Text += ',';
            }
            Value(list[i]);
        }
        m_Text += ']';
    }

    void Value(const std::map<std::string, std::string>& map)
    {
        m_Text += '{';
        bool first = true;
        for (const auto& [key, value] : map)
        {
            if (!first)
            {
                m_Text += ',';
            }
            first = false;
            // Keys are data, unlike member names, so they take the string overload and get
            // escaped.
            Value(key);
            m_Text += ':';
            Value(value);
        }
        m_Text += '}';
    }

    std::string m_Text; // before the serializer, which writes into it
    nlohmann::detail::serializer<Json> m_Serializer{nlohmann::detail::output_adapter<char>(m_Text), ' '};
    // Must hold a string from the start: get_ref throws when the value has another type.
    Json m_String = std::string();
};

} // namespace

std::string SaveJsonWriter::Write(const PlayerSaveData& record)
{
    TextWriter writer;
    writer.Value(record);
    return writer.Take();
}

std::string SaveJsonWriter::Write(const MiscelleneousData& record)
{
    TextWriter writer;
    writer.Value(record);
    return writer.Take();
}

} // namespace Varnel::Data
