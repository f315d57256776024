// The running program and the device under it.
#include "engine/host/Application.h"

#include <SDL.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "Version.h"
#include "base/Crypto.h"
#include "base/Files.h"
#include "base/Text.h"
#include "engine/audio/Mixer.h"
#include "engine/host/Log.h"
#include "engine/host/Preferences.h"
#include "engine/host/Settings.h"
#include "engine/scene/World.h"

namespace Engine {

namespace {

// Keeps the process-wide state of the program: its folders, quit request, pause, focus and
// clipboard. `Start` settles the folders and locks the data folder before it opens the log and the
// preferences there, and `Stop` undoes this in reverse after the world is gone. In between, the
// frame loop polls the quit request, while the window's reports are passed on to the world when
// they change something. Path queries also work outside that span, on a temporary folder.
constexpr const char* FolderName = "brannock";
constexpr int DeviceIdBytes = 16;
constexpr std::string_view OpenableSchemes[] = {"http://", "https://", "mailto:", "market://"};

/// The first beginning that fits the locale's name counts.
constexpr std::pair<std::string_view, const char*> Languages[] = {
    {"zh_TW", "ChineseTraditional"},
    {"zh_HK", "ChineseTraditional"},
    {"zh_MO", "ChineseTraditional"},
    {"zh", "ChineseSimplified"},
    {"ar", "Arabic"},
    {"de", "German"},
    {"es", "Spanish"},
    {"fr", "French"},
    {"id", "Indonesian"},
    {"it", "Italian"},
    {"ja", "Japanese"},
    {"ko", "Korean"},
    {"pt", "Portuguese"},
    {"ru", "Russian"},
    {"th", "Thai"},
    {"tr", "Turkish"},
    {"vi", "Vietnamese"},
};

// `Data` is the root itself, so with the root "/tmp/game" the cache is "/tmp/game/cache" and the
// logs are in "/tmp/game/logs".
struct Folders {
    std::string Data, Cache, Log;

    static Folders Below(const std::string& root) {
        return {root, Path::Combine(root, "cache"), Path::Combine(root, "logs")};
    }
};

// Owns the folder on disk: the destructor deletes it with all its content. It uses the overload
// with an error code, because an exception that leaves a destructor ends the program.
struct TemporaryFolder {
    std::string Path = Files::CreateTemporaryFolder();

    ~TemporaryFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(Path, ignored);
    }
};

// Empty outside `Start` and `Stop`, which makes `CurrentFolders` use the temporary folder.
std::optional<Folders> chosenFolders;
std::string packagedDataPath;
std::string ownClipboard;
// The descriptor that carries the lock, or -1 for none. The lock lasts as long as it stays open.
int folderLock = -1;
int exitCode = 0;
// The signal handler writes this, so it has the type that the language allows a handler to set.
volatile std::sig_atomic_t quitRequested = 0;
bool isPaused = false;
bool isFocused = true;
NetworkReachability currentReachability = NetworkReachability::ReachableViaLocalAreaNetwork;

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string UserFolder(const char* variable, const char* belowHome) {
    const std::string set = Environment(variable);
    // The variable counts only when it holds an absolute path. With `XDG_DATA_HOME` unset and
    // `HOME` as "/home/me", the data folder is "/home/me/.local/share/brannock".
    return Path::Combine(set.starts_with('/') ? set : Path::Combine(Environment("HOME"), belowHome), FolderName);
}

Folders CurrentFolders() {
    if (chosenFolders) return *chosenFolders;
    // Made by the first call that needs it and then shared by all later ones, so the paths stay
    // the same until exit. A run that calls `Start` first does not create it.
    static const TemporaryFolder temporary;
    return Folders::Below(temporary.Path);
}

void Unlock() {
    // The descriptor is set to -1 as it is closed, so a second call cannot close a number that has
    // since been given to another file.
    if (folderLock >= 0) close(std::exchange(folderLock, -1));
}

/// Two games on one folder would overwrite each other's saves.
void Lock(const std::string& folder) {
    Unlock();
    // A directory can be opened for reading and locked itself, so no lock file is left behind.
    // `O_CLOEXEC` keeps the descriptor out of programs started from here, which would otherwise
    // hold the lock after the game has ended.
    folderLock = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // `LOCK_NB` makes a taken lock fail at once with `EWOULDBLOCK` instead of waiting for the
    // other game to end.
    if (flock(folderLock, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        Unlock();
        throw FileError(folder + ": another running game uses this folder");
    }
}

}  // namespace

void Application::Start(const std::string& dataFolder) {
    const Folders folders =
        dataFolder.empty()
            ? Folders{UserFolder("XDG_DATA_HOME", ".local/share"), UserFolder("XDG_CACHE_HOME", ".cache"),
                      UserFolder("XDG_STATE_HOME", ".local/state")}
            : Folders::Below(Strings::TrimEnd(std::filesystem::absolute(dataFolder).string(), "/"));
    // The folders must exist before `Lock`, which opens the data folder.
    for (const std::string& folder : {folders.Data, folders.Cache, folders.Log}) Files::CreateFolder(folder);
    // Comes before the log is opened: `OpenFile` renames the present log, and that may belong to
    // the game that holds the lock. A throw here also leaves `chosenFolders` as it was.
    Lock(folders.Data);
    chosenFolders = folders;
    Log::OpenFile(Path::Combine(folders.Log, "brannock.log"));
    Preferences::Open(Path::Combine(folders.Data, "preferences"));
}

void Application::Stop() {
    // Goes out while the world, the preferences and the log still work, so that components can
    // store and log their last things.
    World::NotifyQuit();
    // Once before the teardown, in case that never ends, and once for what it stores.
    Preferences::Save();
    World::Reset();
    Preferences::Save();
    Preferences::Close();
    Log::CloseFile();
    // Only after the preferences and the log are closed may another game take the folder.
    Unlock();
    chosenFolders.reset();
    // `exitCode` is not reset here, so `ExitCode` still answers after `Stop`.
    quitRequested = 0;
    isPaused = false;
    isFocused = true;
}

std::string Application::Version() {
    return ProjectVersion;
}

std::string Application::Identifier() {
    return Settings::Current().PackageId;
}

std::string Application::PersistentDataPath() {
    return CurrentFolders().Data;
}

std::string Application::TemporaryCachePath() {
    return CurrentFolders().Cache;
}

std::string Application::LogPath() {
    return CurrentFolders().Log;
}

std::string Application::PackagedDataPath() {
    if (!packagedDataPath.empty()) return packagedDataPath;
    // Two steps up from the executable: "/opt/game/bin/game" gives "/opt/game/content". The link
    // in "/proc" makes this independent of the working directory.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "content";
}

void Application::SetPackagedDataPath(std::string path) {
    packagedDataPath = std::move(path);
}

std::string Application::DefaultSettingsPath() {
    return Path::Combine(UserFolder("XDG_CONFIG_HOME", ".config"), "settings.conf");
}

void Application::Quit(int code) {
    exitCode = code;
    quitRequested = 1;
}

bool Application::IsQuitRequested() {
    return quitRequested != 0;
}

int Application::ExitCode() {
    return exitCode;
}

void Application::QuitOnSignals() {
    // The handler does nothing but set the flag, as little else is allowed in one. The exit code
    // stays as it was, 0 unless `Quit` has set another.
    for (const int number : {SIGTERM, SIGINT, SIGHUP}) std::signal(number, [](int) { quitRequested = 1; });
}

void Application::SetPaused(bool paused) {
    // `exchange` gives the old state, so a repeated report is dropped and components hear of real
    // changes only.
    if (std::exchange(isPaused, paused) == paused) return;
    Mixer::SetPaused(paused);
    World::NotifyPause(paused);
    // Saved after the notice, so that what components store on a pause is included.
    if (paused) Preferences::Save();
}

void Application::SetFocused(bool focused) {
    if (std::exchange(isFocused, focused) != focused) World::NotifyFocus(focused);
}

bool Application::IsPaused() {
    return isPaused;
}

bool Application::IsFocused() {
    return isFocused;
}

void Application::OpenUrl(const std::string& url) {
    const auto begins = [&](std::string_view scheme) { return Strings::StartsWithIgnoreCase(url, scheme); };
    if (std::ranges::any_of(OpenableSchemes, begins)) {
        UrlOpener.Invoke(url);
    } else {
        Log::Warning("\"{0}\" is no address that the game opens", url);
    }
}

void Application::OpenInBrowser(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) Log::Warning("{0} could not be opened: {1}", url, SDL_GetError());
}

std::string Application::Clipboard() {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return ownClipboard;
    // SDL allocates the text and expects it back through `SDL_free`, which the pointer calls on
    // every way out.
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void Application::SetClipboard(const std::string& text) {
    // Our own copy is kept even with a window, so `Clipboard` can still give the text once SDL's
    // video part is shut down.
    ownClipboard = text;
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_SetClipboardText(text.c_str());
}

NetworkReachability Application::InternetReachability() {
    return currentReachability;
}

void Application::SetInternetReachability(NetworkReachability reachability) {
    currentReachability = reachability;
}

std::string Application::SystemLanguage() {
    // A language in the settings wins over the locale and is returned as written, without a look
    // at the table.
    if (!Settings::Current().Language.empty()) return Settings::Current().Language;
    std::string locale;
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        // The first variable that is not empty decides, in the order in which POSIX ranks them.
        if (locale.empty()) locale = Environment(variable);
    }
    // Order matters: "zh_HK.UTF-8" must meet its own row before the plain "zh", which takes
    // "zh_CN". "de_AT" gives German, and "C" fits no row.
    for (const auto& [beginning, language] : Languages) {
        if (locale.starts_with(beginning)) return language;
    }
    return "English";
}

std::string SystemInfo::DeviceUniqueIdentifier() {
    const std::string path = Path::Combine(Application::PersistentDataPath(), "device-id");
    std::string id = Files::Exists(path) ? Strings::Trim(Files::Read(path)) : "";
    // A file that is empty or holds only white space counts as missing and is replaced. 16 random
    // bytes give the 32 digits.
    if (id.empty()) {
        id = Crypto::ToHex(Crypto::SecureRandomBytes(DeviceIdBytes));
        Files::WriteAtomic(path, id, Files::Access::OwnerOnly);
    }
    return id;
}

std::string SystemInfo::DeviceModel() {
    utsname system{};
    uname(&system);
    // Gives "PC x86_64" on a 64-bit Intel or AMD machine.
    return Format("PC {0}", system.machine);
}

std::string SystemInfo::OperatingSystem() {
    utsname system{};
    uname(&system);
    return Format("{0} {1}", system.sysname, system.release);
}

int SystemInfo::SystemMemorySize() {
    return SDL_GetSystemRAM();
}

int SystemInfo::ProcessorCount() {
    return SDL_GetCPUCount();
}

}  // namespace Engine
