#include "net/http/HttpRequester.h"

#include "net/CommonResponseDataHandle.h"
#include "net/http/HttpManager.h"
#include "script/LuaBridges.h"

namespace LuaScript {

void HttpRequester::Post(const std::string& command, const std::string& param, bool block, Succeeded onSucceed,
                         Action<int> onFailed, Action<> onReconnectionCanceled) {
    HttpHolderExtends::Send(
        CommonPost(command, block, onSucceed, onFailed, onReconnectionCanceled)->AddParameter(param));
}

void HttpRequester::Post(const std::string& command, const JsonObject& param, bool block, Succeeded onSucceed,
                         Action<int> onFailed, Action<> onReconnectionCanceled) {
    Post(command, param.IsEmpty() ? "" : Json(param).Write(), block, onSucceed, onFailed, onReconnectionCanceled);
}

void HttpRequester::ProcessRespondData(const Json& data) {
    LuaDataPasser::LuaDataProcessor.InvokeSafe(data);
}

Ref<HttpHolder> HttpRequester::CommonPost(const std::string& command, bool block, Succeeded onSucceed,
                                          Action<int> onFailed, Action<> onReconnectionCanceled) {
    const auto holder = HttpManager::Instance()->Command(command)->SetMaskEnable(block)->SetReconnectEnable(block);
    holder->OnSucceed = [onSucceed](const Json& data) {
        onSucceed.InvokeSafe(data, CommonResponseDataHandle::UpdateDataResponse(data));
    };
    holder->OnFailure = std::move(onFailed);
    holder->OnCloseReconnection = std::move(onReconnectionCanceled);
    return holder;
}

}  // namespace LuaScript
