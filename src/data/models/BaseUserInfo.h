// The stored fields of the player's profile.
#pragma once

#include "data/models/ModelPrelude.h"

namespace UserData {

// Setters pass the value to Store under the field's name; the public containers reach the
// protected maps through the constructor's bindings.
class BaseUserInfo : public DataModel {
public:
    BaseUserInfo();

    void InitData() override;

    // A reference to the field, which changes with the next SetName.
    const std::string& Name() const { return name; }
    // Changes the name alone. The caller also updates renameCount and lastRenameTime where the
    // change counts as a rename.
    void SetName(const std::string& value) { Store(name, value, "name"); }
    int Avatar() const { return avatar; }
    void SetAvatar(int value) { Store(avatar, value, "avatar"); }
    int RenameCount() const { return renameCount; }
    void SetRenameCount(int value) { Store(renameCount, value, "renameCount"); }
    int Frame() const { return frame; }
    void SetFrame(int value) { Store(frame, value, "frame"); }
    int Bubble() const { return bubble; }
    void SetBubble(int value) { Store(bubble, value, "bubble"); }
    int64_t LastRenameTime() const { return lastRenameTime; }
    void SetLastRenameTime(int64_t value) { Store(lastRenameTime, value, "lastRenameTime"); }
    bool HomeAvatarRedDot() const { return homeAvatarRedDot; }
    void SetHomeAvatarRedDot(bool value) { Store(homeAvatarRedDot, value, "homeAvatarRedDot"); }
    int State() const { return state; }
    void SetState(int value) { Store(state, value, "state"); }

    // These three maps hold int64_t values and are backed by MapRef fields; the three Unlock maps
    // hold int and are backed by maps held by value.
    DBDictionary<int, int64_t> Avatars;
    DBDictionary<int, int64_t> Frames;
    DBDictionary<int, int64_t> Bubbles;
    DBDictionary<int, int> UnlockAvatars;
    DBDictionary<int, int> UnlockAvatarFrames;
    DBDictionary<int, int> UnlockBubbles;

protected:
    // Called last by InitData. During construction this empty version runs, even for a derived
    // object.
    virtual void InitDataFinish() {}

    DB_VALUE(Save, Remote, Remote) std::string name;
    DB_VALUE(Save, Remote, Remote) int avatar;
    DB_VALUE(Save, Remote, Remote) int renameCount;
    DB_VALUE(Save, Remote, Remote) int frame;
    DB_VALUE(Save, Remote, Remote) int bubble;
    DB_VALUE(Save, Remote, Remote) MapRef<int, int64_t> avatars;
    DB_VALUE(Save, Remote, Remote) MapRef<int, int64_t> frames;
    DB_VALUE(Save, Remote, Remote) MapRef<int, int64_t> bubbles;
    DB_VALUE(Save, Remote, Remote) int64_t lastRenameTime;
    // Marked Local, Local, while avatars, frames and bubbles are Remote, Remote.
    DB_VALUE(Save, Local, Local) Map<int, int> unlockAvatars;
    DB_VALUE(Save, Local, Local) Map<int, int> unlockAvatarFrames;
    DB_VALUE(Save, Local, Local) Map<int, int> unlockBubbles;
    DB_VALUE(Save, Local, Local) bool homeAvatarRedDot;
    DB_VALUE(Save, Remote, Remote) int state;
};

}  // namespace UserData
