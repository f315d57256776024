// The upload queue of one model. It stays empty unless the data manager is signed in, which the game never does.
#pragma once

#include "base/Json.h"
#include "engine/http/Http.h"

namespace Oxbow::DataCenter {

using namespace Base;
using Engine::HttpRequest;

/// One batch of changes, and also the envelope of the data server's replies.
class DataInfo : public Object {
public:
    static constexpr int Success = 1;

    int code = 0;
    std::optional<std::string> msg;
    Map<std::string, Json> data;
};

class IDispatchServlet {
public:
    virtual ~IDispatchServlet() = default;

    virtual Ref<HttpRequest> Post(const std::string& dbName, const Ref<DataInfo>& info, Action<bool> cbFinish) = 0;
    virtual bool Logined() const = 0;
};

/// Gathers changes into batches, keeps them in the stored preferences, and posts them one at a time.
class ServerPlant : public Object {
public:
    static inline float DataSendIntervalTime = 0.2f;
    static constexpr float RetrySeconds = 10;

    ServerPlant(const Ref<IDispatchServlet>& dispatchServlet, std::string dbName);

    const std::string& DBName() const { return _dbName; }

    /// Loads the stored queue of that user.
    void InitQueue(const std::string& userid);
    /// Gives the key of that user's queue; `dataInfos` is absent when none is stored.
    std::string GetDispatchQueueStorage(const std::string& userId, ListRef<Ref<DataInfo>>& dataInfos) const;

    void AddDataCache(const std::string& key, Json value);
    /// Schedules the cached changes to join the queue.
    void Send();
    void Send(const std::string& key, Json value);

    void DequeueEnabled();
    void DequeueDisable();

    /// The server's text of the model with the queued changes laid over it.
    std::string GetRemoteData(const std::string& sBody) const;
    std::string GetRemoteData(const std::string& sBody, const std::string& uid) const;

private:
    void PushQueue();
    void DataMerge(const Map<std::string, Json>& changes);
    void Dequeue();
    void OnPosted(bool success);
    void StoreQueue() const;

    Weak<IDispatchServlet> _dispatchServlet;
    std::string _dbName;
    std::string _userId;
    std::string _dispatchQueueStorageKey;
    Map<std::string, Json> _dataCache;
    List<Ref<DataInfo>> _queueCache;
    Ref<DataInfo> _curDispatch;
    Ref<HttpRequest> _curRequest;
    int _dequeueCallBackID = 0;
    bool _sending = false;
    bool _openDequeue = false;
};

/// Makes the data server's requests, without sending them. The callback gets a response only on success.
class HttpManager {
public:
    using Completion = Action<Ref<HttpRequest>, Ref<Engine::HttpResponse>>;

    static Ref<HttpRequest> Request(const std::string& url, Engine::HttpMethod methodType, bool isKeepAlive,
                                    bool disableCache, Completion callback);
    static Ref<HttpRequest> Post(const std::string& url, Completion callback);
    static Ref<HttpRequest> Get(const std::string& url, Completion callback);
    /// Stops a request that is still running, and completes it as aborted, with no response.
    static void Abort(const Ref<HttpRequest>& request);
};

}  // namespace Oxbow::DataCenter
