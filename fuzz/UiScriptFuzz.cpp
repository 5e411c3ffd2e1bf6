// The parser of --ui-script files. Whatever the text, it answers without crashing; a
// refusal names the file and the line; and every step it accepts, written back as a line
// of its own, reads back as the same step.
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <string>

#include "app/varnel/UiScript.h"

using namespace VarnelApp;

namespace
{

std::string Number(float value)
{
    char text[64];
    const auto written = std::to_chars(text, text + sizeof text, value);
    return std::string(text, written.ptr);
}

// The step as a script line, numbers in their shortest exact form.
std::string Line(const UiStep& step)
{
    switch (step.kind)
    {
    case UiStep::Kind::Tap:
        return "tap " + step.text;
    case UiStep::Kind::Expect:
        return "expect " + step.text;
    case UiStep::Kind::Screenshot:
        return "screenshot " + step.text;
    case UiStep::Kind::Wait:
        return "wait " + Number(step.numbers[0]);
    case UiStep::Kind::Drag:
        return "drag " + Number(step.numbers[0]) + " " + Number(step.numbers[1]) + "\t" +
               Number(step.numbers[2]) + " " + Number(step.numbers[3]);
    case UiStep::Kind::Key:
        return step.source; // key names are many spellings of one key; the step keeps the key
    case UiStep::Kind::Autopilot:
        return "autopilot";
    }
    __builtin_trap();
}

bool Same(const UiStep& a, const UiStep& b)
{
    if (a.kind != b.kind || a.text != b.text)
    {
        return false;
    }
    for (int i = 0; i < 4; ++i)
    {
        if (a.numbers[i] != b.numbers[i])
        {
            return false;
        }
    }
    return a.kind != UiStep::Kind::Key || a.key == b.key;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const std::optional<UiScript> script = ParseUiScript("fuzz.ui", text, error);
    if (!script)
    {
        if (!error.starts_with("fuzz.ui:"))
        {
            __builtin_trap();
        }
        return 0;
    }
    std::string written = "# written back\n";
    int previous = 0;
    for (const UiStep& step : script->steps)
    {
        // Lines count up from 1 and every step keeps the line it came from.
        if (step.line <= previous || step.source.empty() || step.source.front() == '#')
        {
            __builtin_trap();
        }
        previous = step.line;
        written += "  " + Line(step) + "\r\n\n";
    }
    std::string again;
    const std::optional<UiScript> reread = ParseUiScript("again.ui", written, again);
    if (!reread || reread->steps.size() != script->steps.size())
    {
        __builtin_trap();
    }
    for (std::size_t i = 0; i < script->steps.size(); ++i)
    {
        if (!Same(script->steps[i], reread->steps[i]) || reread->steps[i].line != static_cast<int>(2 * i + 2))
        {
            __builtin_trap();
        }
    }
    return 0;
}
