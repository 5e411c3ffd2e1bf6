// The fault lists of the command line (--services-faults, --store-faults). Whatever the
// text, the parsers answer without crashing, and a faultText they accept, written back in
// their own syntax, parses to the same faults: nothing is lost or misread on the way.
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/services/ServicesFaults.h"
#include "platform/store/StoreFaultsParser.h"

using namespace Platform;

namespace
{

// The shortest text that reads back as the same double, without an exponent: a '+' in one
// would split the effect.
std::string Number(double value)
{
    char text[2048];
    const auto written = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed);
    return std::string(text, written.ptr);
}

std::string Write(const ServicesFaults& faults)
{
    std::string faultText = faults.swapOrder ? "swap" : "";
    for (std::size_t i = 0; i < faults.calls.size(); ++i)
    {
        const ServiceFault& fault = faults.calls[i];
        faultText += (faultText.empty() ? "" : ",") + std::string(ToString(static_cast<ServiceCall>(i))) + "=" +
                ToString(fault.status.value_or(RequestStatus::Success)) +
                "+delay:" + Number(fault.delaySeconds);
        if (fault.remaining >= 0)
        {
            faultText += "+times:" + std::to_string(fault.remaining);
        }
    }
    return faultText;
}

bool Same(const ServicesFaults& a, const ServicesFaults& b)
{
    if (a.swapOrder != b.swapOrder || a.swapWindowSeconds != b.swapWindowSeconds)
    {
        return false;
    }
    for (std::size_t i = 0; i < a.calls.size(); ++i)
    {
        const ServiceFault& x = a.calls[i];
        const ServiceFault& y = b.calls[i];
        if (x.status != y.status || x.delaySeconds != y.delaySeconds || x.remaining != y.remaining)
        {
            return false;
        }
    }
    return true;
}

std::string Write(const StoreFaults& faults)
{
    std::string faultText = "delay=" + Number(faults.delaySeconds);
    if (faults.initialisationFails)
    {
        faultText += ",init";
    }
    if (faults.purchaseFailure)
    {
        faultText += ",purchase=" + *faults.purchaseFailure;
        if (faults.remaining >= 0)
        {
            faultText += ":" + std::to_string(faults.remaining);
        }
    }
    return faultText;
}

bool Same(const StoreFaults& a, const StoreFaults& b)
{
    // Without a failure the count means nothing.
    return a.purchaseFailure == b.purchaseFailure && (!a.purchaseFailure || a.remaining == b.remaining) &&
           a.initialisationFails == b.initialisationFails && a.delaySeconds == b.delaySeconds;
}

void CheckServices(std::string_view faultText)
{
    std::string error;
    const std::optional<ServicesFaults> faults = ParseServicesFaults(faultText, error);
    if (!faults)
    {
        // A refusal always says why.
        if (error.empty())
        {
            __builtin_trap();
        }
        return;
    }
    for (const ServiceFault& fault : faults->calls)
    {
        // "Success" is no fault at all; delays are real seconds; counts are -1 or from 1.
        if ((fault.status && *fault.status == RequestStatus::Success) || !(fault.delaySeconds >= 0.0) ||
            fault.remaining == 0 || fault.remaining < -1)
        {
            __builtin_trap();
        }
    }
    const std::string written = Write(*faults);
    std::string again;
    const std::optional<ServicesFaults> reread = ParseServicesFaults(written, again);
    if (!reread || !Same(*faults, *reread))
    {
        __builtin_trap();
    }
}

void CheckStore(std::string_view faultText)
{
    std::string error;
    const std::optional<StoreFaults> faults = ParseStoreFaults(faultText, error);
    if (!faults)
    {
        if (error.empty())
        {
            __builtin_trap();
        }
        return;
    }
    if (!(faults->delaySeconds >= 0.0 && faults->delaySeconds <= 600.0) || faults->remaining == 0 ||
        faults->remaining < -1 || (faults->purchaseFailure && faults->purchaseFailure->empty()))
    {
        __builtin_trap();
    }
    const std::string written = Write(*faults);
    std::string again;
    const std::optional<StoreFaults> reread = ParseStoreFaults(written, again);
    if (!reread || !Same(*faults, *reread))
    {
        __builtin_trap();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view faultText(reinterpret_cast<const char*>(data), size);
    CheckServices(faultText);
    CheckStore(faultText);
    return 0;
}
