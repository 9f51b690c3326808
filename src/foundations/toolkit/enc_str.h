#pragma once

#include <string>
#include <string_view>

#include "engine/core/errors.h"

namespace vantor {

class CryptographicError : public Exception {
 public:
  using Exception::Exception;
};

// Enciphers a text under a pass phrase. The result is the Base64 of a salt, a vector and the text
// under Rijndael with 256-bit blocks (which is not AES) in CBC mode, keyed by PBKDF2-HMAC-SHA1.
namespace EncStr {

inline constexpr int Keysize = 256;
inline constexpr int DerivationIterations = 1000;

std::string Encrypt(std::string_view plainText, std::string_view passPhrase);

// Throws FormatError for text that is not Base64 and CryptographicError for other damage. The
// format is not authenticated: a wrong pass phrase may also give meaningless text.
std::string Decrypt(std::string_view cipherText, std::string_view passPhrase);

std::string Generate256BitsOfRandomEntropy();

}  // namespace EncStr

}  // namespace vantor
