/*
 * Gives the profile its defaults and then binds its six containers to their fields, each under the
 * field's name.
 */
#include "data/models/BaseUserInfo.h"

#include "data/store/ContainerBinding.h"

namespace UserData {

BaseUserInfo::BaseUserInfo() {
    // Runs before the bindings, so each container is bound to a field that has been reset.
    BaseUserInfo::InitData();
    BindContainer(*this, Avatars, avatars, "avatars");
    BindContainer(*this, Frames, frames, "frames");
    BindContainer(*this, Bubbles, bubbles, "bubbles");
    BindContainer(*this, UnlockAvatars, unlockAvatars, "unlockAvatars");
    BindContainer(*this, UnlockAvatarFrames, unlockAvatarFrames, "unlockAvatarFrames");
    BindContainer(*this, UnlockBubbles, unlockBubbles, "unlockBubbles");
}

void BaseUserInfo::InitData() {
    name = "";
    avatar = 0;
    renameCount = 0;
    frame = 0;
    // Starts at 1, while avatar and frame start at 0.
    bubble = 1;
    Renew(avatars);
    Renew(frames);
    Renew(bubbles);
    lastRenameTime = 0;
    // Held by value, so cleared in place, unlike the three MapRef maps above, which go through
    // Renew.
    unlockAvatars.Clear();
    unlockAvatarFrames.Clear();
    unlockBubbles.Clear();
    homeAvatarRedDot = false;
    state = 0;
    InitDataFinish();
}

}  // namespace UserData
