#include "net/http/HttpGet.h"

#include "base/Crypto.h"
#include "base/Files.h"
#include "engine/host/Application.h"
#include "engine/host/Guard.h"
#include "engine/http/Http.h"

namespace HttpLibrary {

namespace {

Task<Ref<HttpRequest>> Fetch(std::string url) {
    const auto request = HttpRequest::Get(url);
    co_await WaitUntil([request] { return request->IsDone(); });
    co_return request;
}

/// Empty for bytes that are no picture, also when only their header is whole, as in a download that broke off.
Ref<Texture> TryDecode(const std::string& bytes) {
    try {
        const Ref<Texture> texture = Texture::FromFile(bytes);
        return texture->LoadImage(bytes) ? texture : nullptr;
    } catch (const Error&) {
        return nullptr;
    }
}

std::string CachePathOf(const std::string& url) {
    std::string name = Path::FileName(url);
    // An address ending in "..", "." or nothing would otherwise name a path outside the cache folder, or the folder.
    if (name.empty() || name == "." || name == "..") name = Crypto::Sha256Hex(url);
    return Path::Combine(Path::Combine(Application::PersistentDataPath(), HttpGet::TextureDict), name);
}

}  // namespace

void HttpGet::DownloadString(const std::string& url, Action<std::optional<std::string>> callback) {
    const auto download = DownloadStringAsync(url);
    download.OnCompleted([download, callback] {
        std::optional<std::string> text;
        try {
            text = download.Result();
        } catch (const Error& error) {
            Log::Warning(std::string("Failed to download string: ") + error.what());
        }
        callback.InvokeSafe(text);
    });
}

Task<std::optional<std::string>> HttpGet::DownloadStringAsync(std::string url) {
    const auto request = co_await Fetch(url);
    if (request->IsSuccess()) co_return request->Text();
    Log::Warning("Failed to download JSON: " + request->ErrorText());
    co_return std::nullopt;
}

void HttpGet::GetSprite(const std::string& imageUrl, Action<Ref<Sprite>> callback) {
    if (const auto known = _textureCache.GetOrDefault(imageUrl)) return callback.InvokeSafe(known);
    // A damaged file is not tested: the picture is what the decoder leaves, and it is not fetched again.
    if (const auto stored = Files::TryRead(CachePathOf(imageUrl))) {
        const auto texture = New<Texture>(2, 2);
        texture->LoadImage(*stored);
        return callback.InvokeSafe(Remember(imageUrl, texture));
    }
    DownloadTexture2D(imageUrl, Bind(this, [this, imageUrl, callback](const Ref<Texture>& texture) {
                          if (!texture) return callback.InvokeSafe(nullptr);
                          const Ref<Sprite> picture = Remember(imageUrl, texture);
                          // Stored as PNG whatever the server sent, so that the cache reads back one format.
                          // A cache file that cannot be written would otherwise keep the caller from the picture that
                          // did arrive.
                          Guard([&] { Files::WriteAtomic(CachePathOf(imageUrl), texture->EncodeToPng()); });
                          callback.InvokeSafe(picture);
                      }));
}

Ref<Sprite> HttpGet::Remember(const std::string& imageUrl, const Ref<Texture>& texture) {
    texture->SetName(Path::FileName(imageUrl));
    _textureCache.Set(imageUrl, New<Sprite>(texture, Rect(0, 0, texture->Width(), texture->Height()), Vector2(0, 0)));
    return _textureCache[imageUrl];
}

void HttpGet::DownloadTexture2D(const std::string& imageUrl, Action<Ref<Texture>> callback) {
    const auto download = DownloadTexture2DAsync(imageUrl);
    download.OnCompleted([download, callback] {
        Ref<Texture> texture;
        try {
            texture = download.Result();
        } catch (const Error& error) {
            Log::Warning(std::string("Failed to download texture: ") + error.what());
        }
        callback.InvokeSafe(texture);
    });
}

Task<Ref<Texture>> HttpGet::DownloadTexture2DAsync(std::string imageUrl) {
    const auto request = co_await Fetch(imageUrl);
    const Ref<Texture> texture = request->IsSuccess() ? TryDecode(request->Text()) : nullptr;
    if (texture) co_return texture;
    const std::string reason = request->IsSuccess() ? "the reply is no picture" : request->ErrorText();
    Log::Warning("Failed to download image: " + reason);
    throw Error("HTTP Request failed: " + reason);
}

}  // namespace HttpLibrary
