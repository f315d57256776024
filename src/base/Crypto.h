// Digests, encodings and ciphers. Bytes travel in strings.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Base::Crypto {

/// Lower case, here and in the digests.
std::string ToHex(std::string_view bytes);
/// The 16 bytes themselves.
std::string Md5(std::string_view bytes);
std::string Md5Hex(std::string_view bytes);
/// Reads the file piece by piece. Throws `FileError`.
std::string Md5HexOfFile(const std::string& path);
std::string Sha256Hex(std::string_view bytes);
std::uint32_t Crc32(std::string_view bytes);

std::string ToBase64(std::string_view bytes);
/// Standard Base64 only: throws `FormatError` for anything out of place, white space included.
std::string FromBase64(std::string_view text);

/// Cipher-block chaining with PKCS#7 padding. The key has 16, 24 or 32 bytes and the vector 16, else `ArgumentError`.
std::string AesEncrypt(std::string_view plain, std::string_view key, std::string_view iv);
/// Throws `FormatError` for a wrong length or padding.
std::string AesDecrypt(std::string_view cipher, std::string_view key, std::string_view iv);

/// The key is cut or zero-filled to 16 bytes. Words are little-endian; the data is zero-filled to whole words and
/// followed by one word with its length. Empty stays empty.
std::string XxteaEncrypt(std::string_view plain, std::string_view key);
/// Throws `FormatError` when the length word does not fit, as with a wrong key.
std::string XxteaDecrypt(std::string_view cipher, std::string_view key);

/// From the system's secure source, whatever the game's seed: for identifiers and tokens.
std::string SecureRandomBytes(int count);

}  // namespace Base::Crypto
