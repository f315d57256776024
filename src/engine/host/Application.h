// The running program and the device under it.
#pragma once

#include <string>

#include "base/Callback.h"

namespace Engine {

using namespace Base;

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

class Application {
public:
    /// Chooses the folders, then opens the log file and the preferences. With a `dataFolder` everything is kept
    /// below it; without, in the user's XDG folders. Throws when another running game uses the same folder.
    static void Start(const std::string& dataFolder = "");
    /// Sends the quit notice, resets the world, saves and closes the preferences, and clears a request to quit.
    static void Stop();

    static std::string Version();
    /// The package identifier.
    static std::string Identifier();
    static std::string ProductName() { return "Brannock"; }

    /// None ends in "/". Before `Start` they lie in a temporary folder that is removed at exit.
    static std::string PersistentDataPath();
    static std::string TemporaryCachePath();
    static std::string LogPath();
    /// The packed content that came with the program: "content" beside the program's folder, unless set.
    static std::string PackagedDataPath();
    static void SetPackagedDataPath(std::string path);
    /// The settings file that is read when none is named.
    static std::string DefaultSettingsPath();

    /// Asks the frame loop to end after this frame.
    static void Quit(int exitCode = 0);
    static bool IsQuitRequested();
    static int ExitCode();
    /// Makes SIGTERM, SIGINT and SIGHUP ask to quit.
    static void QuitOnSignals();

    /// The window reports these; the components hear of each change. Pausing also saves the preferences.
    static void SetPaused(bool paused);
    static void SetFocused(bool focused);
    static bool IsPaused();
    static bool IsFocused();

    /// Wishes of the game that the window follows.
    static inline int TargetFrameRate = 60;
    static inline bool KeepScreenAwake = false;

    /// Hands a web, mail or store address to `UrlOpener`; any other is refused with a warning.
    static void OpenUrl(const std::string& url);
    /// Empty unless the program sets it, so that tests open nothing.
    static inline Action<const std::string&> UrlOpener;
    /// An opener that uses the desktop's browser, without a shell.
    static void OpenInBrowser(const std::string& url);

    /// The desktop's clipboard when there is a window, else one of our own.
    static std::string Clipboard();
    static void SetClipboard(const std::string& text);

    /// Reachable unless set otherwise: the server may be on this machine.
    static NetworkReachability InternetReachability();
    static void SetInternetReachability(NetworkReachability reachability);

    /// An English name such as "English" or "ChineseSimplified"; "English" for a locale that is not known.
    static std::string SystemLanguage();
};

class SystemInfo {
public:
    /// 32 hexadecimal digits, made at random once for each data folder.
    static std::string DeviceUniqueIdentifier();
    static std::string DeviceModel();
    static std::string OperatingSystem();
    /// In megabytes.
    static int SystemMemorySize();
    static int ProcessorCount();
};

}  // namespace Engine
