// The text encryptor.
#include "startup/Encryptor.h"

#include "base/Crypto.h"

namespace App::Utility {

// Puts a new object in place instead of changing the present one, so whoever holds the earlier
// encryptor keeps its key and vector.
void Encryptor::InitShared(const std::string& key, const std::string& iv) {
    *_shared = New<Encryptor>(key, iv);
}

std::string Encryptor::Encrypt(const std::string& content) const {
    return Crypto::ToBase64(Crypto::AesEncrypt(content, _key, _iv));
}

// Undoes Encrypt in reverse order, Base64 first and then the cipher.
std::string Encryptor::Decrypt(const std::string& content) const {
    return Crypto::AesDecrypt(Crypto::FromBase64(content), _key, _iv);
}

}  // namespace App::Utility
