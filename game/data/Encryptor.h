#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/data/Bytes.h"

namespace Varnel::Data
{

// AES-256 in CBC mode with PKCS#7 padding over UTF-8 text. The result is the ciphertext
// alone: no IV prefix, length or tag. One shared cipher, keyed from CryptoSettings on
// first use.
class Encryptor
{
public:
    static Bytes Encrypt(std::string_view message);
    // Nothing when the bytes do not decrypt (wrong length, bad padding) or are not UTF-8.
    static std::optional<std::string> Decrypt(const Bytes& encrypted);

    // The Key and IV arguments are only checked for presence: the cipher always uses its
    // own configured key and IV. Throws ArgumentNullException ("plainText", "Key", "IV").
    static Bytes EncryptStringToBytes_Aes(std::string_view plainText, const Bytes& Key, const Bytes& IV);
    // Throws ArgumentNullException ("cipherText", "Key", "IV"). A leading UTF-8 byte-order
    // mark of the plaintext is dropped.
    static std::optional<std::string> DecryptStringFromBytes_Aes(const Bytes& cipherText, const Bytes& Key,
                                                                 const Bytes& IV);

    // Re-reads the settings (after crypto.json changed, or a test set another folder).
    static void ReloadSettings();
};

} // namespace Varnel::Data
