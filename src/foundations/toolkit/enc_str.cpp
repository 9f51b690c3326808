/*
 * Turns a text into Base64 cipher text under a pass phrase, and back. Encrypt draws a new salt and
 * vector, derives the key from phrase and salt, and joins salt, vector and enciphered blocks in
 * that order; Decrypt cuts the bytes at the same places and undoes the steps in reverse. Nothing
 * is kept between calls, since everything but the phrase travels in the text.
 */
#include "foundations/toolkit/enc_str.h"

#include <mcrypt.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>

#include "engine/core/text.h"

namespace vantor {

namespace {

// The salt, the vector, the key and a block are all this long.
constexpr size_t kBlock = EncStr::Keysize / 8;

using CipherOperation = int (*)(MCRYPT, void*, int);

// Gives the C libraries the writable unsigned pointer they ask for, which is why helpers here take
// strings by value.
unsigned char* Bytes(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

int Length(std::string_view bytes) {
  if (!std::in_range<int>(bytes.size())) throw CryptographicError("The text is too long");
  return static_cast<int>(bytes.size());
}

std::string ToBase64(std::string bytes) {
  // Four characters for every three bytes begun, plus the closing zero that EVP_EncodeBlock
  // writes. 96 bytes need 32 * 4 + 1 = 129, and the resize keeps 128.
  std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
  text.resize(EVP_EncodeBlock(Bytes(text), Bytes(bytes), Length(bytes)));
  return text;
}

std::string FromBase64(std::string text) {
  // EVP_DecodeBlock counts padding as decoded bytes, so the signs are counted first and taken off
  // later: "QQ==" decodes to 3 bytes, of which 3 - 2 = 1 is kept.
  const size_t padding = text.size() - std::min(text.find('='), text.size());
  const bool isPaddedWell = padding <= 2 && text.ends_with(std::string(padding, '='));
  std::string bytes(text.size(), '\0');
  const int decoded = isPaddedWell ? EVP_DecodeBlock(Bytes(bytes), Bytes(text), Length(text)) : -1;
  if (decoded < static_cast<int>(padding)) throw FormatError("The text is not Base64");
  bytes.resize(decoded - padding);
  return bytes;
}

std::string DeriveKey(std::string_view passPhrase, std::string salt) {
  std::string key(kBlock, '\0');
  if (!PKCS5_PBKDF2_HMAC_SHA1(passPhrase.data(), Length(passPhrase), Bytes(salt), Length(salt),
                              EncStr::DerivationIterations, Length(key), Bytes(key))) {
    throw CryptographicError("The key cannot be derived");
  }
  return key;
}

// Works in place on its own copy of the blocks. Their length must be a multiple of kBlock, which
// Pad and the size check in Decrypt provide.
std::string RunCipher(CipherOperation operation, std::string blocks, std::string key,
                      std::string iv) {
  std::string algorithm = MCRYPT_RIJNDAEL_256;
  std::string mode = MCRYPT_CBC;
  const std::unique_ptr<CRYPT_STREAM, decltype(&mcrypt_module_close)> cipher(
      mcrypt_module_open(algorithm.data(), nullptr, mode.data(), nullptr), &mcrypt_module_close);
  if (!cipher || mcrypt_generic_init(cipher.get(), key.data(), Length(key), iv.data()) < 0) {
    throw CryptographicError("The cipher is not available");
  }
  const int status = operation(cipher.get(), blocks.data(), Length(blocks));
  // Comes before the status check, so that a failed operation is wound down as well.
  mcrypt_generic_deinit(cipher.get());
  if (status != 0) throw CryptographicError("The cipher failed");
  return blocks;
}

std::string Pad(std::string_view text) {
  // Gives 1 to 32 bytes that each hold the count: 5 bytes of text get 27 bytes of value 27, and a
  // text of exactly 32 gets a whole extra block, so Unpad finds a count in either case.
  const size_t padding = kBlock - text.size() % kBlock;
  return std::string(text).append(padding, static_cast<char>(padding));
}

std::string Unpad(const std::string& padded) {
  const auto padding = static_cast<unsigned char>(padded.back());
  if (padding == 0 || padding > kBlock || !padded.ends_with(std::string(padding, padded.back()))) {
    throw CryptographicError("The pass phrase is wrong or the text is damaged");
  }
  return padded.substr(0, padded.size() - padding);
}

}  // namespace

std::string EncStr::Encrypt(std::string_view plainText, std::string_view passPhrase) {
  const std::string salt = Generate256BitsOfRandomEntropy();
  const std::string iv = Generate256BitsOfRandomEntropy();
  const std::string key = DeriveKey(passPhrase, salt);
  return ToBase64(salt + iv + RunCipher(&mcrypt_generic, Pad(plainText), key, iv));
}

std::string EncStr::Decrypt(std::string_view cipherText, std::string_view passPhrase) {
  const std::string bytes = FromBase64(std::string(Trim(cipherText)));
  // Salt, vector and one block make 96 bytes, the least that Encrypt gives even for an empty text.
  // Unpad relies on this, as it reads the last byte without a test.
  if (bytes.size() < 3 * kBlock || bytes.size() % kBlock != 0) {
    throw CryptographicError("The text is too short or not made of whole blocks");
  }
  const std::string key = DeriveKey(passPhrase, bytes.substr(0, kBlock));
  const std::string iv = bytes.substr(kBlock, kBlock);
  const std::string padded = RunCipher(&mdecrypt_generic, bytes.substr(2 * kBlock), key, iv);
  return EncodeUtf8(DecodeUtf8(Unpad(padded)));
}

std::string EncStr::Generate256BitsOfRandomEntropy() {
  std::string bytes(kBlock, '\0');
  if (RAND_bytes(Bytes(bytes), Length(bytes)) != 1) throw CryptographicError("No entropy");
  return bytes;
}

}  // namespace vantor
