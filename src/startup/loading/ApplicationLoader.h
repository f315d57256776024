// The steps that bring the game from its first frame to the login.
#pragma once

#include "startup/loading/LoadingManager.h"

namespace App::Loading {

class ApplicationLoader {
public:
    using Watch = Ref<LoadStepWatch>;

    /// The stored address of the game server, as the storage host last gave it.
    static constexpr const char* ServerRootKey = "server_root";

    /// `callback` runs when the last step has ended, whatever failed on the way.
    static void StartLoading(Action<> callback);
    static List<Routine> GetLoaders(const Watch& watch);
    /// What runs again when the player's labels have changed.
    static List<Routine> GetReloads(const Watch& watch);

    /// Does its work once in a process.
    static Routine InitSDKs(Watch watch);
    static Routine FetchServerAddress(Watch watch);
    static Routine LoadPreloadAssetBundles(Watch watch);
    static Routine InitDataCenter(Watch watch);
    static Routine InitUserLabel();
    static Routine LoadConfig(Watch watch);
    static Routine InitManagers(Watch watch);
    static Routine InitLuaEnv(Watch watch);
    static Routine LoadServerData(Watch watch);
    static Routine PostProcessData(Watch watch);
    // In no sequence: places where a script patch can put the testers' screens.
    static Routine SelectServer();
    static Routine SetLabel();

    static void InitLayers();
    static List<std::string> GetPreloadBundles();
    static void UpdateUserSetLabelInfo();

    /// Makes the player's account known to the attribution service.
    static void ReportAccountToAttribution();

private:
    static inline Oxbow::Static<bool> _sdkInitialized;
};

}  // namespace App::Loading
