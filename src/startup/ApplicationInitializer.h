// The first thing that runs, and the way out of start-up.
#pragma once

#include "base/Marks.h"
#include "engine/host/Settings.h"
#include "foundation/Prelude.h"

namespace App::Loading {

/// Stands in the first scene, which a logout loads again.
class ApplicationInitializer : public Component {
public:
    /// The start button's action: a new player goes into the first chapter, everyone else home.
    void FinishLoading();

    /// Lets the layer manager open contents by their "bundle/asset" path.
    static void AddLayerLoader();

protected:
    void Start() override;

private:
    static bool IsNewPlayer();
    static void StartFirstChapter();

    std::string _jumpSceneName;
    /// The key of enciphered bundles. A secret: the scene leaves it to the settings.
    NO_SCRIPT std::string _assetBundleCode = Engine::Settings::Current().BundleKey;
};

}  // namespace App::Loading
