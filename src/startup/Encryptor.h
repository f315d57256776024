// Enciphers texts for scripts.
#pragma once

#include "foundation/Prelude.h"
#include "foundation/Static.h"

namespace App::Utility {

/// AES in cipher-block-chaining mode, with the result in Base64.
class Encryptor : public Object {
public:
    /// Both are bytes: 16, 24 or 32 of the key and 16 of the vector.
    // Copied, not moved: a script that patches the constructor is handed the same arguments.
    Encryptor(std::string key, std::string iv) : _key(key), _iv(iv) {}

    /// The present player's; empty before the start button is tapped.
    static Ref<Encryptor> Shared() { return *_shared; }
    static void InitShared(const std::string& key, const std::string& iv);

    std::string Encrypt(const std::string& content) const;
    /// Throws `FormatError` for a damaged text.
    std::string Decrypt(const std::string& content) const;

private:
    static inline Oxbow::Static<Ref<Encryptor>> _shared;
    std::string _key;
    std::string _iv;
};

}  // namespace App::Utility
