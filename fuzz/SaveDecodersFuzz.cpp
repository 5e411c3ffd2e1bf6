// Every decoder of outside bytes in the save toolbox, fed the same input: the record
// JSON reader (through UTF-8, as the cloud pipeline reads), the validator, CBOR record
// files, gzip and AES. None may crash, hang or leak, whatever the bytes.
#include <cstddef>
#include <cstdint>

#include "game/data/Compressor.h"
#include "game/data/Encryptor.h"
#include "game/data/FileManager.h"
#include "game/data/LocalTime.h"
#include "game/data/SaveJson.h"
#include "game/data/SaveValidator.h"
#include "game/data/Utf8.h"

using namespace Varnel::Data;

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
    SaveValidator::Validate(bytes);
    LocalTime::Parse(text);

    if (const std::optional<PlayerSaveData> fromCbor =
            FileManager::JsonFromCbor<PlayerSaveData>(bytes, "fuzz"))
    {
        SaveJson::Write(*fromCbor);
    }
    Compressor::Unzip(bytes);
    if (!bytes.empty())
    {
        Encryptor::Decrypt(bytes);
    }
    return 0;
}
