// The bones, pictures, skins and animations of a skeleton, as "Name.skeleton.yaml" gives them.
#pragma once

#include "base/Vector.h"
#include "engine/animation/Timeline.h"
#include "engine/assets/Asset.h"

namespace Engine {

class Sprite;

class Animation : public Object {
public:
    const std::string& Name() const { return _timeline.Name; }
    float Duration() const { return _timeline.Duration; }

private:
    friend class AnimationState;
    friend class SkeletonReader;

    Timeline _timeline;
};

class SkeletonData : public Asset {
public:
    /// Empty when there is none of that name.
    Ref<Animation> FindAnimation(const std::string& name) const;
    bool HasSkin(const std::string& name) const;
    /// Tells skeletons apart, and is the same in every run.
    int Id() const { return _id; }

private:
    friend class AnimationState;
    friend class Skeleton;
    friend class SkeletonReader;

    /// A pose is one number for each of these, bone by bone and then slot by slot.
    enum BoneChannel { X, Y, Angle, ScaleX, ScaleY, BoneChannels };
    enum SlotChannel { Red, Green, Blue, Alpha, Frame, SlotChannels };

    struct Placement {
        Vector2 Position;
        float Angle = 0;
        Vector2 Scale{1, 1};
    };
    struct Bone {
        std::string Name;
        int Parent = -1;
        Placement Rest;
    };
    struct Attachment {
        Ref<Sprite> Picture;
        Color Tint = Color::White;
        Placement Place;
    };
    struct Slot {
        std::string Name;
        int BoneIndex = 0;
    };
    /// One attachment for each slot.
    struct Skin {
        std::string Name;
        std::vector<Attachment> Attachments;
    };

    int FirstChannelOfSlot(int slot) const {
        return static_cast<int>(_bones.size()) * BoneChannels + slot * SlotChannels;
    }

    int _id = 0;
    std::vector<Bone> _bones;
    std::vector<Slot> _slots;
    /// The first is the default skin.
    std::vector<Skin> _skins;
    /// The pictures that animations switch to; a frame channel holds an index, or -1 for the skin's own.
    std::vector<Ref<Sprite>> _frames;
    std::vector<float> _setupPose;
    List<Ref<Animation>> _animations;
};

}  // namespace Engine
