// The ways out of the game: its legal pages and its pages in the stores.
#pragma once

#include "engine/assets/Asset.h"
#include "engine/ui/PointerEvents.h"
#include "foundation/MonoSingleton.h"
#include "foundation/Prelude.h"

namespace Engine {
class RichText;
}

/// Opens the legal page whose link was tapped in the text beside it.
class RichTextLink : public Component, public IPointerClickHandler {
public:
    static constexpr const char* TermsOfUse = "TermsOfUse";
    static constexpr const char* PrivacyPolicy = "PrivacyPolicy";
    static constexpr const char* ChildrenStatement = "ChildrenStatement";
    static constexpr const char* ThirdShare = "ThirdShare";

    static std::string TermsOfUseUrl();
    static std::string PrivacyPolicyUrl();
    static std::string ChildrenStatementUrl();
    /// The outside services that receive data.
    static std::string ThirdShareUrl();
    /// The personal data and the permissions that are collected.
    static std::string CollectPermission();
    /// The register of content provider filings.
    static std::string ICP();

    /// An unknown id does nothing.
    static void OpenUrl(const std::string& linkId);

    void OnPointerClick(const PointerEvent& event) override;

protected:
    void Awake() override;

private:
    /// The label on the same object, as found when the component awoke.
    Ref<Engine::RichText> _label;
};

class AppUpdateUtility {
public:
    /// Opens the game's page in the channel's store application, or else `url` in the browser.
    static void OpenStore(const std::string& url);
    /// The package of each store application of this channel, to the game's package in it.
    static Map<std::string, std::string> GetMarketMap();
    static void JumpToMarket(const std::string& appPkg, const std::string& marketPkg);
};

class RateUsUtils : public MonoSingleton<RateUsUtils> {
public:
    /// Opens the game's page in the platform's store. The id is for another platform.
    void Link(const std::string& appleAppId);
    /// This platform has no review sheet.
    void OpenReview() {}
};

class TencentSetting : public Asset {
public:
    std::string AppID;
};

class WeChatSetting : public Asset {
public:
    std::string AppID;
};
