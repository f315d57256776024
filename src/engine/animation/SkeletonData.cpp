// Reads "Name.skeleton.yaml".
#include "engine/animation/SkeletonData.h"

#include "engine/assets/AssetKind.h"
#include "engine/assets/ContentReader.h"
#include "engine/reflect/TypeOf.h"
#include "engine/render/Sprite.h"

namespace Engine {

namespace {

// Gives -1 when nothing matches, and the first match when names repeat.
template <class Named>
int IndexByName(const std::vector<Named>& items, const std::string& name) {
    const auto found = std::ranges::find(items, name, &Named::Name);
    return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

// A missing key and one with nothing after it both count as an empty map; other kinds of value
// fail. The span points into the node, which must outlive it.
std::span<const DataNode> EntriesOf(const DataNode* map) {
    if (!map) return {};
    if (!map->IsMap() && !map->IsNull()) map->Fail("a map is needed here");
    return map->Items;
}

}  // namespace

// Reads one file into one `SkeletonData`. Names are turned into indices on the way, so nothing has
// to be looked up by bone or slot name while a pose is worked out.
class SkeletonReader {
public:
    explicit SkeletonReader(const AssetSource& source) : _source(source), _reader(source.Reader) {}

    Ref<SkeletonData> Read() {
        const DataNode& file = _source.Data;
        // Checked before anything is read, so a misspelt section fails instead of being left out
        // silently.
        for (const DataNode& entry : EntriesOf(&file)) {
            if (!List<std::string>{"bones", "slots", "skins", "animations"}.Contains(entry.Key)) FailUnknown(entry);
        }
        // Built from the bundle and the name alone: editing the file keeps the id, renaming or
        // moving it changes the id.
        for (const char letter : _source.Bundle + "/" + _source.Name) _data->_id = _data->_id * 31 + letter;
        // Root and the default skin must be at index 0 before the file is read, since bones
        // without a parent, slots without a bone and `SetSkin` with an empty name fall back on
        // index 0.
        _data->_bones.push_back({"root"});
        _data->_skins.push_back({"default"});
        // The order matters. Slots look up bones, skins look up slots, and animations need the
        // final number of bones, because the slots' channels begin after those of the last bone.
        for (const DataNode& bone : EntriesOf(file.Find("bones"))) ReadBone(bone);
        for (const DataNode& slot : EntriesOf(file.Find("slots"))) ReadSlot(slot);
        ReadSkins(file.Find("skins"));
        for (const DataNode& animation : EntriesOf(file.Find("animations"))) ReadAnimation(animation);

        // The numbers follow the order of `BoneChannel` and `SlotChannel`, and must change along
        // with them. Bones get no offset, no turn and a scale of 1; slots get opaque white and -1,
        // the skin's own picture. Two bones and one slot make 15 numbers.
        std::vector<float>& pose = _data->_setupPose;
        for (std::size_t i = 0; i < _data->_bones.size(); ++i) pose.insert(pose.end(), {0, 0, 0, 1, 1});
        for (std::size_t i = 0; i < _data->_slots.size(); ++i) pose.insert(pose.end(), {1, 1, 1, 1, -1});
        return _data;
    }

private:
    using Data = SkeletonData;

    [[noreturn]] static void FailUnknown(const DataNode& entry) { entry.Fail("unknown key '" + entry.Key + "'"); }

    // Sees only the bones read so far. For a parent this ensures that it stands before its
    // children, which `Skeleton::Evaluate` needs; it also rules out cycles.
    int BoneIndex(const std::string& name, const DataNode& place) const {
        const int index = IndexByName(_data->_bones, name);
        if (index < 0) place.Fail("there is no bone '" + name + "' before this line");
        return index;
    }

    int SlotIndex(const DataNode& entry) const {
        const int index = IndexByName(_data->_slots, entry.Key);
        if (index < 0) entry.Fail("there is no slot '" + entry.Key + "'");
        return index;
    }

    // An empty result is a valid choice, not an error: it leaves the slot without a picture.
    Ref<Sprite> ReadPicture(const DataNode& path) {
        return path.IsNull() || path.AsText() == "none" ? nullptr : _reader.LoadAsset<Sprite>(path);
    }

    // Callers handle their own keys first and pass the rest here, so this is where an unknown key
    // of a bone or an attachment fails.
    void ReadPlacement(Data::Placement& place, const DataNode& entry) {
        if (entry.Key == "pos") {
            place.Position = _reader.ReadAs<Vector2>(entry);
        } else if (entry.Key == "angle") {
            place.Angle = entry.AsFloat();
        } else if (entry.Key == "scale") {
            // A single number scales both axes alike.
            place.Scale = entry.IsScalar() ? Vector2::One * entry.AsFloat() : _reader.ReadAs<Vector2>(entry);
        } else {
            FailUnknown(entry);
        }
    }

    void ReadBone(const DataNode& data) {
        const bool isRoot = data.Key == _data->_bones[0].Name;
        // An entry called "root" sets up the bone that is already there; other bones hang from it
        // until "parent" says otherwise.
        Data::Bone bone{data.Key, isRoot ? -1 : 0};
        for (const DataNode& entry : EntriesOf(&data)) {
            // For the root, "parent" falls through to `ReadPlacement` and fails there as an
            // unknown key.
            if (entry.Key == "parent" && !isRoot) {
                bone.Parent = BoneIndex(entry.AsText(), entry);
            } else {
                ReadPlacement(bone.Rest, entry);
            }
        }
        (isRoot ? _data->_bones[0] : _data->_bones.emplace_back()) = std::move(bone);
    }

    // Changes only what the node gives, so an attachment copied from the default skin keeps its
    // other settings. Without a map, the value is the picture itself, and an empty value takes the
    // picture away while tint and placement stay.
    void ReadAttachment(Data::Attachment& attachment, const DataNode& data) {
        if (!data.IsMap()) attachment.Picture = ReadPicture(data);
        for (const DataNode& entry : data.Items) {
            if (entry.Key == "sprite") {
                attachment.Picture = ReadPicture(entry);
            } else if (entry.Key == "color") {
                attachment.Tint = _reader.ReadAs<Color>(entry);
            } else {
                ReadPlacement(attachment.Place, entry);
            }
        }
    }

    // Takes a copy because "bone" is removed from it: `ReadAttachment` would reject that key.
    void ReadSlot(DataNode data) {
        const DataNode bone = data.IsMap() ? data.Take("bone") : DataNode();
        // Without "bone", the slot goes to the bone of its own name. If there is none, the -1
        // becomes 0, the root.
        const int index =
            bone.IsNull() ? std::max(IndexByName(_data->_bones, data.Key), 0) : BoneIndex(bone.AsText(), bone);
        _data->_slots.push_back({data.Key, index});
        // The default skin grows by one attachment per slot, which keeps both lists in step;
        // drawing uses the same index for both.
        ReadAttachment(_data->_skins[0].Attachments.emplace_back(), data);
    }

    void ReadSkins(const DataNode* skins) {
        const auto dress = [this](Data::Skin& skin, const DataNode* data) {
            for (const DataNode& entry : EntriesOf(data)) ReadAttachment(skin.Attachments[SlotIndex(entry)], entry);
        };
        const std::string defaultName = _data->_skins[0].Name;
        // The default skin is completed first, wherever it stands in the file, because the others
        // start as copies of it.
        if (skins) dress(_data->_skins[0], skins->Find(defaultName));
        for (const DataNode& data : EntriesOf(skins)) {
            if (data.Key == defaultName) continue;
            // The copy gives the skin an attachment for every slot, so it need list only those
            // that differ.
            Data::Skin skin{data.Key, _data->_skins[0].Attachments};
            dress(skin, &data);
            _data->_skins.push_back(std::move(skin));
        }
    }

    void ReadAnimation(const DataNode& data) {
        const auto animation = New<Animation>();
        TimelineReader timeline(animation->_timeline, data, _reader);
        for (const DataNode& target : data.Items) {
            // Entries that do not name a target are not tracks, and reading them as such would
            // fail.
            if (!TimelineReader::NamesTarget(target)) continue;
            for (const DataNode& track : EntriesOf(&target)) ReadTrack(timeline, target, track);
        }
        _data->_animations.Add(animation);
    }

    // The track's key decides whether the target is a bone or a slot. One target "head" may thus
    // hold "angle" for the bone and "alpha" for the slot of that name.
    void ReadTrack(TimelineReader& timeline, const DataNode& target, const DataNode& track) {
        static const Map<std::string, List<int>> boneChannels{
            {"x", {Data::X}},           {"y", {Data::Y}},           {"angle", {Data::Angle}},
            {"scaleX", {Data::ScaleX}}, {"scaleY", {Data::ScaleY}}, {"scale", {Data::ScaleX, Data::ScaleY}},
        };
        // Worked out only when a slot's track calls for it, since `SlotIndex` fails for a bone
        // that has no slot of its name.
        const auto ofSlot = [&](int channel) { return _data->FirstChannelOfSlot(SlotIndex(target)) + channel; };
        if (const List<int>* channels = boneChannels.Find(track.Key)) {
            // Bone 2 starts at channel 2 * 5 = 10, so its "scaleY" goes to 14, and "scale" fills
            // both 13 and 14 from the same keys.
            const int first = BoneIndex(target.Key, target) * Data::BoneChannels;
            for (const int channel : *channels) timeline.AddNumber(first + channel, track);
        } else if (track.Key == "alpha") {
            timeline.AddNumber(ofSlot(Data::Alpha), track);
        } else if (track.Key == "color") {
            timeline.AddColor(ofSlot(Data::Red), track);
        } else if (track.Key == "sprite") {
            timeline.AddSteps(ofSlot(Data::Frame), track, [this](const DataNode& path) {
                // The same -1 as in the setup pose, which `Skeleton::Draw` takes as the skin's own
                // picture.
                if (path.IsScalar() && path.Text == "skin") return -1.0f;
                // Each key adds an entry, even for a picture used before. "none" adds an empty
                // one, so it hides the slot where "skin" would show it.
                _data->_frames.push_back(ReadPicture(path));
                return static_cast<float>(_data->_frames.size() - 1);
            });
        } else {
            FailUnknown(track);
        }
    }

    // Only references are kept, so the source must outlive the reader.
    const AssetSource& _source;
    ContentReader& _reader;
    Ref<SkeletonData> _data = New<SkeletonData>();
};

namespace {

// Each file gets a reader of its own, as the data that a reader fills is handed out by `Read`.
const AssetKind skeletonFiles(".skeleton.yaml",
                              [](const AssetSource& source) -> Ref<Object> { return SkeletonReader(source).Read(); });

}  // namespace

Ref<Animation> SkeletonData::FindAnimation(const std::string& name) const {
    return _animations.Find([&](const Ref<Animation>& animation) { return animation->Name() == name; });
}

bool SkeletonData::HasSkin(const std::string& name) const {
    // An empty name is looked up like any other here, whereas `Skeleton::SetSkin` takes it as the
    // default skin.
    return IndexByName(_skins, name) >= 0;
}

}  // namespace Engine
