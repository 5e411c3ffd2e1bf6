#pragma once

#include <string>
#include <vector>

#include "game/data/Bytes.h"
#include "game/data/JsonProblem.h"

namespace Varnel::Data
{

// Checks the bytes of a progress save ("cstrsv0.dat") the way the save pipeline reads
// them: UTF-8, JSON, then every member the record knows. An empty list means the pipeline
// would take the content as it is (an empty content or JSON null reads as a fresh record).
class SaveValidator
{
public:
    static std::vector<JsonProblem> Validate(const Bytes& bytes);
    // "byte 17, /Gems = \"ten\": expected a number"
    static std::string Describe(const JsonProblem& problem);
};

} // namespace Varnel::Data
