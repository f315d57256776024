// One exchange on the network. Only the HTTP client uses this.
#pragma once

#include <curl/curl.h>

#include <fstream>

#include "engine/host/Time.h"
#include "engine/http/Http.h"

namespace Engine::HttpDetail {

/// Stops when freed.
class Transfer {
public:
    explicit Transfer(Ref<HttpRequest> request) : Request(std::move(request)) {}
    Transfer(const Transfer&) = delete;
    ~Transfer();

    void Start(CURLM* pool, long idleSeconds);
    /// Ends it with what the network reported.
    void End(CURLcode code);
    /// Ends it with a reply from elsewhere; none is a connection error.
    void End(const Ref<HttpResponse>& reply);
    void RemoveFile();

    bool HasEnded() const { return State != HttpState::Processing; }
    bool IsOnNetwork() const { return _handle != nullptr; }
    float Progress() const;

    const Ref<HttpRequest> Request;
    Ref<HttpResponse> Response = New<HttpResponse>();
    HttpState State = HttpState::Processing;
    std::string ErrorText;
    /// A request ends in a frame after the one that sent it, however quickly the reply comes.
    const int SentFrame = Time::FrameCount();

private:
    static std::size_t OnHeader(char* bytes, std::size_t, std::size_t count, void* self);
    static std::size_t OnBody(char* bytes, std::size_t, std::size_t count, void* self);

    void SetMethod();
    void SetHeaders();
    void ReadHeader(std::string_view line);
    bool Store(std::string_view bytes);
    void Succeed();

    CURLM* _pool = nullptr;
    CURL* _handle = nullptr;
    curl_slist* _headers = nullptr;
    std::ofstream _file;
    std::string _filePath;
};

}  // namespace Engine::HttpDetail
