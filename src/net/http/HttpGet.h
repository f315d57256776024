// Texts and pictures from any web address, outside the game server's protocol.
#pragma once

#include "engine/render/Sprite.h"
#include "foundation/Prelude.h"
#include "foundation/Singleton.h"

namespace HttpLibrary {

/// A failure is logged, and the callback gets nothing.
class HttpGet : public Singleton<HttpGet> {
public:
    /// The folder of the disk cache, below the data folder.
    static constexpr const char* TextureDict = "TextureCache";

    void DownloadString(const std::string& url, Action<std::optional<std::string>> callback);
    static Task<std::optional<std::string>> DownloadStringAsync(std::string url);

    /// From memory, else from the disk, else from the address. The pivot is the lower left corner.
    void GetSprite(const std::string& imageUrl, Action<Ref<Sprite>> callback);
    void DownloadTexture2D(const std::string& imageUrl, Action<Ref<Texture>> callback);
    Task<Ref<Texture>> DownloadTexture2DAsync(std::string imageUrl);

private:
    Ref<Sprite> Remember(const std::string& imageUrl, const Ref<Texture>& texture);

    Map<std::string, Ref<Sprite>> _textureCache;
};

}  // namespace HttpLibrary
