// How scripts talk to the game server.
#pragma once

#include "base/Json.h"
#include "base/Marks.h"
#include "net/UpdateData.h"

namespace HttpLibrary {
class HttpHolder;
}

namespace LuaScript {

/// The reply's update data is merged before `onSucceed` runs. A request that does not `block` shows neither the
/// waiting mask nor the reconnect panel.
class HttpRequester {
public:
    using Succeeded = Action<const Json&, Ref<UpdateDataResponseData>>;

    static void Post(const std::string& command, const std::string& param, bool block, Succeeded onSucceed = {},
                     Action<int> onFailed = {}, Action<> onReconnectionCanceled = {});
    static void Post(const std::string& command, const JsonObject& param, bool block, Succeeded onSucceed = {},
                     Action<int> onFailed = {}, Action<> onReconnectionCanceled = {});

    /// Shows a successful reply of any request to the scripts' hook.
    static void ProcessRespondData(const Json& data);

private:
    NO_SCRIPT static Ref<HttpLibrary::HttpHolder> CommonPost(const std::string& command, bool block,
                                                             Succeeded onSucceed, Action<int> onFailed,
                                                             Action<> onReconnectionCanceled);
};

}  // namespace LuaScript
