// Tells a player who returns to the game that its bundles are out of date.
#pragma once

#include "foundation/Prelude.h"

class ResVersionCheckUtil {
public:
    using UpdateAvailableHandler = Action<>;

    static std::string GetUpdateServerRoot();
    /// `onComplete` runs whatever the outcome.
    static Routine CheckResVersion(Action<> onComplete = {});

    /// The storage host has a higher version than the one in force.
    static inline UpdateAvailableHandler OnUpdateAvailable;
};

namespace App::UI {

/// Checks on each return to the foreground, when the constants allow it, and offers to quit so that the update runs.
class ResVersionCheckNode : public Component {
protected:
    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

private:
    void OnUpdateAvailable();

    /// Absent when none runs.
    Ref<RunningRoutine> _check;
};

}  // namespace App::UI
