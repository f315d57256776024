// Digests and ciphers against their published examples, and files.
#include "base/Crypto.h"

#include <gtest/gtest.h>

#include "base/Files.h"

using namespace Base;
using namespace Base::Crypto;

namespace {

TEST(Crypto, DigestsAndBase64MatchTheStandards) {
    EXPECT_EQ(Md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(Sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(Crc32("123456789"), 0xCBF43926);
    // The samples cover each padding: one byte leaves two signs, two bytes leave one, and six
    // bytes leave none.
    for (const auto& [plain, text] : {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}}) {
        EXPECT_EQ(ToBase64(plain), text);
        EXPECT_EQ(FromBase64(text), plain);
    }
    // Decoding is strict: wrong or misplaced padding and white space are refused, even a line
    // break between complete groups.
    for (const char* bad : {"Zg=", "Z===", "Z=g=", "Zm9!", "Zm9v YmFy", "Zm9v\nYmFy", " Zg=="})
        EXPECT_THROW(FromBase64(bad), FormatError) << bad;
}

TEST(Crypto, CiphersGoBothWaysAndNoticeAWrongKey) {
    const std::string key = FromBase64("K34VFiiu0qar9xWICc9PPA==");
    const std::string iv = FromBase64("AAECAwQFBgcICQoLDA0ODw==");
    const std::string plain = FromBase64("a8G+4i5An5bpPX4Rc5MXKg==");
    const std::string cipher = AesEncrypt(plain, key, iv);
    // The 32 hex digits are 16 bytes, one AES block. Comparing only the beginning leaves room for
    // padding after it.
    EXPECT_TRUE(ToHex(cipher).starts_with("7649abac8119b246cee98e9b12e9197d"));
    EXPECT_EQ(AesDecrypt(cipher, key, iv), plain);
    // One byte less is no longer a whole number of blocks, which is a fault of the data. A key of
    // the wrong length is a fault of the caller and has its own error.
    EXPECT_THROW(AesDecrypt(cipher.substr(1), key, iv), FormatError);
    EXPECT_THROW(AesEncrypt(plain, "short", iv), ArgumentError);

    // XXTEA works on words of four bytes, so the sizes lie below, at and above one word, and the
    // exact length must come back. Only the first 16 bytes of a key count, a shorter key is
    // accepted, and a wrong one is noticed instead of giving garbage.
    for (const int size : {1, 4, 5, 1001}) {
        const std::string data(size, 'x');
        EXPECT_EQ(XxteaDecrypt(XxteaEncrypt(data, "0123456789abcdef-cut"), "0123456789abcdef"), data);
        EXPECT_THROW(XxteaDecrypt(XxteaEncrypt(data, "key"), "other"), FormatError);
    }
}

TEST(Files, ReportFailuresAndKeepOutsideNamesInside) {
    const std::string folder = Files::CreateTemporaryFolder();
    const std::string data(200'000, 'x');
    // The folder "a" does not exist yet, so the write has to create it.
    Files::WriteAtomic(folder + "/a/b", data);
    EXPECT_EQ(Md5HexOfFile(folder + "/a/b"), Md5Hex(data));
    EXPECT_THROW(Md5HexOfFile(folder + "/missing"), FileError);
    EXPECT_THROW(Files::WriteAtomic(folder + "/a", "over a folder"), FileError);
    // The failed write over the folder must leave no temporary file behind, or it would be listed
    // here. Without the second argument only the top level is listed, and that holds no files.
    EXPECT_EQ(Files::ListFiles(folder, true), List<std::string>{folder + "/a/b"});
    EXPECT_TRUE(Files::ListFiles(folder).IsEmpty());
    Files::DeleteFolder(folder);

    // Two dots inside a name are harmless. Only as a whole segment do they climb, and the last
    // sample climbs out of its own folder.
    EXPECT_TRUE(Path::IsSafeRelative("ui/a..b"));
    for (const char* bad : {"", "/etc", "..", "a/../../b"}) EXPECT_FALSE(Path::IsSafeRelative(bad)) << bad;
}

}  // namespace
