// Digests, encodings and ciphers.
#include "base/Crypto.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <array>
#include <bit>
#include <fstream>
#include <memory>

#include "base/Files.h"

namespace Base::Crypto {

namespace {

// Computes digests, AES, Base64 and random bytes through OpenSSL, and hex, CRC-32 and XXTEA by its
// own code. The functions keep no state between calls: a `Digest` or an `XxteaBlock` lives for one
// call. Both AES directions share `RunAes`. Most OpenSSL results pass through `Check`, which turns
// a failure into an `Error`, while input that does not fit its format raises `FormatError`. XXTEA
// copies bytes straight into words, so its output depends on the byte order asserted here.
static_assert(std::endian::native == std::endian::little, "cipher words are copied as they stand");

constexpr std::string_view Base64Letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::size_t AesBlock = 16;
constexpr std::size_t WordSize = sizeof(std::uint32_t);
constexpr std::uint32_t XxteaDelta = 0x9E3779B9;

const unsigned char* Raw(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

unsigned char* Writable(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

// OpenSSL reports success as 1; failures may be 0 or negative, so testing for zero would miss
// some.
void Check(int status) {
    if (status != 1) throw Error("the cryptography library failed");
}

// One digest run: any number of `Add` calls, then either `Bytes` or `Hex`, once, because finishing
// closes the context.
class Digest {
public:
    explicit Digest(const EVP_MD* kind) { Check(EVP_DigestInit_ex(_context.get(), kind, nullptr)); }

    Digest& Add(std::string_view bytes) {
        Check(EVP_DigestUpdate(_context.get(), bytes.data(), bytes.size()));
        return *this;
    }

    std::string Hex() { return ToHex(Bytes()); }

    std::string Bytes() {
        // Room for the longest digest; the library reports the real size, 16 bytes for MD5 and 32
        // for SHA-256.
        std::string bytes(EVP_MAX_MD_SIZE, 0);
        unsigned size = 0;
        Check(EVP_DigestFinal_ex(_context.get(), Writable(bytes), &size));
        return bytes.substr(0, size);
    }

private:
    // Built before the constructor's body runs, so it is freed even when the initialisation
    // throws.
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> _context{EVP_MD_CTX_new(), EVP_MD_CTX_free};
};

std::string RunAes(std::string_view input, std::string_view key, std::string_view iv, bool encrypt) {
    const EVP_CIPHER* cipher = key.size() == 16   ? EVP_aes_128_cbc()
                               : key.size() == 24 ? EVP_aes_192_cbc()
                               : key.size() == 32 ? EVP_aes_256_cbc()
                                                  : nullptr;
    if (!cipher || iv.size() != AesBlock) throw ArgumentError("the AES key or vector has a wrong length");
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    // Padding adds 1 to 16 bytes: 5 bytes become 16, and 16 become 32. The spare blocks leave room
    // for that before the real length is known.
    std::string output(input.size() + 2 * AesBlock, 0);
    int body = 0;
    int tail = 0;
    Check(EVP_CipherInit_ex(context.get(), cipher, nullptr, Raw(key), Raw(iv), encrypt));
    Check(EVP_CipherUpdate(context.get(), Writable(output), &body, Raw(input), static_cast<int>(input.size())));
    // Writes the padding when encrypting and verifies it when decrypting. Bad padding or an
    // incomplete last block is therefore reported here, as a fault of the data and not of the
    // library.
    if (EVP_CipherFinal_ex(context.get(), Writable(output) + body, &tail) != 1)
        throw FormatError("the data cannot be deciphered with this key");
    output.resize(body + tail);
    return output;
}

/// At least two words, enciphered as one block.
class XxteaBlock {
public:
    // Rounds up to whole words. The vector and `_key` start as zeros, which fill whatever the
    // bytes or a short key leave open; `copy` stops at 16 bytes of a longer key.
    XxteaBlock(std::string_view bytes, std::string_view key) : Words((bytes.size() + WordSize - 1) / WordSize) {
        bytes.copy(reinterpret_cast<char*>(Words.data()), bytes.size());
        key.copy(reinterpret_cast<char*>(_key.data()), sizeof _key);
    }

    // Words change in place, so each step mixes in neighbours that this round has already changed.
    // `Decipher` must undo the steps in exactly the reverse order. The product wraps at 32 bits,
    // as intended for the round sum.
    void Encipher() {
        for (std::uint32_t round = 1; round <= Rounds(); ++round) {
            for (std::size_t at = 0; at < Words.size(); ++at) Words[at] += Mix(at, round * XxteaDelta);
        }
    }

    void Decipher() {
        for (std::uint32_t round = Rounds(); round > 0; --round) {
            // Tests before it decrements, so index 0 is still handled and the unsigned counter
            // ends the loop properly.
            for (std::size_t at = Words.size(); at-- > 0;) Words[at] -= Mix(at, round * XxteaDelta);
        }
    }

    std::string Bytes(std::size_t count) const { return {reinterpret_cast<const char*>(Words.data()), count}; }

    std::vector<std::uint32_t> Words;

private:
    // Short blocks get more rounds: 2 words take 32, and 53 or more take 6. It depends on the word
    // count, so `Words` must have its final size before enciphering.
    std::uint32_t Rounds() const { return static_cast<std::uint32_t>(6 + 52 / Words.size()); }

    // Reads the two neighbours in a ring but not the word at `at` itself, which is why `Decipher`
    // can compute the same value and subtract it. This needs two words or more; with one, the word
    // would be its own neighbour.
    std::uint32_t Mix(std::size_t at, std::uint32_t sum) const {
        const std::uint32_t* words = Words.data();
        const std::size_t last = Words.size() - 1;
        const std::uint32_t before = words[at == 0 ? last : at - 1];
        const std::uint32_t after = words[at == last ? 0 : at + 1];
        return ((before >> 5 ^ after << 2) + (after >> 3 ^ before << 4)) ^
               ((sum ^ after) + (_key[(at ^ sum >> 2) & 3] ^ before));
    }

    std::array<std::uint32_t, 4> _key{};
};

}  // namespace

std::string ToHex(std::string_view bytes) {
    constexpr std::string_view digits = "0123456789abcdef";
    std::string text;
    // The unsigned type keeps bytes from 0x80 upwards from becoming negative indexes.
    for (const unsigned char byte : bytes) text += {digits[byte / 16], digits[byte % 16]};
    return text;
}

std::string Md5(std::string_view bytes) {
    return Digest(EVP_md5()).Add(bytes).Bytes();
}

std::string Md5Hex(std::string_view bytes) {
    return Digest(EVP_md5()).Add(bytes).Hex();
}

std::string Md5HexOfFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    Digest digest(EVP_md5());
    std::array<char, 1 << 16> piece;
    // The last, short piece sets the failure flag but still has a count, so the loop tests the
    // count and not the stream.
    while (file.read(piece.data(), piece.size()).gcount() > 0)
        digest.Add({piece.data(), static_cast<std::size_t>(file.gcount())});
    // Reaching the end is the normal way out. A file that did not open has no end flag and throws;
    // an empty one gives the digest of no bytes.
    if (!file.eof()) throw FileError(path + ": cannot be read");
    return digest.Hex();
}

std::string Sha256Hex(std::string_view bytes) {
    return Digest(EVP_sha256()).Add(bytes).Hex();
}

// Handles a byte at a time with a table built at compile time. The sum starts and ends inverted,
// so empty input gives 0.
std::uint32_t Crc32(std::string_view bytes) {
    static constexpr auto table = [] {
        std::array<std::uint32_t, 256> rests{};
        for (std::uint32_t byte = 0; byte < rests.size(); ++byte) {
            std::uint32_t rest = byte;
            for (int bit = 0; bit < 8; ++bit) rest = rest >> 1 ^ (rest & 1 ? 0xEDB88320 : 0);
            rests[byte] = rest;
        }
        return rests;
    }();
    std::uint32_t sum = ~0U;
    for (const unsigned char byte : bytes) sum = table[(sum ^ byte) & 0xFF] ^ sum >> 8;
    return ~sum;
}

std::string ToBase64(std::string_view bytes) {
    // Four letters for each three bytes begun, plus one for the zero that `EVP_EncodeBlock`
    // appends; the resize then drops it.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, 0);
    text.resize(EVP_EncodeBlock(Writable(text), Raw(bytes), static_cast<int>(bytes.size())));
    return text;
}

std::string FromBase64(std::string_view text) {
    const std::string letters(text);
    const std::size_t end = letters.find_last_not_of('=') + 1;
    // Checked beforehand because `EVP_DecodeBlock` tolerates white space around the text. The
    // first foreign character may be the padding at `end`, but nothing earlier.
    if (letters.size() % 4 != 0 || letters.size() - end > 2 || letters.find_first_not_of(Base64Letters) < end)
        throw FormatError("the text is not Base64");
    std::string bytes(letters.size() / 4 * 3, 0);
    EVP_DecodeBlock(Writable(bytes), Raw(letters), static_cast<int>(letters.size()));
    // The decoder counts padding as zero bytes. "QQ==" has two real letters, so 2 * 3 / 4 keeps
    // one byte.
    bytes.resize(end * 3 / 4);
    return bytes;
}

std::string AesEncrypt(std::string_view plain, std::string_view key, std::string_view iv) {
    return RunAes(plain, key, iv, true);
}

std::string AesDecrypt(std::string_view cipher, std::string_view key, std::string_view iv) {
    return RunAes(cipher, key, iv, false);
}

std::string XxteaEncrypt(std::string_view plain, std::string_view key) {
    if (plain.empty()) return "";
    XxteaBlock block(plain, key);
    // Added before enciphering, so the length is hidden too and even one byte makes the two words
    // that the cipher needs. Five bytes give 3 words, 12 bytes in all.
    block.Words.push_back(static_cast<std::uint32_t>(plain.size()));
    block.Encipher();
    return block.Bytes(block.Words.size() * WordSize);
}

std::string XxteaDecrypt(std::string_view cipher, std::string_view key) {
    if (cipher.empty()) return "";
    if (cipher.size() % WordSize != 0 || cipher.size() < 2 * WordSize)
        throw FormatError("the enciphered data is cut short");
    XxteaBlock block(cipher, key);
    block.Decipher();
    const std::size_t length = block.Words.back();
    // The length must need exactly the words before it: with 12 enciphered bytes, 5 to 8 pass.
    // This also keeps `Bytes` inside the block.
    if ((length + WordSize - 1) / WordSize != block.Words.size() - 1)
        throw FormatError("the data cannot be deciphered with this key");
    return block.Bytes(length);
}

std::string SecureRandomBytes(int count) {
    std::string bytes(count, 0);
    // On failure this throws, so the zero-filled string is not handed out.
    Check(RAND_bytes(Writable(bytes), count));
    return bytes;
}

}  // namespace Base::Crypto
