/*
 * Turns a script's command into a POST through `HttpManager` and sends it. Both `Post` overloads
 * let `CommonPost` build the request with its callbacks, id and token, then add their parameters
 * and send, so nothing goes out before the callbacks are in place. `ProcessRespondData` stands
 * apart and hands a reply to the Lua hook.
 */
#include "net/http/HttpRequester.h"

#include "net/CommonResponseDataHandle.h"
#include "net/http/HttpManager.h"
#include "script/LuaBridges.h"

namespace LuaScript {

void HttpRequester::Post(const std::string& command, const std::string& param, bool block, Succeeded onSucceed,
                         Action<int> onFailed, Action<> onReconnectionCanceled) {
    const auto holder = CommonPost(command, block, onSucceed, onFailed, onReconnectionCanceled);
    if (!param.empty()) holder->AddParameter(param);
    HttpHolderExtends::Send(holder);
}

void HttpRequester::Post(const std::string& command, const JsonObject& param, bool block, Succeeded onSucceed,
                         Action<int> onFailed, Action<> onReconnectionCanceled) {
    const auto holder = CommonPost(command, block, onSucceed, onFailed, onReconnectionCanceled);
    if (!param.IsEmpty()) holder->AddParameter(param);
    HttpHolderExtends::Send(holder);
}

void HttpRequester::ProcessRespondData(const Json& data) {
    LuaDataPasser::LuaDataProcessor.InvokeSafe(data);
}

Ref<HttpHolder> HttpRequester::CommonPost(const std::string& command, bool block, Succeeded onSucceed,
                                          Action<int> onFailed, Action<> onReconnectionCanceled) {
    // The prefix ends in a slash, so the command is given without a leading one.
    const auto holder = HttpManager::Instance()
                            ->Post(HttpLibrary::ServerConfig::UrlPrefix + command)
                            ->SetMaskEnable(block)
                            ->SetReconnectEnable(block);
    holder->OnSucceed = [onSucceed](const Json& data) {
        // The merge is an argument of the call, so it is done first, and also when `onSucceed` is
        // empty.
        onSucceed.InvokeSafe(data, CommonResponseDataHandle::UpdateDataResponse(data));
    };
    holder->OnFailure = std::move(onFailed);
    holder->OnCloseReconnection = std::move(onReconnectionCanceled);
    return holder->AddRequestId()->AddToken();
}

}  // namespace LuaScript
