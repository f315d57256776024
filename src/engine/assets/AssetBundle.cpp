// Bundle files, the list of open bundles, and the making of assets.
#include "engine/assets/AssetBundle.h"

#include "base/Crypto.h"
#include "base/Files.h"
#include "engine/assets/AssetKind.h"
#include "engine/assets/ContentNames.h"
#include "engine/assets/ContentReader.h"
#include "engine/host/Application.h"
#include "engine/host/Log.h"
#include "engine/scene/World.h"

namespace Engine {

namespace {

/// A file is this mark, the checksum of the rest as 8 hexadecimal digits, and a stored tree.
constexpr std::string_view FileMark = "BNPK1";
// Must match the width that Checksum writes, or LoadFromMemory would cut the header in the wrong
// place.
constexpr std::size_t ChecksumLength = 8;

// The open bundles stand newest first, the order in which Require searches them.
struct Library {
    List<Ref<AssetBundle>> Open;
    AssetBundle::Opener Opener;
};

Library& TheLibrary() {
    // Made on first use and never deleted, so it can be reached during static setup and until the
    // process ends.
    static auto& library = *new Library;
    return library;
}

// A reset drops the handles and the opener without calling Unload on the bundles.
const bool joined = World::AddStep(FramePhase::Reset, [] { TheLibrary() = {}; });

std::string Checksum(std::string_view bytes) {
    return ToText(Crypto::Crc32(bytes), "X8");
}

std::string PackagedPath(const std::string& name) {
    const std::string file = name + std::string(BundleSuffix);
    return Path::Combine(Application::PackagedDataPath(),
                         IsBuiltInBundle(name) ? file : Path::Combine(BundleFolder, file));
}

}  // namespace

// Only sorts the files by folded name; nothing is parsed until LoadEntry needs it. A file of no
// known kind makes the whole bundle fail.
AssetBundle::AssetBundle(std::string name, DataNode files) : _name(std::move(name)) {
    for (DataNode& file : files.Items) {
        const AssetKind* kind = AssetKind::OfFile(file.Key);
        if (!kind) throw FormatError("'" + file.Key + "' is of no known kind");
        const std::string assetName = kind->AssetName(file.Key);
        _entries.GetOrAdd(FoldCase(assetName)).Add({assetName, file.Key, kind, std::move(file.Text)});
    }
}

std::string AssetBundle::Pack(const std::string& name, const DataNode& files) {
    DataNode whole;
    whole.Set("name", DataNode::Scalar(name, whole));
    whole.Set("files", files);
    const std::string body = whole.Serialize();
    // The checksum covers the body alone, neither the mark nor itself; LoadFromMemory takes the
    // parts apart in this order.
    return std::string(FileMark) + Checksum(body) + body;
}

Ref<AssetBundle> AssetBundle::LoadFromFile(const std::string& path) {
    const std::optional<std::string> bytes = Files::TryRead(path);
    if (bytes) return LoadFromMemory(*bytes, path);
    Log::Error(path + ": the bundle cannot be read");
    return nullptr;
}

Ref<AssetBundle> AssetBundle::LoadFromMemory(std::string_view bytes, const std::string& origin) {
    try {
        const std::size_t headerLength = FileMark.size() + ChecksumLength;
        // The length has to be tested before the `substr` below, which throws when its start lies
        // past the end.
        if (!bytes.starts_with(FileMark) || bytes.size() < headerLength) throw FormatError("this is no bundle");
        const std::string_view body = bytes.substr(headerLength);
        // Checked before parsing, so that damaged bytes are reported as such and not as some odd
        // syntax error.
        if (bytes.substr(FileMark.size(), ChecksumLength) != Checksum(body)) throw FormatError("the bundle is damaged");
        DataNode whole = DataNode::Deserialize(body);
        DataNode files = whole.Take("files");
        auto bundle = New<AssetBundle>(whole.At("name").Text, std::move(files));
        bundle->Open();
        return bundle;
    } catch (const Error& error) {
        Log::Error(origin + ": " + error.what());
        return nullptr;
    }
}

void AssetBundle::Open() {
    // At the front, so that the search in Require meets the latest bundle of a name first.
    TheLibrary().Open.Insert(0, this);
}

Ref<AssetBundle> AssetBundle::Require(const std::string& name, const std::string& user) {
    Library& library = TheLibrary();
    Ref<AssetBundle> bundle;
    // The opener is not asked for built-in bundles, nor when a bundle refers to itself.
    if (library.Opener && name != user && !IsBuiltInBundle(name)) bundle = library.Opener(name, user);
    if (!bundle) bundle = library.Open.Find([&](const Ref<AssetBundle>& open) { return open->_name == name; });
    // A name that is no safe relative path can still match an open bundle, but is never made into
    // a file path.
    if (bundle || !Path::IsSafeRelative(name)) return bundle;
    const std::string path = PackagedPath(name);
    // A missing file gives an empty handle without the error that LoadFromFile would log. A file
    // that does load is opened by it, so later calls find it in the list.
    return Files::Exists(path) ? LoadFromFile(path) : nullptr;
}

List<Ref<AssetBundle>> AssetBundle::AllOpen() {
    return TheLibrary().Open;
}

void AssetBundle::SetOpener(Opener opener) {
    TheLibrary().Opener = std::move(opener);
}

List<std::string> AssetBundle::AssetNames() const {
    List<std::string> names;
    // Files that share a name, ignoring case, are listed once, in the spelling of the first.
    for (const auto& [key, entries] : _entries) names.Add(entries.First().AssetName);
    return names;
}

// Looks only at the list of files: nothing gets loaded, and a closed bundle still answers.
bool AssetBundle::Contains(std::string_view assetName, std::string_view ending) const {
    const List<Entry>* entries = _entries.Find(FoldCase(assetName));
    return entries &&
           entries->Any([&](const Entry& entry) { return ending.empty() || entry.Kind->Ending() == ending; });
}

Ref<Object> AssetBundle::LoadAsset(std::string_view assetName, const AssetQuery& query) {
    List<Entry>* entries = _entries.Find(FoldCase(assetName));
    if (!entries || !_isOpen) return nullptr;
    for (Entry& entry : *entries) {
        // Files of the same name are loaded in turn until one has a match, so one of another class
        // may be loaded on the way. A failed load gives null, which no query matches.
        const List<Ref<Object>> matches = query.Select(LoadEntry(entry));
        if (!matches.IsEmpty()) return matches.First();
    }
    return nullptr;
}

List<Ref<Object>> AssetBundle::LoadAssetWithSubAssets(std::string_view assetName, const AssetQuery& query) {
    List<Ref<Object>> assets;
    if (List<Entry>* entries = _entries.Find(FoldCase(assetName)); entries && _isOpen) {
        for (Entry& entry : *entries) assets.AddRange(query.Select(LoadEntry(entry)));
    }
    return assets;
}

List<Ref<Object>> AssetBundle::LoadAllAssets(const AssetQuery& query) {
    List<Ref<Object>> assets;
    for (const std::string& name : _entries.Keys()) assets.AddRange(LoadAssetWithSubAssets(name, query));
    return assets;
}

Ref<Object> AssetBundle::LoadEntry(Entry& entry) {
    // A failed file is not tried again. While A loads and asks for B, which asks for A, the second
    // request for A ends here with what `publish` stored, or with null if nothing was published
    // yet. An unloaded asset tests false, so it is made anew.
    if (entry.Loaded || entry.IsLoading || entry.HasFailed) return entry.Loaded ? entry.Loaded : nullptr;
    DataNode data;
    // Set before any parsing, so that an error can name the bundle and file.
    data.SetPlace(Path::Combine(_name, entry.FileName), 1);
    entry.IsLoading = true;
    entry.HasFailed = !ContentReader::Attempt(data, [&] {
        const bool isYaml = entry.Kind->IsYaml();
        if (isYaml) data = DataNode::Deserialize(entry.Bytes);
        ContentReader reader(_name);
        // A named string lets the choice below yield a reference; with a temporary there, the
        // file's bytes would be copied.
        const std::string noBytes;
        const auto publish = [&entry](const Ref<Object>& unfinished) { entry.Loaded = unfinished; };
        entry.Loaded =
            entry.Kind->Load({entry.AssetName, _name, isYaml ? noBytes : entry.Bytes, data, reader, publish});
        if (const Ref<Asset> asset = As<Asset>(entry.Loaded)) {
            // The name comes first because OnLoaded may use it. A template is no Asset and skips
            // both.
            asset->SetName(entry.AssetName);
            asset->OnLoaded();
        }
    });
    entry.IsLoading = false;
    // Drops the half-made object that `publish` may have left behind.
    if (entry.HasFailed) entry.Loaded = nullptr;
    return entry.Loaded;
}

void AssetBundle::Unload(bool unloadLoadedObjects) {
    // The list of open bundles may hold the last handle to this one, and the loops below still use
    // its entries.
    const Ref<AssetBundle> keep(this);
    // Closed before anything is destroyed, so that LoadAsset gives nothing from here on.
    _isOpen = false;
    TheLibrary().Open.Remove(keep);
    for (auto& [key, entries] : _entries) {
        for (Entry& entry : entries) {
            const Ref<Object> loaded = std::exchange(entry.Loaded, nullptr);
            // Without `unloadLoadedObjects` the bundle only lets go; objects that others hold live
            // on.
            if (!loaded || !unloadLoadedObjects) continue;
            DestroyImmediate(As<SceneObject>(loaded));
            if (const Ref<Asset> asset = As<Asset>(loaded)) {
                // The parts go first, while the whole can still list them.
                for (const Ref<Asset>& part : asset->SubAssets()) part->Unload();
                asset->Unload();
            }
        }
    }
}

void AssetBundle::ForgetUnusedAssets() {
    for (auto& [key, entries] : _entries) {
        for (Entry& entry : entries) {
            // A part can be in use while nothing holds its whole, and a template is held by the world.
            if (!Is<Asset>(entry.Loaded) || !As<Asset>(entry.Loaded)->SubAssets().IsEmpty()) continue;
            const Weak<Object> survivor = entry.Loaded;
            entry.Loaded = nullptr;
            // If the bundle held the last handle, the object is gone and Lock gives an empty one,
            // so LoadEntry makes it again on demand. Otherwise the same object goes back into the
            // entry.
            entry.Loaded = survivor.Lock();
        }
    }
}

}  // namespace Engine
