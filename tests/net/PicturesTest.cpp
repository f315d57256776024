/*
 * Checks how HttpGet downloads, stores and decodes pictures, with a responder in place of the
 * network that counts downloads. SideOf waits for GetSprite and returns the width, which tells
 * whose picture was shown. Pictures are stored in the cache folder under a name taken from the
 * address; Restart destroys the HttpGet instance, so that the next request has to use those files.
 */
#include <gtest/gtest.h>

#include "base/Crypto.h"
#include "base/Files.h"
#include "engine/host/Application.h"
#include "engine/http/Http.h"
#include "net/http/HttpGet.h"
#include "tests/support/EngineTest.h"

using HttpLibrary::HttpGet;

namespace {

/// Two hosts have a picture of the same file name; each is a square of its own size.
class PicturesTest : public EngineTest {
public:
    static constexpr const char* First = "https://pictures.example/a/face.png";
    static constexpr const char* Second = "https://other.example/b/face.png?size=4";

    PicturesTest() {
        // A file left by an earlier run would be shown without a download and spoil the counts.
        Files::DeleteFolder(CacheFolder());
        Http::SetResponder([this](Ref<HttpRequest> request) {
            ++Downloads;
            // First gets side 2 and any other address 4, so a 2 for another address was not
            // downloaded for it.
            return New<HttpResponse>(200, Square(request->Url == First ? 2 : 4));
        });
    }

    static std::string Square(int side) {
        const auto texture = New<Texture>(side, side);
        std::ranges::fill(texture->EditPixels(), 200);
        return texture->EncodeToPng();
    }

    ~PicturesTest() override {
        // The responder captures this fixture, so it is taken away before the fixture goes.
        Http::SetResponder(nullptr);
        Files::DeleteFolder(CacheFolder());
        HttpGet::Instance()->Destroy();
    }

    static std::string CacheFolder() { return Path::Combine(Application::PersistentDataPath(), HttpGet::TextureDict); }

    /// The side of the picture, or 0 for none.
    int SideOf(const std::string& url) {
        Ref<Sprite> shown;
        // Kept apart from the sprite, since a failed download answers too, with a null sprite.
        bool answered = false;
        HttpGet::Instance()->GetSprite(url, [&](Ref<Sprite> sprite) {
            shown = sprite;
            answered = true;
        });
        EXPECT_TRUE(StepUntil([&] { return answered; }, 5)) << url;
        return shown ? shown->GetTexture()->Width() : 0;
    }

    static void Restart() { HttpGet::Instance()->Destroy(); }

    int Downloads = 0;
};

TEST_F(PicturesTest, AddressesEndingInOneFileNameShareItsFileAndADamagedOneIsShownAsItIs) {
    EXPECT_EQ(SideOf(First), 2);
    EXPECT_EQ(SideOf(Second), 4) << "the query belongs to the file name";
    EXPECT_EQ(SideOf(First), 2);
    EXPECT_EQ(Downloads, 2);
    EXPECT_TRUE(Files::Exists(Path::Combine(CacheFolder(), "face.png")));

    Restart();
    EXPECT_EQ(SideOf(Second), 4);
    EXPECT_EQ(SideOf("https://third.example/c/face.png"), 2) << "the first address's file";
    EXPECT_EQ(Downloads, 2);

    Restart();
    const std::string stored = Path::Combine(CacheFolder(), "face.png?size=4");
    const std::string whole = Files::Read(stored);
    // Half a file still shows something: the 2 below is the decoder's starting texture, not
    // First's picture, and the stored file stays cut.
    Files::Write(stored, whole.substr(0, whole.size() / 2));
    EXPECT_EQ(SideOf(Second), 2) << "the texture the decoder was given, as it was made";
    EXPECT_EQ(Downloads, 2) << "not fetched again";
    EXPECT_EQ(Files::Read(stored), whole.substr(0, whole.size() / 2));
}

TEST_F(PicturesTest, AnAddressWhoseLastSegmentNamesNoFileStaysInsideTheFolder) {
    // The name ".." would lead out of the folder and an empty one to the folder itself, so the
    // hash of the whole address is used. "face" has no slash and is a file name as it is.
    for (const std::string url : {"https://pictures.example/a/..", "https://pictures.example/a/", "face"}) {
        EXPECT_EQ(SideOf(url), 4) << url;
        EXPECT_TRUE(Files::Exists(Path::Combine(CacheFolder(), url == "face" ? "face" : Crypto::Sha256Hex(url))))
            << url;
    }
}

TEST_F(PicturesTest, APictureIsKeptAsPngWhateverTheServerSent) {
    Http::SetResponder([this](Ref<HttpRequest>) {
        ++Downloads;
        return New<HttpResponse>(
            200, R"(<svg xmlns="http://www.w3.org/2000/svg" width="3" height="3"><rect width="3" height="3"/></svg>)");
    });
    EXPECT_EQ(SideOf(First), 3);
    EXPECT_TRUE(Files::Read(Path::Combine(CacheFolder(), "face.png")).starts_with("\x89PNG"));
    Restart();
    EXPECT_EQ(SideOf(First), 3);
    EXPECT_EQ(Downloads, 1);
}

TEST_F(PicturesTest, AFailedDownloadGivesNothingAndKeepsNothing) {
    Http::SetResponder([this](Ref<HttpRequest>) {
        ++Downloads;
        // The status is 200, so what fails is the decoding. Nothing is remembered about it, so the
        // second call downloads again.
        return New<HttpResponse>(200, "<html>not found</html>");
    });
    EXPECT_EQ(SideOf(First), 0);
    TakeErrors();
    EXPECT_FALSE(Files::Exists(Path::Combine(CacheFolder(), "face.png")));
    EXPECT_EQ(SideOf(First), 0);
    EXPECT_EQ(Downloads, 2);
}

}  // namespace
