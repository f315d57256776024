// The player's level and the decorations of the profile.
#pragma once

#include "config/ConfigTable.h"
#include "config/RewardItem.h"

// Declares the rows for player levels, avatars, avatar frames and chat bubbles. The level table
// derives from PostProcessedConfigTable, while the three decoration tables use the plain
// ConfigTable. The decorations share groups of fields for time limits, unlocking and ignoring, but
// have no common base, so a change to such a group has to be repeated in each row type. Every
// column count equals the fields of its row.
class AssetRef;

class UserLevelConfig : public Object {
public:
    int Id = 0;
    int Exp = 0;  ///< Needed for the next level.
    int UnlockIndex = 0;
    // What a player receives on reaching a level is thus found in the row of the level before it.
    List<Ref<RewardItem>> AwardKey;  ///< For leaving this level.
};

class UserLevelConfigTable : public PostProcessedConfigTable<UserLevelConfig> {
public:
    static constexpr int __col_count = 4;
};

class AvatarConfig : public Object {
public:
    int Id = 0;
    std::string Note;
    std::string Name;
    // A plain name, whereas frames and bubbles refer to their picture through an AssetRef.
    std::string Icon;  ///< Name of a sprite in the avatar atlas.
    int Limit = 0;
    std::string LimitStartTime;
    std::string LimitEndTime;
    // Condition, Param and Value sit where the other two decorations have UnlockType, UnlockParam
    // and UnlockValue.
    int Condition = 0;
    int Param = 0;
    int Value = 0;
    int Ignore = 0;
    std::string IgnoreParam;
    int Sort = 0;
    std::string Desc;
    std::string ItemDesc;
};

class AvatarConfigTable : public ConfigTable<AvatarConfig> {
public:
    static constexpr int __col_count = 15;
};

class AvatarFrameConfig : public Object {
public:
    int Id = 0;
    std::string Note;
    std::string Name;
    // Still needed when Anim is set, for places too small for the animation.
    Ref<AssetRef> Icon;
    Ref<AssetRef> Anim;  ///< Shown in place of `Icon` where there is room.
    int Rule = 0;
    int Limit = 0;
    std::string LimitStartTime;
    std::string LimitEndTime;
    int UnlockType = 0;
    int UnlockParam = 0;
    int UnlockValue = 0;
    int Ignore = 0;
    std::string IgnoreParam;
    std::string Desc;
    std::string ItemDesc;
    int Sort = 0;
};

class AvatarFrameConfigTable : public ConfigTable<AvatarFrameConfig> {
public:
    static constexpr int __col_count = 17;
};

class ChatBubbleConfig : public Object {
public:
    int Id = 0;
    std::string Note;
    std::string Name;
    Ref<AssetRef> Icon;
    Ref<AssetRef> Anim;
    std::string FontColor;
    float BgOffsetX = 0;
    float BgOffsetY = 0;
    int Limit = 0;
    std::string LimitStartTime;
    std::string LimitEndTime;
    int UnlockType = 0;
    int UnlockParam = 0;
    int UnlockValue = 0;
    int Ignore = 0;
    std::string IgnoreParam;
    std::string Desc;
    std::string ItemDesc;
    int Sort = 0;
};

class ChatBubbleConfigTable : public ConfigTable<ChatBubbleConfig> {
public:
    // Against the 17 of a frame, a bubble lacks Rule and adds FontColor and two offsets: 17 - 1 +
    // 3 = 19.
    static constexpr int __col_count = 19;
};
