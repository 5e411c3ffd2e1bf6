#pragma once

#include <cstddef>
#include <string>

namespace Varnel::Data
{

// One thing wrong with a save document.
struct JsonProblem
{
    std::string path;         // JSON pointer of the member ("/OwnedShips/0/id"); "" for the document
    std::string value;        // the offending value as JSON text (shortened), or "" for a syntax error
    std::string message;      // what is wrong, in a short sentence
    std::size_t position = 0; // byte offset of the value (or of the syntax error) in the document
};

} // namespace Varnel::Data
