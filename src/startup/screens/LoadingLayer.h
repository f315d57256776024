// The first screen: loading, the login, the checks for minors, and at last the start button.
#pragma once

#include "foundation/layers/LayerContent.h"
#include "startup/loading/LoadingManager.h"

namespace Engine {
class Image;
class SkeletonGraphic;
class Text;
}  // namespace Engine

namespace App::Loading {

class LoadingLayer : public LayerContent {
public:
    void OnLoadingProgressUpdated(const LoadingProgressUpdated& event);
    void OnLoadingInfoUpdated(const LoadingInfoUpdated& event);

    /// A script patch can show the first-login notice here, and go on with `ClaimInfoComplete`.
    void CheckFirstLoginClaim();
    void ClaimInfoComplete();
    /// Goes on to the login.
    void FinishLoading();
    /// Shows the start button to a verified player who may play now.
    void FinishLogin();

    void ClickStartGame();
    void ClickTipsForChildren();

    /// What follows the application's version on the screen: the last four digits of the bundles' version, ".0007".
    static std::string BundleVersionSuffix(int versionNumber);

    /// What the start button does.
    Action<> LoadingCallBack;

protected:
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override { _subscriber.Dispose(); }

private:
    void ResetLogin();

    [[maybe_unused]] Ref<Transform> _backgroundTrans;
    Ref<Image> _progressBar;
    Ref<Text> _textInfo;
    Ref<Text> _progressInfo;
    Ref<Text> _textVersion;
    Ref<GameObject> _nodeLoading;
    Ref<GameObject> _nodeStartGame;
    /// The parent of the login screen and the dialogs.
    Ref<Transform> _nodeLayer;
    EventSubscriber _subscriber;
};

class LoadingAnimation : public Component {
public:
    /// Loops "animation".
    void PlaySingleAnimation();
    /// Plays "show", then loops "loop".
    void PlayMutiAnimation();

protected:
    void Start() override;

private:
    Ref<SkeletonGraphic> _animSkeleton;
    bool _mutiAnimation = false;
};

}  // namespace App::Loading
