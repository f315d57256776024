/*
 * Builds one request step by step, signs it on demand and sends it, after a login if no token is
 * held. The chained calls pass headers and body on to the SingleHttp inside and, while collecting
 * is on, also note their values for the signature. So collecting must be switched on before the
 * values are added, and AddSign must come after them. The address, the request id and the signed
 * text are put together in one shared string builder, which each user has to clear first.
 */
#include "net/http/HttpHolder.h"

#include "base/Text.h"
#include "net/http/HttpManager.h"
#include "net/http/HttpWaitingTip.h"
#include "net/login/LoginManager.h"

namespace HttpLibrary {

namespace {

constexpr float LoginTimeoutSeconds = 5;

// These names never enter the signed values. The solt has its own fixed place in the text that
// AddSign builds.
const List<std::string> _sighFieldBlacklist{"secret", "solt", "Content-Type", "isTest", "bid"};

// The order of "en-US" for the characters that keys are made of: blanks, then punctuation and symbols in their
// customary order, digits, letters without regard to case; only then does a lower-case letter come before its capital.
constexpr std::string_view CultureOrder =
    "\t\n\v\f\r _-,;:!?.'\"()[]{}@*/\\&#%`^+<=>|~$0123456789abcdefghijklmnopqrstuvwxyz";

// The place of a character in CultureOrder, with capitals folded: '_' gives 6, '0' gives 38, 'a'
// and 'A' both give 48. A character that is not listed gets 74, the length of the order, plus its
// byte value, and so sorts after 'z'. The unsigned cast keeps bytes above 127 from turning
// negative and sorting first.
int PrimaryWeight(char c) {
    const char folded = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    const std::size_t at = CultureOrder.find(folded);
    return at == std::string_view::npos ? static_cast<int>(CultureOrder.size()) + static_cast<unsigned char>(c)
                                        : static_cast<int>(at);
}

// Compares whole keys by weight first, so "user_id" comes before "userId" ('_' is 6, 'i' is 56)
// and a key before its own extensions. Case decides only between keys of equal weights: "id" comes
// before "Id".
bool CultureLess(const std::string& a, const std::string& b) {
    const auto primary = [](const std::string& text) {
        std::vector<int> weights;
        for (const char c : text) weights.push_back(PrimaryWeight(c));
        return weights;
    };
    const std::vector<int> left = primary(a), right = primary(b);
    if (left != right) return left < right;
    // Equal weights imply equal lengths, so the index is valid in both strings.
    for (std::size_t i = 0; i < a.size(); ++i) {
        const bool upperA = a[i] >= 'A' && a[i] <= 'Z', upperB = b[i] >= 'A' && b[i] <= 'Z';
        if (upperA != upperB) return upperB;
    }
    // Identical keys must not count as less, or the sort would lack the strict order it relies on.
    return false;
}

}  // namespace

HttpHolder::HttpHolder(HttpMethod method, std::string path, SingleHttp::Completion complete) : _rawUrl(path) {
    std::string& url = HttpUtils::stringBuilder;
    url.clear();
    url.append(NetConfigs::RootUrl).append(path);
    _http = SingleHttp::Create(method, url, std::move(complete));
}

HttpHolder::Chain HttpHolder::Create(HttpMethod method, const std::string& path, SingleHttp::Completion complete) {
    return New<HttpHolder>(method, path, std::move(complete));
}

HttpHolder::Chain HttpHolder::SetMaskEnable(bool enable) {
    _enableMask = enable;
    return this;
}

HttpHolder::Chain HttpHolder::SetReconnectEnable(bool enable) {
    _enableReconnect = enable;
    return this;
}

HttpHolder::Chain HttpHolder::SetTimeout(float seconds) {
    _http->Timeout(seconds);
    return this;
}

HttpHolder::Chain HttpHolder::SetConnectTimeout(float seconds) {
    _http->ConnectTimeout(seconds);
    return this;
}

HttpHolder::Chain HttpHolder::AddHeader(const std::string& key, const std::string& value) {
    _http->AddHeader(key, value);
    CollectSignData(key, value);
    return this;
}

HttpHolder::Chain HttpHolder::AddRequestId(const std::optional<std::string>& id) {
    std::string& requestId = HttpUtils::stringBuilder;
    requestId.clear();
    requestId.append(Id()).append(id.value_or(HttpUtils::GetTimeStamp10()));
    return AddHeader("requestId", requestId);
}

HttpHolder::Chain HttpHolder::AddTimestamp(const std::optional<std::string>& timestamp) {
    return AddHeader("timestamp", timestamp.value_or(HttpUtils::GetTimeStamp10()));
}

HttpHolder::Chain HttpHolder::AddToken(const std::optional<std::string>& token) {
    return AddHeader("Authorization", token.value_or(NetConfigs::Token));
}

HttpHolder::Chain HttpHolder::AddClientId() {
    return AddHeader("clientId", NetConfigs::ClientId);
}

HttpHolder::Chain HttpHolder::AddPresetProperties() {
    return NetConfigs::PresetProperties.empty() ? this : AddHeader("preTa", NetConfigs::PresetProperties);
}

HttpHolder::Chain HttpHolder::AddSolt() {
    return AddHeader("solt", NetConfigs::Solt);
}

// Signs each top-level entry by its text, then sends the whole object as the body. The overload
// for a ready-made string adds nothing to the signature.
HttpHolder::Chain HttpHolder::AddParameter(const JsonObject& parameters) {
    for (const auto& [key, value] : parameters) CollectSignData(key, value.ToString());
    return AddParameter(Json(parameters).Write());
}

HttpHolder::Chain HttpHolder::AddParameter(const std::string& body) {
    _http->AddParameter(body);
    return this;
}

HttpHolder::Chain HttpHolder::SetCollectSignDataEnable(bool enable) {
    _collectSignData = enable;
    return this;
}

// A header and a parameter of the same name share one slot, and the later value wins.
void HttpHolder::CollectSignData(const std::string& key, const std::string& value) {
    if (_collectSignData && !_sighFieldBlacklist.Contains(key)) _signDatas.Set(key, value);
}

// Hashes secret, solt and the collected values, joined by "|". The keys only set the order and are
// not part of the text: with A=1 and b=2 collected, secret S and solt T give "S|T|1|2". An empty
// argument selects NetConfigs::Secret. With collecting off, no "sign" header is added.
HttpHolder::Chain HttpHolder::AddSign(const std::string& secret) {
    if (!_collectSignData) return this;
    List<std::string> keys = _signDatas.Keys();
    keys.Sort(CultureLess);
    std::string& text = HttpUtils::stringBuilder;
    text.clear();
    text.append(secret.empty() ? NetConfigs::Secret : secret).append("|").append(NetConfigs::Solt);
    for (const std::string& key : keys) text.append("|").append(_signDatas[key]);
    _http->AddHeader("sign", HttpUtils::SHA256EncryptString(text));
    // The shared builder is open to scripts: left filled, it would hand them the signing secret.
    text.clear();
    return this;
}

void HttpHolderExtends::Send(const Ref<HttpHolder>& holder, bool checkLogin) {
    OpenMask(holder);
    if (!checkLogin || ::HttpManager::Instance()->Logined()) return holder->Http()->Send();
    // The mask is opened again because it is shared, and any reply that HttpManager::OnResult
    // handles meanwhile closes it. AddToken belongs in here since it reads the token at the moment
    // of the call.
    const auto sendWithToken = [holder] {
        OpenMask(holder);
        holder->AddToken()->Http()->Send();
    };
    // The login answers with the callbacks as they stand now; a caller that sets them later is not heard.
    const Action<> giveUp = holder->OnCloseReconnection;
    // True only while the Login call below is running, which tells a refusal on the spot from a
    // later failure. It is shared, not copied, because the callback outlives this function and
    // must see the change to false.
    const auto refusing = std::make_shared<bool>(true);
    const auto fail = [holder, onFailure = holder->OnFailure, refusing](int code) {
        // A login refused before it was sent would leave this request's mask blocking every touch.
        if (*refusing && holder->EnableMask()) CloseMask(holder);
        onFailure.InvokeSafe(code);
    };
    LoginManager::Instance()->Login(sendWithToken, giveUp, fail, holder->EnableMask(), holder->EnableReconnect(),
                                    LoginTimeoutSeconds, holder->Id());
    *refusing = false;
}

// Removing comes first, so that a result which the abort itself may raise finds no entry and is
// dropped. A request that has already been answered is left alone.
void HttpHolderExtends::ForceAbort(const Ref<HttpHolder>& holder) {
    if (::HttpManager::Instance()->Remove(holder->Id())) holder->Http()->ForceAbort();
}

void HttpHolderExtends::OpenMask(const Ref<HttpHolder>& holder) {
    if (holder->EnableMask()) HttpWaitingTip::Open(NetConfigs::MaskShowDelay, HttpWaitingTip::Never);
}

void HttpHolderExtends::CloseMask(const Ref<HttpHolder>&) {
    HttpWaitingTip::Close();
}

void HttpHolderExtends::Reconnect(const Ref<HttpHolder>& holder, Action<> reconnectCallback) {
    if (!holder->EnableMask() || !holder->EnableReconnect()) return;
    // The closure keeps the holder alive while the panel waits, as it is no longer among the
    // manager's requests by then. OnBeforeReconnection runs ahead of the resend, so a feature can
    // still adjust the request.
    const auto retry = [holder, reconnectCallback] {
        holder->OnBeforeReconnection.InvokeSafe();
        reconnectCallback.InvokeSafe();
    };
    HttpWaitingTip::Reconnect(retry, holder->OnCloseReconnection);
}

}  // namespace HttpLibrary
