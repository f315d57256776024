// The HTTP client.
#include "engine/http/Http.h"

#include <chrono>
#include <memory>

#include "base/Math.h"
#include "engine/host/Guard.h"
#include "engine/http/Transfer.h"
#include "engine/scene/World.h"

namespace Engine {

namespace {

using HttpDetail::Transfer;
using TransferPointer = std::shared_ptr<Transfer>;

// Indexed by the numeric value of `HttpState`, so the order must follow the enum: `Aborted` is 4
// and reads the fifth entry. `ResultNames` is tied to `HttpResult` in the same way.
constexpr const char* StateNames[] = {"Initial", "Processing",         "Finished", "Error",
                                      "Aborted", "ConnectionTimedOut", "TimedOut"};
constexpr const char* ResultNames[] = {"InProgress", "Success", "ConnectionError", "ProtocolError"};
constexpr int PollMilliseconds = 20;

struct Client {
    Client() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        Pool = curl_multi_init();
    }

    CURLM* Pool;
    /// In the order of sending.
    List<TransferPointer> Transfers;
    // Copied into each handle by `Transfer::Start`, so a change touches only transfers started
    // later.
    long IdleSeconds = 20;
    Http::Responder Responder;
    Callback<bool(const HttpResponse&)> Hold;
};

Client& TheClient() {
    // Allocated on first use and never freed, so it can be reached during static initialisation
    // and no transfer is torn down by static destructors at exit.
    static auto* client = new Client;
    return *client;
}

/// Runs none of the game's code.
void Pump() {
    int count = 0;
    curl_multi_perform(TheClient().Pool, &count);
    while (const CURLMsg* message = curl_multi_info_read(TheClient().Pool, &count)) {
        Transfer* transfer = nullptr;
        // `Start` stored the transfer's own address as the private pointer, which leads from the
        // library's handle back to the transfer.
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        // Only the transfer learns the outcome here. Its request stays `Processing` until `Update`
        // copies the result over.
        transfer->End(message->data.result);
    }
}

void AskResponder(Transfer& transfer) {
    Ref<HttpResponse> reply;
    // `reply` stays null when the responder gives none, or was cleared after the request was sent.
    // `End` turns null into a connection error.
    if (TheClient().Responder) Guard([&] { reply = TheClient().Responder(transfer.Request); });
    transfer.End(reply);
}

bool IsHeld(const Transfer& transfer) {
    return TheClient().Hold && transfer.State == HttpState::Finished && TheClient().Hold(*transfer.Response);
}

// Registers the two steps during static initialisation; the second only if the first call returns
// true.
const bool joined = World::AddStep(FramePhase::Host, Http::Update) && World::AddStep(FramePhase::Reset, Http::AbortAll);

}  // namespace

Ref<HttpRequest> HttpRequest::Get(const std::string& url, float timeout) {
    return Download(url, "", timeout);
}

Ref<HttpRequest> HttpRequest::Download(const std::string& url, const std::string& path, float timeout) {
    auto request = New<HttpRequest>(HttpMethod::Get, url);
    request->DownloadPath = path;
    request->Timeout = timeout;
    request->Send();
    return request;
}

void HttpRequest::SetHeader(const std::string& name, const std::string& value) {
    if (name.empty() || name.find_first_of(":; \r\n") != std::string::npos ||
        value.find_first_of("\r\n") != std::string::npos) {
        throw ArgumentError(Format("the header \"{0}\" is malformed", name));
    }
    _headers.Set(name, value);
}

void HttpRequest::Send() {
    if (_state == HttpState::Processing) throw InvalidOperationError("the request is already running");
    _state = HttpState::Processing;
    _response = nullptr;
    _error.clear();
    _progress = 0;

    Client& client = TheClient();
    client.Transfers.Add(std::make_shared<Transfer>(this));
    // The transfer then has no handle, and that is how `Update` recognises one that the responder
    // must answer.
    if (client.Responder) return;
    client.Transfers.Last()->Start(client.Pool, client.IdleSeconds);
    Pump();
}

void HttpRequest::Abort() {
    if (_state != HttpState::Processing) return;
    _state = HttpState::Aborted;
    _error = "Request aborted";
    List<TransferPointer>& transfers = TheClient().Transfers;
    // A request is `Processing` exactly while its transfer is listed, so the index is found. The
    // transfer may hold the last reference to this request, so no member may be touched after this
    // statement.
    transfers
        .TakeAt(transfers.FindIndex([this](const TransferPointer& transfer) { return transfer->Request == this; }))
        ->RemoveFile();
}

std::string HttpRequest::StateName() const {
    return StateNames[static_cast<int>(_state)];
}

HttpResult HttpRequest::Result() const {
    // A 404 gives `ProtocolError` and a 304 gives `Success`. An abort or a time-out leaves no
    // response and so counts as `ConnectionError`.
    if (!IsDone()) return HttpResult::InProgress;
    if (!_response) return HttpResult::ConnectionError;
    return _response->IsSuccess() ? HttpResult::Success : HttpResult::ProtocolError;
}

std::string HttpRequest::ResultName() const {
    return ResultNames[static_cast<int>(Result())];
}

std::string HttpRequest::ErrorText() const {
    return Result() == HttpResult::ProtocolError ? Format("HTTP {0} {1}", _response->StatusCode, _response->Message)
                                                 : _error;
}

void Http::Update() {
    List<TransferPointer>& transfers = TheClient().Transfers;
    if (transfers.IsEmpty()) return;
    Pump();
    // A request that this frame sent ends in a later one, so that the frame in which a reply is handled does not
    // depend on how fast it came; the completions below may send more.
    for (const TransferPointer& transfer : List(transfers)) {
        // The loop walks a copy. An `OnFinished` handler run earlier in it may have aborted this
        // transfer, which is then gone from the live list.
        if (!transfers.Contains(transfer) || transfer->SentFrame == Time::FrameCount()) continue;
        if (!transfer->IsOnNetwork() && !transfer->HasEnded()) AskResponder(*transfer);
        const Ref<HttpRequest>& request = transfer->Request;
        request->_progress = transfer->Progress();
        // The order matters: removal is tried only for a transfer that has ended and is not held.
        // It fails if the responder or the hold aborted the request meanwhile, and then nothing is
        // reported.
        if (!transfer->HasEnded() || IsHeld(*transfer) || !transfers.Remove(transfer)) continue;

        // The transfer is already off the list and the state is set before the handler runs, so
        // the handler may send the same request again.
        request->_state = transfer->State;
        request->_error = transfer->ErrorText;
        if (transfer->State == HttpState::Finished) request->_response = transfer->Response;
        Guard([&] { request->OnFinished.Invoke(request, request->_response); });
    }
}

int Http::InFlight() {
    return TheClient().Transfers.Count();
}

bool Http::WaitUntilIdle(float seconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    // Transfers that wait for the responder have no handle and do not count as busy; waiting here
    // would never end them.
    const auto isBusy = [](const TransferPointer& transfer) {
        return transfer->IsOnNetwork() && !transfer->HasEnded();
    };
    while (TheClient().Transfers.Any(isBusy)) {
        if (std::chrono::steady_clock::now() >= deadline) return false;
        // Wakes early on network activity. Otherwise one wait lasts up to 20 ms, so the deadline
        // can be overrun by about that much.
        curl_multi_poll(TheClient().Pool, nullptr, 0, PollMilliseconds, nullptr);
        Pump();
    }
    return true;
}

void Http::AbortAll() {
    // Walks a copy because `Abort` takes each transfer out of the live list.
    for (const TransferPointer& transfer : List(TheClient().Transfers)) transfer->Request->Abort();
}

void Http::SetMaxConnectionIdleTime(float seconds) {
    // Whole seconds, rounded up and at least 1: 2.5 becomes 3, and 0 becomes 1.
    TheClient().IdleSeconds = Math::Max(Math::CeilToInt(seconds), 1);
}

void Http::SetHold(Callback<bool(const HttpResponse&)> hold) {
    TheClient().Hold = std::move(hold);
}

void Http::SetResponder(Responder responder) {
    TheClient().Responder = std::move(responder);
}

}  // namespace Engine
