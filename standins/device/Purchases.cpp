// A placeholder in place of the platform's payment. No money moves: the local server grants what is confirmed.
#include "base/Crypto.h"
#include "engine/host/Settings.h"
#include "engine/http/Http.h"
#include "meta/store/IAPManager.h"
#include "standins/device/Device.h"
#include "standins/device/Sheet.h"
#include "standins/device/Sink.h"

namespace Device {

namespace {

using State = App::Store::InappServerResultState;

constexpr int TransactionBytes = 12;
constexpr int GrantAttempts = 3;
constexpr float GrantTimeout = 10;

// The listener is called from a posted action, not from inside the call that asked. Success and
// failure both take this path.
void Answer(const Ref<PlatformObject>& listener, const Json& result) {
    PlatformBridge::Post([=] { listener->Call("onResult", result); });
}

void Fail(const Ref<PlatformObject>& listener, State state) {
    Answer(listener, JsonObject{{"state", state}});
}

/// The server grants a transaction once, so an order whose reply was lost is simply sent again.
void RequestGrant(const Json& order, const Ref<PlatformObject>& listener, int attempts) {
    const auto request = New<HttpRequest>(HttpMethod::Post, Settings::Current().ServerUrl + "device/grantPurchase");
    request->SetHeader("Content-Type", "application/json");
    request->Body = order.Write();
    request->Timeout = GrantTimeout;
    request->OnFinished = [=](Ref<HttpRequest> sent, Ref<HttpResponse>) {
        // A failed request and a reply that is not JSON both leave `reply` empty, and only these
        // are sent again.
        const auto reply = sent->IsSuccess() ? Json::TryParse(sent->Text()) : std::nullopt;
        // `attempts` includes the current send: 3, then 2, then 1, after which the order fails. A
        // readable reply with a code other than 0 is final and is not repeated.
        if (!reply && attempts > 1) return RequestGrant(order, listener, attempts - 1);
        if (!reply || (*reply)["code"] != Json(0)) return Fail(listener, State::InappStateServerErr);
        Answer(listener, JsonObject{{"state", State::InappStateOK},
                                    {"transactionId", order["transactionId"]},
                                    {"data", (*reply)["data"]}});
    };
    request->Send();
}

void Purchase(const PlatformArguments& arguments) {
    const Ref<PlatformObject> listener = arguments[1].Instance;
    // The account is a credential, and no other server would grant anything for it.
    if (!Settings::Current().LocalServer) return Fail(listener, State::InappStateFailed);
    // Works on a copy, as the game's order is extended with the account and the transaction.
    Json order = arguments[0].Data;
    order.Set("account", LocalAccount());
    // Made once per purchase, before the sheet is shown, so each resend carries the same id and
    // the server can recognise it. The 12 random bytes become 24 hex digits.
    order.Set("transactionId", Crypto::ToHex(Crypto::SecureRandomBytes(TransactionBytes)));
    // No request is sent until the player confirms. Cancelling gives the same state as a server
    // that is not local.
    ShowSheet("Purchase", {{"ConfirmPurchase", [=] { RequestGrant(order, listener, GrantAttempts); }},
                           {"CancelPurchase", [=] { Fail(listener, State::InappStateFailed); }}});
}

void LoadCatalogue(const PlatformArguments& arguments) {
    Json texts = JsonObject();
    // The answer keeps the ids of the request and replaces each amount with its price text.
    for (const auto& [id, yuan] : arguments[0].Data.AsObject()) texts.Set(id, Format("¥{0}", yuan.AsFloat()));
    Answer(arguments[1].Instance, texts);
}

}  // namespace

void InstallPurchases() {
    const auto service = DefineService(IAPManager::PurchaseService);
    service->DefineAction("loadCatalogue", &LoadCatalogue);
    service->DefineAction("purchase", &Purchase);
}

}  // namespace Device
