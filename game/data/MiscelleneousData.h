#pragma once

#include <map>
#include <string>

namespace Varnel::Data
{

// Loose settings: each value is itself a JSON text.
struct MiscelleneousData
{
    std::map<std::string, std::string> MiscData;

    friend bool operator==(const MiscelleneousData&, const MiscelleneousData&) = default;
};

} // namespace Varnel::Data
