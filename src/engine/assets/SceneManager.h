// Loading scenes by name.
#pragma once

#include <string>

#include "engine/assets/Asset.h"
#include "engine/assets/AsyncOperation.h"

namespace Engine {

/// A scene is looked for in the open bundles, then among the built-in resources. It is loaded at the end of a frame,
/// after that frame's destructions. A missing one is logged and leaves the present scene as it is.
class SceneManager {
public:
    /// At the end of this frame. Unless `additive`, all objects that are not kept across scenes go first.
    static void LoadScene(const std::string& name, bool additive = false);
    static Ref<AsyncOperation> LoadSceneAsync(const std::string& name, bool additive = false);

    /// The scene that last replaced the others; empty before the first.
    static const std::string& ActiveSceneName();
};

}  // namespace Engine
