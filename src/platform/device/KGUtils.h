// The device's identifiers, and maps in the form that the phone's side takes.
#pragma once

#include "engine/host/PlatformBridge.h"
#include "foundation/Prelude.h"

class KGUtils : public Component {
public:
    static inline std::string StrOaid = "00000000-0000-0000-0000-000000000000";

    static void Initialize();
    /// Called by name from the phone's side.
    void SetOaid(const std::string& oaid) { StrOaid = oaid; }

    /// Absent when the device does not tell.
    static std::optional<std::string> GetAndroidID();
    static std::string GetAdvertisingID();

    /// Empty for an absent map, and when the phone's side cannot make the object.
    static Ref<PlatformObject> ConvertDictionaryToJsonObject(const std::optional<JsonObject>& map);
};

namespace Privacy {

/// Answers whether tracking is permitted.
class PrivacyHelper : public Component {
public:
    static Ref<PrivacyHelper> Instance();

    bool ATTEnabled() const { return _attEnabled; }
    /// This platform does not ask the player: the answer is yes, at once.
    void CheckATT(Action<bool> onResult);
    /// Called by name from the phone's side.
    void OnATTResult(const std::string& result);

private:
    bool _attEnabled = false;
    Action<bool> _onResult;
};

}  // namespace Privacy
