#pragma once

#include <stdexcept>
#include <string>

namespace Varnel::Data
{

// A required argument was missing or empty; ParamName names it.
class ArgumentNullException : public std::invalid_argument
{
public:
    explicit ArgumentNullException(const std::string& paramName)
        : std::invalid_argument("Value cannot be null. (Parameter '" + paramName + "')"),
          m_ParamName(paramName)
    {
    }
    const std::string& ParamName() const { return m_ParamName; }

private:
    std::string m_ParamName;
};

} // namespace Varnel::Data
