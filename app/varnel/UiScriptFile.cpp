// Reading the file lives apart from the parser, so the parser builds (and is fuzzed)
// without the save tools and the services they bring.
#include "app/varnel/UiScript.h"

#include <spdlog/fmt/fmt.h>

#include "app/varnel/SaveTools.h"

namespace VarnelApp
{

namespace
{
// A script is a short list of steps; anything this large is not one.
constexpr std::size_t MaxScriptBytes = 1 << 20;
} // namespace

std::optional<UiScript> ReadUiScript(const std::string& path, std::string& error)
{
    std::string problem;
    const std::optional<Varnel::Data::Bytes> bytes = ReadSaveFile(path, MaxScriptBytes + 1, problem);
    if (!bytes)
    {
        error = path + ": " + problem;
        return std::nullopt;
    }
    if (bytes->size() > MaxScriptBytes)
    {
        error = fmt::format("{}: larger than a script can be ({} bytes at most)", path, MaxScriptBytes);
        return std::nullopt;
    }
    return ParseUiScript(path, std::string(bytes->begin(), bytes->end()), error);
}

} // namespace VarnelApp
