// One exchange with a server, which reports exactly one outcome each time it is sent.
#pragma once

#include "engine/http/Http.h"
#include "foundation/Prelude.h"

namespace HttpLibrary {

enum class RequestState { Success, Aborted, Fail };

struct ResultInfo {
    /// The transport's.
    std::string Id;
    Ref<Object> Tag;
    RequestState State = RequestState::Fail;
    /// Empty when no reply came.
    Ref<HttpResponse> Response;
};

/// Keeps itself alive while it runs.
class SingleHttp : public Object {
public:
    using Completion = Action<const ResultInfo&>;
    using Chain = Ref<SingleHttp>;

    SingleHttp(HttpMethod method, const std::string& url, Completion complete);
    static Chain Create(HttpMethod method, const std::string& url, Completion complete);

    /// Decimal digits, unique among all transports.
    const std::string& Id() const { return _id; }
    /// Empty after an abort, until the next `Send` makes another.
    const Ref<Engine::HttpRequest>& Request() const { return _request; }

    /// A repeated header keeps its place. Both do nothing while there is no client request.
    Chain AddHeader(const std::string& key, const std::string& value);
    Chain AddParameter(const std::string& body);
    Chain Timeout(float seconds);
    Chain ConnectTimeout(float seconds);
    Chain KeepAlive(bool keepAlive);
    Chain DisableCache(bool disableCache);
    Chain SetId(const std::string& id);
    Chain AddTag(Ref<Object> tag);

    /// Sending again repeats the same headers and body; after an abort, those recorded before it.
    void Send();
    /// Reports `Aborted`, if it is running.
    void ForceAbort();
    void CancelAbortInvoke();

private:
    void OnFinished(Ref<Engine::HttpRequest> request, Ref<HttpResponse> response);
    void Report(RequestState state, Ref<HttpResponse> response);
    Ref<Engine::HttpRequest> NewRequest() const;

    std::string _id;
    Ref<Object> _tag;
    HttpMethod _type;
    std::string _url;
    bool _isKeepAlive = true;
    bool _disableCache = true;
    float _timeout = 10;
    float _connectTimeout = 10;
    Map<std::string, std::string> _headers;
    std::optional<std::string> _parameter;
    Ref<Engine::HttpRequest> _request;
    Completion _onComplete;
    std::optional<int> _abortInvokeId;
    bool _isRequesting = false;
};

}  // namespace HttpLibrary
