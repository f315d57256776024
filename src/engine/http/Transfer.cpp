// One exchange on the network.
#include "engine/http/Transfer.h"

#include <filesystem>

#include "base/Math.h"
#include "base/Parse.h"
#include "base/Text.h"

namespace Engine::HttpDetail {

namespace {

constexpr long MostRedirects = 5;
/// A reply without end must not use up the memory.
constexpr std::size_t LargestBody = 256 << 20;
// In seconds. Times 1000 this is 1e9 milliseconds, which still fits a 32-bit integer.
constexpr float LongestTimeout = 1e6f;

// Rounds up so that a tiny time-out does not turn into 0, which means none: 0.0004 s is 0.4 ms and
// becomes 1. Zero and negative values give 0.
long ToMilliseconds(float seconds) {
    return seconds > 0 ? Math::CeilToInt(Math::Min(seconds, LongestTimeout) * 1000) : 0;
}

bool IsLoopback(std::string_view url) {
    return url.starts_with("http://127.0.0.1:") || url.starts_with("http://localhost:");
}

}  // namespace

// The handle must leave the pool before it is cleaned up. The header list goes last, since the
// library uses it without copying it. Without a handle there is no list either, because `Start`
// makes the handle first.
Transfer::~Transfer() {
    if (!_handle) return;
    curl_multi_remove_handle(_pool, _handle);
    curl_easy_cleanup(_handle);
    curl_slist_free_all(_headers);
}

void Transfer::Start(CURLM* pool, long idleSeconds) {
    _pool = pool;
    _handle = curl_easy_init();
    // Ends the transfer at once, but the request hears of it only from a later `Update`, as with
    // any other failure.
    if (!_handle) return End(CURLE_FAILED_INIT);
    curl_easy_setopt(_handle, CURLOPT_PRIVATE, this);
    curl_easy_setopt(_handle, CURLOPT_URL, Request->Url.c_str());
    curl_easy_setopt(_handle, CURLOPT_PROTOCOLS_STR, "http,https");
    // Keeps the library from using signals for its time-outs, which would affect the whole
    // process.
    curl_easy_setopt(_handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(_handle, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(_handle, CURLOPT_TIMEOUT_MS, ToMilliseconds(Request->Timeout));
    curl_easy_setopt(_handle, CURLOPT_CONNECTTIMEOUT_MS, ToMilliseconds(Request->ConnectTimeout));
    curl_easy_setopt(_handle, CURLOPT_FORBID_REUSE, Request->KeepAlive ? 0L : 1L);
    curl_easy_setopt(_handle, CURLOPT_MAXAGE_CONN, idleSeconds);
    curl_easy_setopt(_handle, CURLOPT_HEADERFUNCTION, &OnHeader);
    curl_easy_setopt(_handle, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(_handle, CURLOPT_WRITEFUNCTION, &OnBody);
    curl_easy_setopt(_handle, CURLOPT_WRITEDATA, this);
    if (IsLoopback(Request->Url)) curl_easy_setopt(_handle, CURLOPT_PROXY, "");
    SetMethod();
    SetHeaders();
    // A handle outside the pool never reports a result, so without this the request would stay
    // `Processing` for good.
    if (curl_multi_add_handle(pool, _handle) != CURLM_OK) End(CURLE_FAILED_INIT);
}

void Transfer::SetMethod() {
    if (Request->Method == HttpMethod::Get) {
        curl_easy_setopt(_handle, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(_handle, CURLOPT_MAXREDIRS, MostRedirects);
        // What was asked for securely is never fetched in the clear.
        if (Strings::StartsWithIgnoreCase(Request->Url, "https:"))
            curl_easy_setopt(_handle, CURLOPT_REDIR_PROTOCOLS_STR, "https");
        return;
    }
    // The size must be set before the body: the next option copies that many bytes at once, and
    // without a size it would stop at the first NUL.
    curl_easy_setopt(_handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(Request->Body.size()));
    curl_easy_setopt(_handle, CURLOPT_COPYPOSTFIELDS, Request->Body.data());
    // Setting post fields already makes the request a POST; the other two methods keep the body
    // and replace only the verb.
    if (Request->Method != HttpMethod::Post)
        curl_easy_setopt(_handle, CURLOPT_CUSTOMREQUEST, Request->Method == HttpMethod::Put ? "PUT" : "DELETE");
}

void Transfer::SetHeaders() {
    // To the library "Name;" is an empty header, and "Name:" leaves out one that it would add by itself.
    const auto add = [this](const std::string& line) { _headers = curl_slist_append(_headers, line.c_str()); };
    for (const auto& [name, value] : Request->Headers())
        add(Strings::IsBlank(value) ? name + ";" : name + ": " + value);
    if (Request->DisableCache) add("Cache-Control: no-cache");
    // Leaves out the form type that the library would give to posted fields, and below it the
    // `Expect` header, which can delay a large body until the server answers.
    add("Content-Type:");
    add("Expect:");
    curl_easy_setopt(_handle, CURLOPT_HTTPHEADER, _headers);
}

std::size_t Transfer::OnHeader(char* bytes, std::size_t, std::size_t count, void* self) {
    static_cast<Transfer*>(self)->ReadHeader({bytes, count});
    return count;
}

std::size_t Transfer::OnBody(char* bytes, std::size_t, std::size_t count, void* self) {
    // Taking fewer bytes than were offered makes the library stop with `CURLE_WRITE_ERROR`, which
    // reaches `End` through `Pump`.
    return static_cast<Transfer*>(self)->Store({bytes, count}) ? count : 0;
}

void Transfer::ReadHeader(std::string_view line) {
    if (line.starts_with("HTTP/")) {
        // Each redirection brings a status line of its own.
        constexpr std::size_t codeSize = 3;
        // From "HTTP/1.1 404 Not Found" this keeps "404 Not Found", which gives the code 404 and
        // the message "Not Found". Without a space, `npos + 1` wraps to 0 and the whole line is
        // kept; its first three letters are no number, so the code is 0.
        const std::string_view status = line.substr(line.find(' ') + 1);
        Response = New<HttpResponse>(TryParseInt(status.substr(0, codeSize)).value_or(0), "");
        // `substr` throws when it starts past the end, hence the `min` for a status shorter than
        // three characters.
        Response->Message = Strings::Trim(status.substr(std::min(codeSize, status.size())));
    } else if (const std::size_t colon = line.find(':'); colon != std::string_view::npos) {
        // Splits at the first colon only, so a value such as "10:30" stays whole.
        Response->Headers.Set(Strings::ToLower(line.substr(0, colon)), Strings::Trim(line.substr(colon + 1)));
    }
}

bool Transfer::Store(std::string_view bytes) {
    // The body of an error reply stays in memory even for a download, so it never ends up in the
    // target file. The size is checked after appending: exactly 256 MiB passes, one byte more
    // fails.
    if (Request->DownloadPath.empty() || !Response->IsSuccess())
        return Response->Body.append(bytes).size() <= LargestBody;
    // The file is opened by the first successful bytes, so a failed request leaves an existing
    // file alone. A failed open is not tried again; the write below then reports it.
    if (_filePath.empty()) {
        _filePath = Request->DownloadPath;
        std::error_code ignored;
        std::filesystem::create_directories(std::filesystem::path(_filePath).parent_path(), ignored);
        _file.open(_filePath, std::ios::binary);
    }
    // Flushing each piece shows a full disk at once, and has the whole file written out when
    // `OnFinished` runs, although the stream is still open then.
    return static_cast<bool>(_file << bytes << std::flush);
}

void Transfer::Succeed() {
    // An empty body still makes its file.
    if (!Store("")) return End(CURLE_WRITE_ERROR);
    State = HttpState::Finished;
}

void Transfer::End(CURLcode code) {
    if (code == CURLE_OK) return Succeed();
    ErrorText = curl_easy_strerror(code);
    State = HttpState::Error;
    // If no byte of the request went out, the time ran out while connecting; otherwise while
    // waiting for the reply. This code comes only from the network, so the handle exists.
    if (code == CURLE_OPERATION_TIMEDOUT) {
        long bytesSent = 0;
        curl_easy_getinfo(_handle, CURLINFO_REQUEST_SIZE, &bytesSent);
        State = bytesSent == 0 ? HttpState::ConnectionTimedOut : HttpState::TimedOut;
    }
}

void Transfer::End(const Ref<HttpResponse>& reply) {
    if (!reply) return End(CURLE_COULDNT_CONNECT);
    *Response = *reply;
    // The copied body is cleared and sent through `Store`, so that a responder's reply obeys the
    // same file and size rules as one from the network.
    Response->Body.clear();
    End(Store(reply->Body) ? CURLE_OK : CURLE_WRITE_ERROR);
}

void Transfer::RemoveFile() {
    std::error_code ignored;
    // Only a file that this transfer has opened is removed, never one that merely stands at the
    // download path.
    if (_file.is_open()) std::filesystem::remove(_filePath, ignored);
}

float Transfer::Progress() const {
    if (!_handle) return 0;
    curl_off_t received = 0;
    curl_off_t total = 0;
    curl_easy_getinfo(_handle, CURLINFO_SIZE_DOWNLOAD_T, &received);
    curl_easy_getinfo(_handle, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
    // The total is not positive while the length is unknown, and progress then stays 0. With 50 of
    // 200 bytes it is 0.25.
    return total > 0 ? Math::Clamp01(static_cast<float>(received) / static_cast<float>(total)) : 0;
}

}  // namespace Engine::HttpDetail
