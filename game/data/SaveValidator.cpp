/*
 * Checks save bytes by running the real reader on them and collecting the problems it reports,
 * then words a problem as one line of text.
 */
#include "game/data/SaveValidator.h"

#include "game/data/SaveJson.h"
#include "game/data/Utf8.h"

namespace Varnel::Data
{

std::vector<JsonProblem> SaveValidator::Validate(const Bytes& bytes)
{
    std::vector<JsonProblem> problems;
    if (const std::optional<std::size_t> invalid = Utf8::FirstInvalid(bytes))
    {
        // Returns at once, so the JSON reader is never given malformed text. The empty path makes
        // Describe print "byte 3, document: not valid UTF-8" for offset 3.
        problems.push_back(JsonProblem{"", "", "not valid UTF-8", *invalid});
        return problems;
    }
    // Only a target for the reader; its contents are dropped.
    PlayerSaveData record;
    SaveJson::Read(Utf8::ToString(bytes), record, &problems);
    return problems;
}

std::string SaveValidator::Describe(const JsonProblem& problem)
{
    std::string text = "byte " + std::to_string(problem.position) + ", ";
    text += problem.path.empty() ? std::string("document") : problem.path;
    if (!problem.value.empty())
    {
        text += " = " + problem.value;
    }
    return text + ": " + problem.message;
}

} // namespace Varnel::Data
