/*
 * Turns text into AES-256-CBC bytes and back through OpenSSL. Encrypt and Decrypt hand the shared
 * cipher's key and IV to the argument-checking functions, which end in Run; Run fetches the shared
 * cipher itself, so both directions use the same settings until ReloadSettings empties the slot.
 * Empty input throws, while bytes that fail to decrypt give nothing and a warning.
 */
#include "game/data/Encryptor.h"

#include <memory>

#include <openssl/evp.h>

#include "engine/core/Log.h"
#include "game/data/ArgumentNullException.h"
#include "game/data/CryptoSettings.h"
#include "game/data/Utf8.h"

namespace Varnel::Data
{

namespace
{

struct Cipher
{
    Bytes key;
    Bytes iv;
};

Bytes ToBytes(std::string_view text)
{
    return Bytes(text.begin(), text.end());
}

std::unique_ptr<Cipher>& CipherSlot()
{
    static std::unique_ptr<Cipher> cipher;
    return cipher;
}

// The slot is filled only after the settings have loaded, so a load that throws is tried again at
// the next call. The reference dies with ReloadSettings and must not be kept across it.
const Cipher& SharedCipher()
{
    std::unique_ptr<Cipher>& cipher = CipherSlot();
    if (!cipher)
    {
        const CryptoSettings settings = CryptoSettings::Load();
        cipher = std::make_unique<Cipher>(Cipher{ToBytes(settings.key), ToBytes(settings.iv)});
    }
    return *cipher;
}

using ContextPtr = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

std::optional<Bytes> Run(bool encrypt, const std::uint8_t* input, std::size_t size)
{
    const Cipher& cipher = SharedCipher();
    ContextPtr context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!context || EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, cipher.key.data(),
                                      cipher.iv.data(), encrypt ? 1 : 0) != 1)
    {
        return std::nullopt;
    }
    // Padding adds 1 to 16 bytes, so one extra block is the most encryption needs: 20 bytes become
    // 32, and 32 become 48.
    Bytes output(size + 16);
    int written = 0;
    int finished = 0;
    // Final writes behind what Update produced, and when decrypting it rejects bad padding or a
    // partial block. Encrypting 20 bytes gives 16 from each call; decrypting those 32 gives 16,
    // then 4.
    if (EVP_CipherUpdate(context.get(), output.data(), &written, input, static_cast<int>(size)) != 1 ||
        EVP_CipherFinal_ex(context.get(), output.data() + written, &finished) != 1)
    {
        return std::nullopt;
    }
    output.resize(static_cast<std::size_t>(written + finished));
    return output;
}

} // namespace

Bytes Encryptor::Encrypt(std::string_view message)
{
    const Cipher& cipher = SharedCipher();
    return EncryptStringToBytes_Aes(message, cipher.key, cipher.iv);
}

std::optional<std::string> Encryptor::Decrypt(const Bytes& encrypted)
{
    const Cipher& cipher = SharedCipher();
    return DecryptStringFromBytes_Aes(encrypted, cipher.key, cipher.iv);
}

Bytes Encryptor::EncryptStringToBytes_Aes(std::string_view plainText, const Bytes& Key, const Bytes& IV)
{
    if (plainText.empty())
    {
        throw ArgumentNullException("plainText");
    }
    if (Key.empty())
    {
        throw ArgumentNullException("Key");
    }
    if (IV.empty())
    {
        throw ArgumentNullException("IV");
    }
    // Encryption of a block-aligned buffer with a valid key cannot fail.
    return Run(true, reinterpret_cast<const std::uint8_t*>(plainText.data()), plainText.size())
        .value_or(Bytes{});
}

std::optional<std::string> Encryptor::DecryptStringFromBytes_Aes(const Bytes& cipherText, const Bytes& Key,
                                                                 const Bytes& IV)
{
    if (cipherText.empty())
    {
        throw ArgumentNullException("cipherText");
    }
    if (Key.empty())
    {
        throw ArgumentNullException("Key");
    }
    if (IV.empty())
    {
        throw ArgumentNullException("IV");
    }
    const std::optional<Bytes> plain = Run(false, cipherText.data(), cipherText.size());
    // A wrong key can by chance leave padding that looks valid, so the UTF-8 check is a second
    // filter before the bytes are taken as text.
    if (!plain || !Utf8::IsValid(*plain))
    {
        Engine::Log::Warning("Decryption failed: the data is not an encrypted text");
        return std::nullopt;
    }
    std::string text = Utf8::ToString(*plain);
    if (text.starts_with("\xEF\xBB\xBF"))
    {
        text.erase(0, 3);
    }
    return text;
}

void Encryptor::ReloadSettings()
{
    CipherSlot().reset();
}

} // namespace Varnel::Data
