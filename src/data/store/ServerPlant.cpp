#include "data/store/ServerPlant.h"

#include "data/store/AppUtil.h"
#include "data/store/PlayerPrefsOperator.h"

namespace Oxbow::DataCenter {

using Utility::AppUtil;

namespace {

/// Each full stop in `key` leads one object deeper.
void ApplyChange(Json& target, const std::string& key, const Json& value) {
    const std::size_t dot = key.find('.');
    if (dot == std::string::npos) {
        target.Set(key, value);
        return;
    }
    const std::string head = key.substr(0, dot);
    Json* member = target.Find(head);
    // Mends a load that never calls back: a null member (or body) taken as a map here keeps the key from failing
    // mid-walk.
    ApplyChange(member ? *member : target.Set(head, JsonObject()), key.substr(dot + 1), value);
}

std::string LayOver(const std::string& body, const List<Ref<DataInfo>>& queue) {
    Json document = Json::Parse(body);
    // The batches become one map first, so that the newest value of a key is the one laid over the copy.
    Map<std::string, Json> flattened;
    for (const auto& batch : queue) {
        for (const auto& [key, value] : batch->data) flattened.Set(key, value);
    }
    for (const auto& [key, value] : flattened) ApplyChange(document, key, value);
    return document.Write();
}

void LogOutcome(const HttpRequest& request) {
    switch (request.State()) {
        case HttpState::Finished:
            if (request.IsSuccess()) return Log::Info("====HTTPMgr.Request finished Successfully");
            return Log::Warning(
                "Request finished Successfully, but the server sent an error. Status Code: {0}-{1} Message: {2}",
                request.Response()->StatusCode, request.Response()->Message, request.Text());
        // The transport gives a failure's text and no trace of where it arose.
        case HttpState::Error:
            return Log::Error(request.ErrorText().empty() ? "No Exception" : request.ErrorText() + "\n");
        case HttpState::Aborted: return Log::Warning("Request Aborted!");
        case HttpState::ConnectionTimedOut: return Log::Error("Connection Timed Out!");
        case HttpState::TimedOut: return Log::Error("Processing the request Timed Out!");
        default: return;
    }
}

}  // namespace

ServerPlant::ServerPlant(const Ref<IDispatchServlet>& dispatchServlet, std::string dbName)
    : _dispatchServlet(dispatchServlet), _dbName(std::move(dbName)) {}

void ServerPlant::InitQueue(const std::string& userid) {
    // Mends a stalled upload: a retry dropped with the timelines at a restart would leave the sender marked running.
    if (!_curRequest && !AppUtil::DelayCallBack()->IsPending(_dequeueCallBackID)) _openDequeue = false;
    // Mends lost uploads: a merge dropped with the timelines at a restart would leave the plant never merging again.
    _sending = false;
    _userId = userid;
    ListRef<Ref<DataInfo>> stored;
    _dispatchQueueStorageKey = GetDispatchQueueStorage(userid, stored);
    _queueCache.Clear();
    if (stored) _queueCache.AddRange(*stored);
}

std::string ServerPlant::GetDispatchQueueStorage(const std::string& userId, ListRef<Ref<DataInfo>>& dataInfos) const {
    std::string key = "DispatchQueueStorage." + userId + "." + _dbName;
    dataInfos = nullptr;
    if (PlayerPrefsOperator::IsHave(key)) dataInfos = PlayerPrefsOperator::GetObject<ListRef<Ref<DataInfo>>>(key, "[]");
    return key;
}

void ServerPlant::AddDataCache(const std::string& key, Json value) {
    if (_dispatchServlet->Logined()) _dataCache.Set(key, std::move(value));
}

void ServerPlant::Send() {
    if (std::exchange(_sending, true)) return;
    AppUtil::DelayCallBack()->Add(DataSendIntervalTime, BindWeak(this, &ServerPlant::PushQueue));
}

void ServerPlant::Send(const std::string& key, Json value) {
    AddDataCache(key, std::move(value));
    Send();
}

void ServerPlant::PushQueue() {
    _sending = false;
    if (_dataCache.IsEmpty()) return;
    DataMerge(std::exchange(_dataCache, {}));
    StoreQueue();
    DequeueEnabled();
}

void ServerPlant::DataMerge(const Map<std::string, Json>& changes) {
    if (_queueCache.IsEmpty() || _queueCache.Last() == _curDispatch) _queueCache.Add(New<DataInfo>());
    for (const auto& [key, value] : changes) _queueCache.Last()->data.Set(key, value);
}

void ServerPlant::StoreQueue() const {
    PlayerPrefsOperator::SetObject(_dispatchQueueStorageKey, _queueCache);
}

void ServerPlant::DequeueEnabled() {
    if (!_openDequeue) Dequeue();
}

void ServerPlant::DequeueDisable() {
    if (_curRequest) HttpManager::Abort(std::exchange(_curRequest, nullptr));
    AppUtil::DelayCallBack()->Remove(_dequeueCallBackID);
    // Mends lost uploads: left set, the stopped sender would count as running and never be started again.
    _openDequeue = false;
}

void ServerPlant::Dequeue() {
    AppUtil::DelayCallBack()->Remove(_dequeueCallBackID);
    _openDequeue = !_queueCache.IsEmpty() && _dispatchServlet->Logined();
    if (!_openDequeue) return;
    _curDispatch = _queueCache.First();
    _curRequest = _dispatchServlet->Post(_dbName, _curDispatch, BindWeak(this, &ServerPlant::OnPosted));
}

void ServerPlant::OnPosted(bool success) {
    _curRequest = nullptr;
    if (!success) {
        _dequeueCallBackID = AppUtil::DelayCallBack()->Add(RetrySeconds, BindWeak(this, &ServerPlant::Dequeue));
        return;
    }
    _queueCache.Remove(std::exchange(_curDispatch, nullptr));
    StoreQueue();
    Dequeue();
}

std::string ServerPlant::GetRemoteData(const std::string& sBody) const {
    return LayOver(sBody, _queueCache);
}

std::string ServerPlant::GetRemoteData(const std::string& sBody, const std::string& uid) const {
    ListRef<Ref<DataInfo>> stored;
    GetDispatchQueueStorage(uid, stored);
    return stored ? LayOver(sBody, *stored) : sBody;
}

Ref<HttpRequest> HttpManager::Request(const std::string& url, HttpMethod methodType, bool isKeepAlive,
                                      bool disableCache, Completion callback) {
    auto request = New<HttpRequest>(methodType, url);
    request->KeepAlive = isKeepAlive;
    request->DisableCache = disableCache;
    request->OnFinished = [callback](Ref<HttpRequest> ended, Ref<HttpResponse> response) {
        LogOutcome(*ended);
        callback.Invoke(ended, ended->IsSuccess() ? response : nullptr);
    };
    return request;
}

Ref<HttpRequest> HttpManager::Post(const std::string& url, Completion callback) {
    return Request(url, HttpMethod::Post, false, true, std::move(callback));
}

Ref<HttpRequest> HttpManager::Get(const std::string& url, Completion callback) {
    return Request(url, HttpMethod::Get, false, true, std::move(callback));
}

void HttpManager::Abort(const Ref<HttpRequest>& request) {
    // Mends a double completion: a request that has ended already reported its end once.
    if (request->State() != HttpState::Processing) return;
    request->Abort();
    request->OnFinished.Invoke(request, nullptr);
}

}  // namespace Oxbow::DataCenter
