// The HTTP client against a socket that answers as each test says.
#include "engine/http/Http.h"

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <poll.h>

#include "base/Files.h"
#include "base/Format.h"
#include "engine/assets/AsyncOperation.h"
#include "tests/support/EngineTest.h"

using namespace Engine;
using testing::HasSubstr;

namespace {

// Plays the server on a loopback socket inside the test itself. A test sends a request, calls
// Answer to take it and reply, and then calls Step, since a completion is delivered in a frame and
// not when the bytes arrive.
class HttpClient : public EngineTest {
protected:
    HttpClient() {
        // The port stays zero, so the system picks a free one; getsockname reads it back for Root.
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        EXPECT_EQ(bind(_listener, reinterpret_cast<sockaddr*>(&address), size), 0);
        listen(_listener, 4);
        getsockname(_listener, reinterpret_cast<sockaddr*>(&address), &size);
        Root = Format("http://127.0.0.1:{0}/", ntohs(address.sin_port));
    }
    ~HttpClient() override {
        close(_listener);
        Files::DeleteFolder(Folder);
    }

    /// Takes the next request, which ends in `ending`, sends `reply` and hangs up. Gives the request.
    std::string Answer(const std::string& reply, const std::string& ending = "\r\n\r\n") {
        // Without a connection the request comes back empty, so a caller's match on it fails
        // instead of the test hanging.
        if (!AwaitInput(_listener)) return "";
        const int connection = accept(_listener, nullptr, nullptr);
        std::string request;
        // Reading byte by byte stops exactly after `ending`. For a request with a body, `ending`
        // must be the end of that body, because the blank line after the headers comes first.
        for (char letter; !request.ends_with(ending) && AwaitInput(connection) && read(connection, &letter, 1) == 1;)
            request += letter;
        // MSG_NOSIGNAL turns a client that has already hung up into an error result; a SIGPIPE
        // would end the whole test program.
        send(connection, reply.data(), reply.size(), MSG_NOSIGNAL);
        // The hang-up has to come before the wait: a reply shorter than its Content-Length ends
        // only when the connection does.
        close(connection);
        EXPECT_TRUE(Http::WaitUntilIdle(10));
        return request;
    }

    std::string Root;
    const std::string Folder = Files::CreateTemporaryFolder();

private:
    static bool AwaitInput(int descriptor) {
        pollfd wanted{descriptor, POLLIN};
        // The poll does not block, so between two looks the time goes to Http::WaitUntilIdle. The
        // loop gives up after 1000 looks.
        for (int attempt = 0; attempt < 1000 && poll(&wanted, 1, 0) == 0; ++attempt) Http::WaitUntilIdle(0.01f);
        return wanted.revents != 0;
    }

    const int _listener = socket(AF_INET, SOCK_STREAM, 0);
};

TEST_F(HttpClient, SendsHeadersInOrderAndCompletesOnlyInAFrame) {
    const auto request = New<HttpRequest>(HttpMethod::Post, Root + "a/vc.bytes/../b");
    // Setting a header again keeps its first place but takes the last value, so "zeta: 1" still
    // comes before Authorization.
    request->SetHeader("zeta", "old");
    request->SetHeader("Authorization", "");
    request->SetHeader("Content-Type", "application/json");
    request->SetHeader("zeta", "1");
    // A line break inside a value would start a header of its own, so it is refused with an
    // exception.
    EXPECT_THROW(request->SetHeader("a", "b\r\nc: d"), ArgumentError);
    request->Body = "{}";
    int completions = 0;
    request->OnFinished = [&](Ref<HttpRequest>, Ref<HttpResponse>) { ++completions; };
    request->Send();

    EXPECT_THAT(
        Answer("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nhi", "{}"),
        AllOf(HasSubstr("POST /a/b "), HasSubstr("zeta: 1\r\nAuthorization:\r\nContent-Type: application/json\r\n")));
    EXPECT_EQ(completions, 0);
    // The reply has been read in full, yet the request counts as in flight until a frame delivers
    // it.
    EXPECT_EQ(Http::InFlight(), 1);
    Step(2);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(request->IsSuccess());
    EXPECT_EQ(request->Text(), "hi");
}

TEST_F(HttpClient, TellsFailuresApart) {
    const auto request = HttpRequest::Download(Root, Folder + "/file");
    Answer("HTTP/1.1 404 Not Found\r\nContent-Length: 2\r\n\r\nno");
    Step();
    EXPECT_EQ(request->ErrorText(), "HTTP 404 Not Found");
    EXPECT_FALSE(Files::Exists(Folder + "/file"));

    request->Send();
    // Nine bytes arrive where 99 were promised: that is an Error without a response, unlike the
    // 404, which has a status to report.
    Answer("HTTP/1.1 200 OK\r\nContent-Length: 99\r\n\r\ncut short");
    Step();
    EXPECT_EQ(request->State(), HttpState::Error);
    EXPECT_FALSE(request->Response());

    // The backlog lets this connection open although nobody accepts it, so the time limit is what
    // ends the request.
    const auto unanswered = HttpRequest::Get(Root, 0.2f);
    const auto local = HttpRequest::Get("file:///etc/passwd");
    // Even a scheme that is refused reports its failure in a frame, not from within Get.
    EXPECT_FALSE(local->IsDone());
    Http::WaitUntilIdle(10);
    Step();
    EXPECT_EQ(unanswered->State(), HttpState::TimedOut);
    EXPECT_EQ(local->Result(), HttpResult::ConnectionError);
}

TEST_F(HttpClient, DownloadsToAFileThatAnAbortRemoves) {
    const std::string path = Folder + "/new/file";
    const std::string reply = "HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Length: 4\r\n\r\ndata";
    const auto request = HttpRequest::Download(Root, path);
    Answer(reply);
    Step();
    EXPECT_EQ(Files::Read(path), "data");

    request->Send();
    Answer(reply);
    // The second reply has arrived but no frame has run, so there is still something to abort. The
    // file of the first download does not come back.
    request->Abort();
    EXPECT_FALSE(Files::Exists(path));
}

TEST_F(HttpClient, ACompletionMayAbortAnotherRequestAndSendItsOwnAgain) {
    Http::SetResponder([](Ref<HttpRequest>) { return New<HttpResponse>(200, "ok"); });
    const auto first = HttpRequest::Get(Root);
    const auto second = HttpRequest::Get(Root);
    second->OnFinished = [](Ref<HttpRequest>, Ref<HttpResponse>) { FAIL(); };
    first->OnFinished = [&](Ref<HttpRequest>, Ref<HttpResponse>) {
        second->Abort();
        // The handler is cleared before sending again, or the next completion would run it once
        // more and send without end.
        first->OnFinished = nullptr;
        first->Send();
    };
    Step();
    EXPECT_EQ(second->State(), HttpState::Aborted);
    EXPECT_FALSE(first->IsDone());
    Step();
    EXPECT_TRUE(first->IsSuccess());
    // The responder belongs to Http and not to a request, so it is taken out again for the tests
    // that use the socket.
    Http::SetResponder(nullptr);
}

TEST_F(HttpClient, ARequestThatAHostMessageSendsIsAnsweredInTheNextFrameHoweverFastTheReply) {
    Http::SetResponder([](Ref<HttpRequest>) { return New<HttpResponse>(200, "ok"); });
    Ref<HttpRequest> request;
    // A finished load is a host message, handed over before the replies of its frame are read.
    AsyncOperation::Start([&] { request = HttpRequest::Get(Root); });
    Step();
    // Stops here if the load did not finish in the first frame, before the null reference is used.
    ASSERT_TRUE(request);
    EXPECT_FALSE(request->IsDone());
    Step();
    EXPECT_TRUE(request->IsSuccess());
    Http::SetResponder(nullptr);
}

}  // namespace
