// Advances the tracks of a skeleton, and poses and draws it.
#include "engine/animation/Skeleton.h"

#include "engine/host/Guard.h"
#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"

namespace Engine {

namespace {

/// A placement in the plane: two axes and an origin.
struct Affine {
    Vector2 X{1, 0}, Y{0, 1}, Origin;

    // Zero degrees takes the exact right-hand axis, which skips the sine and cosine and keeps an
    // unturned placement free of rounding. Each axis carries its own scale, so a negative scale
    // mirrors.
    static Affine Of(Vector2 position, float degrees, Vector2 scale) {
        const float radians = degrees * Math::Deg2Rad;
        const Vector2 axis = degrees == 0 ? Vector2::Right : Vector2(Math::Cos(radians), Math::Sin(radians));
        return {axis * scale.x, Vector2::Perpendicular(axis) * scale.y, position};
    }
    // Leaves the origin out, so it suits directions; the call operator below adds the origin and
    // suits points.
    Vector2 Turn(Vector2 vector) const { return X * vector.x + Y * vector.y; }
    Vector2 operator()(Vector2 point) const { return Origin + Turn(point); }
    // The inner placement applies first. With an outer one of scale 2 at (10, 0) and an inner one
    // at (3, 0), the result stands at 10 + 2 * 3 = (16, 0).
    Affine operator*(const Affine& inner) const { return {Turn(inner.X), Turn(inner.Y), (*this)(inner.Origin)}; }
};

}  // namespace

// Throws before any track is touched, so a wrong name leaves what plays as it was.
Ref<TrackEntry> AnimationState::MakeEntry(int track, const std::string& name, bool loop) const {
    const auto entry = New<TrackEntry>();
    entry->_animation = _data ? _data->FindAnimation(name) : nullptr;
    if (!entry->_animation) {
        throw ArgumentError(Format("the skeleton '{0}' has no animation '{1}'", _data ? _data->Name() : "", name));
    }
    entry->_track = track;
    entry->Loop = loop;
    entry->MixDuration = DefaultMix;
    return entry;
}

void AnimationState::SetCurrent(const Ref<TrackEntry>& entry) {
    // Tracks come into being when first used; those skipped on the way stay empty, and readers
    // check for that.
    if (entry->_track >= _tracks.Count()) _tracks.Resize(entry->_track + 1);
    Ref<TrackEntry> previous = std::exchange(_tracks[entry->_track], entry);
    if (!previous) return;
    // Cuts the replaced entry off from its queue. When `Advance` makes the switch, the new entry
    // was the head of that queue and keeps its own `_next`, so the rest still follows.
    previous->_next = nullptr;
    // An entry that never got to play has nothing to fade from.
    entry->_previous = previous->_elapsed < 0 ? std::exchange(previous->_previous, nullptr) : previous;
    // Limits a fade to three entries: the new one, the one before it and one more. Without the
    // cut, switching faster than `MixDuration` would grow the chain, and `Lay` recurses through
    // all of it.
    if (entry->_previous && entry->_previous->_previous) entry->_previous->_previous->_previous = nullptr;
}

Ref<TrackEntry> AnimationState::SetAnimation(int track, const std::string& name, bool loop) {
    const Ref<TrackEntry> entry = MakeEntry(track, name, loop);
    SetCurrent(entry);
    return entry;
}

Ref<TrackEntry> AnimationState::AddAnimation(int track, const std::string& name, bool loop, float delay) {
    Ref<TrackEntry> last = GetCurrent(track);
    if (!last) return SetAnimation(track, name, loop);
    while (last->_next) last = last->_next;

    const float pass = last->_animation ? last->_animation->Duration() : last->MixDuration;
    // For a loop this is the end of the pass now running: with a pass of 2 seconds and a track
    // time of 5, it is 2 * (2 + 1) = 6. The check for a positive pass avoids dividing by zero.
    const float passEnd = last->Loop && pass > 0 ? pass * (Math::Floor(last->TrackTime() / pass) + 1) : pass;
    last->_next = MakeEntry(track, name, loop);
    // The delay is measured on the last entry's clock, and is never earlier than that clock. A
    // clip of 2 seconds that has held its end until 5 gets 5, so the new entry starts at the next
    // update.
    last->_next->_delay = std::max(delay > 0 ? delay : passEnd, last->TrackTime());
    return last->_next;
}

// The entry has no animation, so `Lay` writes nothing for it and the mix leads to what the lower
// tracks give. It stays current once the fade is over.
Ref<TrackEntry> AnimationState::SetEmptyAnimation(int track, float mixDuration) {
    const auto entry = New<TrackEntry>();
    entry->_track = track;
    entry->MixDuration = mixDuration;
    SetCurrent(entry);
    return entry;
}

void AnimationState::ClearTrack(int track) {
    // The place is emptied, not removed, since the other tracks are known by their index.
    if (_tracks.HasIndex(track)) _tracks[track] = nullptr;
}

Ref<TrackEntry> AnimationState::GetCurrent(int track) const {
    return _tracks.HasIndex(track) ? _tracks[track] : nullptr;
}

void AnimationState::Update(float seconds) {
    // A handler may drop the last outside reference to this state while it is still being updated.
    const Ref<AnimationState> keep(this);
    // Handlers may add or clear tracks, so the count is read anew at each step, and no iterator is
    // held.
    for (int track = 0; track < _tracks.Count(); ++track) {
        if (_tracks[track]) Advance(_tracks[track], static_cast<double>(seconds) * TimeScale);
    }
}

// Takes the entry by value, which keeps it alive if a handler clears its track. Only the current
// entry of a track is advanced, so one that is being faded out stays at the moment it was
// replaced.
void AnimationState::Advance(Ref<TrackEntry> entry, double seconds) {
    const double from = entry->_elapsed;
    // Negative steps count as zero, so time does not run backwards.
    const double reached = std::max(from, 0.0) + std::max(seconds * entry->TimeScale, 0.0);
    const Ref<TrackEntry> next = entry->_next && reached >= entry->_next->_delay ? entry->_next : nullptr;
    // Stops exactly at the handover, so that the entry raises nothing beyond it. From 1.9, a step
    // of 0.2 reaches 2.1; with a delay of 2 the entry stops at 2 and 0.1 is left for the next.
    entry->_elapsed = next ? next->_delay : reached;
    if (entry->_elapsed >= entry->MixDuration) entry->_previous = nullptr;

    const auto isCurrent = [&] { return GetCurrent(entry->_track) == entry; };
    if (entry->_animation && (Complete || Event || entry->Complete)) {
        // A null event stands for the end of a pass. The returned value tells whether the entry
        // still holds its track after the handlers ran.
        entry->_animation->_timeline.ForEachCrossing(from, entry->_elapsed, entry->Loop, [&](const TimedEvent* event) {
            Guard([&] {
                if (event) return Event.InvokeSafe(entry, event->Name);
                entry->Complete.InvokeSafe(entry);
                Complete.InvokeSafe(entry);
            });
            return isCurrent();
        });
    }
    // If a handler replaced or cleared the entry, its choice stands and the queued entry is not
    // started.
    if (!next || !isCurrent()) return;
    SetCurrent(next);
    // The recursion lets one long step pass through several short entries, each raising its own
    // events.
    Advance(next, reached - next->_delay);
}

// On entry `pose` holds what the lower tracks left. The fading entry is laid on a copy of that,
// this one on the original, and the two are mixed. A channel that neither animation keys therefore
// keeps the lower tracks' value.
void AnimationState::Lay(const TrackEntry& entry, std::vector<float>& pose) const {
    std::vector<float> before;
    if (entry._previous && entry.TrackTime() < entry.MixDuration) {
        before = pose;
        Lay(*entry._previous, before);
    }
    if (entry._animation) {
        const Timeline& timeline = entry._animation->_timeline;
        const float time = timeline.TimeAt(entry._elapsed, entry.Loop);
        for (const KeyTrack& track : timeline.Tracks) pose[track.Channel] = track.ValueAt(time);
    }
    const int firstSlot = _data->FirstChannelOfSlot(0);
    // `before` is empty when there is no fade, so the loop does not run and a `MixDuration` of
    // zero never divides.
    for (int i = 0; i < std::ssize(before); ++i) {
        // A frame is an index, and a value between two indices would name some unrelated picture,
        // so pictures switch at once. With two bones the slots start at channel 10, and channel 14
        // is the first slot's frame.
        const bool isFrame = i >= firstSlot && (i - firstSlot) % SkeletonData::SlotChannels == SkeletonData::Frame;
        // Angles wrap round: a plain mix halfway from 350 to 10 degrees would give 180, facing the
        // opposite way.
        const bool isAngle = i < firstSlot && i % SkeletonData::BoneChannels == SkeletonData::Angle;
        const float share = entry.TrackTime() / entry.MixDuration;
        if (!isFrame)
            pose[i] = isAngle ? Math::LerpAngle(before[i], pose[i], share) : Math::Lerp(before[i], pose[i], share);
    }
}

void AnimationState::Pose(std::vector<float>& pose) const {
    // Starting over from the setup pose also sizes the vector, and drops the values of the last
    // skeleton posed in it.
    pose = _data->_setupPose;
    for (const Ref<TrackEntry>& entry : _tracks) {
        if (entry) Lay(*entry, pose);
    }
}

struct Skeleton::Posed {
    std::vector<float> Channels;
    std::vector<Affine> Bones;
};

void Skeleton::Load(Ref<SkeletonData> data, const std::string& skin) {
    // Entries hold animations whose channels fit the old data only, so they must go before the
    // data changes.
    _state->ClearTracks();
    _state->_data = std::move(data);
    _skin = 0;
    if (Data()) SetSkin(skin);
}

void Skeleton::SetSkin(const std::string& name) {
    const auto& skins = Data()->_skins;
    const auto found = name.empty() ? skins.begin() : std::ranges::find(skins, name, &SkeletonData::Skin::Name);
    if (found == skins.end()) throw ArgumentError(Format("the skeleton '{0}' has no skin '{1}'", Data()->Name(), name));
    _skin = static_cast<int>(found - skins.begin());
}

std::string Skeleton::SkinName() const {
    return Data() ? Data()->_skins[_skin].Name : "";
}

// The result lives in one buffer shared by all skeletons. It holds until the next call on any of
// them, so calls must not overlap.
const Skeleton::Posed& Skeleton::Evaluate() const {
    using enum SkeletonData::BoneChannel;
    static Posed posed;
    _state->Pose(posed.Channels);
    posed.Bones.clear();
    for (const SkeletonData::Bone& bone : _state->_data->_bones) {
        // One transform is added per bone, so the count so far is the index of this bone.
        const float* keyed = &posed.Channels[posed.Bones.size() * BoneChannels];
        // Keys are relative to the rest placement: position and angle are added, scale is
        // multiplied. Rest angle 30 keyed with 15 gives 45.
        const Affine local =
            Affine::Of(bone.Rest.Position + Vector2(keyed[X], keyed[Y]), bone.Rest.Angle + keyed[Angle],
                       bone.Rest.Scale * Vector2(keyed[ScaleX], keyed[ScaleY]));
        // The parent's transform is already there, because the reader accepts only a bone that was
        // read earlier as a parent.
        posed.Bones.push_back(bone.Parent < 0 ? local : posed.Bones[bone.Parent] * local);
    }
    return posed;
}

Vector2 Skeleton::BonePosition(const std::string& name) const {
    const auto& bones = Data()->_bones;
    const auto found = std::ranges::find(bones, name, &SkeletonData::Bone::Name);
    if (found == bones.end()) throw ArgumentError(Format("the skeleton '{0}' has no bone '{1}'", Data()->Name(), name));
    return Evaluate().Bones[found - bones.begin()].Origin;
}

void Skeleton::Draw(DrawList& list, const Matrix4& localToWorld, Color tint, const Material* material) const {
    using enum SkeletonData::SlotChannel;
    if (!_state->_data) return;
    const SkeletonData& data = *_state->_data;
    const Posed& posed = Evaluate();
    static MeshData quad;
    for (int slot = 0; slot < std::ssize(data._slots); ++slot) {
        const SkeletonData::Attachment& attachment = data._skins[_skin].Attachments[slot];
        const float* keyed = &posed.Channels[data.FirstChannelOfSlot(slot)];
        // A negative frame means the skin's own picture. Either source may be empty, which hides
        // the slot.
        const Ref<Sprite>& picture =
            keyed[Frame] < 0 ? attachment.Picture : data._frames[static_cast<int>(keyed[Frame])];
        const Color color = Color(keyed[Red], keyed[Green], keyed[Blue], keyed[Alpha]) * attachment.Tint * Tint * tint;
        if (!picture || color.a <= 0) continue;

        const auto& [position, angle, scale] = attachment.Place;
        // Goes from the picture's space through the attachment to the bone, and so into the
        // skeleton's space; `localToWorld` does the rest.
        const Affine place = posed.Bones[data._slots[slot].BoneIndex] * Affine::Of(position, angle, scale);
        quad.Clear();
        quad.AddRect(picture->Bounds(), color, picture->OuterUv());
        for (Vertex& vertex : quad.Vertices) vertex.Position = place(vertex.Position);
        list.Draw(quad, localToWorld, picture->GetTexture().Get(), material);
    }
}

}  // namespace Engine
