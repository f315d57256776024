// One request to the game server, as the features build it.
#pragma once

#include "base/Json.h"
#include "net/http/SingleHttp.h"

namespace HttpLibrary {

/// Made by `HttpManager`. At most one of `OnSucceed`, `OnFailure` and `OnCloseReconnection` runs, and none when its
/// target has been destroyed by then, save `OnFailure` with a server's code: so a reply that must be merged whatever
/// became of its screen is not bound to that screen. The callbacks may be set after sending, and must not capture their
/// own holder; only a login that fails for a request sent without a token answers with the callbacks that stood at
/// `Send`.
class HttpHolder : public Object {
public:
    using Chain = Ref<HttpHolder>;

    HttpHolder(HttpMethod method, std::string path, SingleHttp::Completion complete);
    static Chain Create(HttpMethod method, const std::string& path, SingleHttp::Completion complete);

    /// Gets the envelope's "data", which may be null.
    Action<const Json&> OnSucceed;
    /// Gets the server's code, or 0 when it could not be reached and no retry could be offered.
    Action<int> OnFailure;
    /// The player gave up in the reconnect panel.
    Action<> OnCloseReconnection;
    Action<> OnBeforeReconnection;
    /// Runs for every outcome, before it is judged.
    Action<const ResultInfo&> OnComplete;

    const std::string& Id() const { return _http->Id(); }
    /// Without the server's address.
    const std::string& RawUrl() const { return _rawUrl; }
    const Ref<SingleHttp>& Http() const { return _http; }
    bool EnableMask() const { return _enableMask; }
    bool EnableReconnect() const { return _enableReconnect; }

    /// The waiting mask covers the screen. Off by default; the reconnect panel is only offered with it.
    Chain SetMaskEnable(bool enable);
    Chain SetReconnectEnable(bool enable);
    Chain SetTimeout(float seconds);
    Chain SetConnectTimeout(float seconds);

    Chain AddHeader(const std::string& key, const std::string& value);
    // Without a value these take the present time, or the present token.
    Chain AddRequestId(const std::optional<std::string>& id = {});
    Chain AddTimestamp(const std::optional<std::string>& timestamp = {});
    Chain AddToken(const std::optional<std::string>& token = {});
    Chain AddClientId();
    Chain AddPresetProperties();
    Chain AddSolt();
    Chain AddParameter(const JsonObject& parameters);
    Chain AddParameter(const std::string& body);

    /// The signature covers the headers and parameters that are added while this is on.
    Chain SetCollectSignDataEnable(bool enable);
    Chain AddSign(const std::string& secret = "");

private:
    void CollectSignData(const std::string& key, const std::string& value);

    Ref<SingleHttp> _http;
    std::string _rawUrl;
    bool _enableReconnect = true;
    bool _enableMask = false;
    bool _collectSignData = false;
    Map<std::string, std::string> _signDatas;
};

class HttpHolderExtends {
public:
    /// With `checkLogin` and no token, logs in first; when that fails the request is never sent.
    static void Send(const Ref<HttpHolder>& holder, bool checkLogin = true);
    /// No callback of the holder runs.
    static void ForceAbort(const Ref<HttpHolder>& holder);
    static void OpenMask(const Ref<HttpHolder>& holder);
    /// The mask is shared by all requests. A reconnect panel stays.
    static void CloseMask(const Ref<HttpHolder>& holder);
    /// Does nothing when the holder allows no reconnect panel.
    static void Reconnect(const Ref<HttpHolder>& holder, Action<> reconnectCallback);
};

}  // namespace HttpLibrary

using HttpLibrary::HttpHolder;
using HttpLibrary::HttpHolderExtends;
