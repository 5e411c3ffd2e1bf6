// Every decoder of outside bytes in the save toolbox, fed the same input: the record
// JSON reader (through UTF-8, as the cloud pipeline reads), the validator, CBOR record
// files, gzip, AES and the text of saved dates. None may crash, hang or leak, whatever the bytes. The SAX
// record reader and the streaming writer must also agree with the document they stand in for.
#include <stdlib.h>
#include <time.h>

#include <cstddef>
#include <cstdint>

#include "engine/core/WallClock.h"
#include "game/data/Compressor.h"
#include "game/data/Encryptor.h"
#include "game/data/FileManager.h"
#include "game/data/LocalTime.h"
#include "game/data/SaveJson.h"
#include "game/data/SaveJsonFastReader.h"
#include "game/data/SaveValidator.h"
#include "game/data/Utf8.h"

using namespace Varnel::Data;

namespace
{

// The writer gives the text of the document's dump.
template <typename Record> void CheckWriter(const Record& record)
{
    if (SaveJson::Write(record) != SaveJson::Encode(record).dump())
    {
        __builtin_trap();
    }
}

// A record the SAX reader gives is the record reading through the document gives.
template <typename Record> void CheckOnePassReader(const std::string& text)
{
    const std::optional<Record> fast = SaveJsonFastReader::Read<Record>(text);
    Record slow;
    const SaveJson::ReadResult result = SaveJson::ReadDocument(text, slow);
    if (fast && (result != SaveJson::ReadResult::Record || SaveJson::Write(*fast) != SaveJson::Write(slow)))
    {
        __builtin_trap();
    }
    if (result == SaveJson::ReadResult::Record)
    {
        CheckWriter(slow);
    }
}

// A date read writes back as text that reads as the same instant (inside the years where
// the local calendar of the written text is still one Parse reads).
void CheckDate(const std::string& text)
{
    const std::optional<DateTime> date = LocalTime::Parse(text);
    if (!date)
    {
        return;
    }
    const std::string written = LocalTime::Format(*date);
    if (written < "1902" || written >= "2199")
    {
        return;
    }
    if (LocalTime::Parse(written) != date)
    {
        __builtin_trap();
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // A zone with summer time, so local dates meet the hour that repeats and the one that
    // is skipped, and offsets with seconds, as old local mean times had. Written as a rule,
    // so it needs no time zone database.
    setenv("TZ", "LMT+0:44:30LDT+0:14:30,M3.5.0,M10.5.0/3", 1);
    tzset();
    // Fresh records take the clock's now; both readers must see the same one.
    Engine::WallClock::SetSource([] { return Engine::WallClock::TimePoint(std::chrono::hours(474'000)); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const Bytes bytes(data, data + size);
    const std::string text = Utf8::ToString(bytes);

    if (Utf8::IsValid(bytes))
    {
        PlayerSaveData record;
        if (SaveJson::Read(text, record) == SaveJson::ReadResult::Record)
        {
            // What was read must write and read back to the same record.
            PlayerSaveData again;
            if (SaveJson::Read(SaveJson::Write(record), again) != SaveJson::ReadResult::Record ||
                !(again == record))
            {
                __builtin_trap();
            }
        }
        MiscelleneousData misc;
        SaveJson::Read(text, misc);
    }
    CheckOnePassReader<PlayerSaveData>(text);
    CheckOnePassReader<MiscelleneousData>(text);
    SaveValidator::Validate(bytes);
    CheckDate(text);

    if (const std::optional<PlayerSaveData> fromCbor =
            FileManager::JsonFromCbor<PlayerSaveData>(bytes, "fuzz"))
    {
        CheckWriter(*fromCbor);
    }
    Compressor::Unzip(bytes);
    if (!bytes.empty())
    {
        Encryptor::Decrypt(bytes);
    }
    return 0;
}
