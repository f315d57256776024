// The game server's replies: the envelope, the player data at login, and the changes that a command's reply carries.
#include "engine/http/Http.h"
#include "net/CommonResponseDataHandle.h"
#include "net/http/HttpHolder.h"
#include "net/http/HttpManager.h"
#include "net/login/LoginManager.h"
#include "tests/fuzz/Fixtures.h"
#include "tests/fuzz/Fuzz.h"

namespace {

/// Each reply arrives on a frame of its own; no handler here waits for longer.
constexpr float ReplyLimitSeconds = 5;

std::string reply;

ServerTest& Server() {
    return Fuzz::Environment<ServerTest>();
}

/// The first byte chooses who receives the rest.
enum class Receiver : char { UserData = 'U', Award = 'A', Changes = 'C' };

void SetUp(const std::string& seeds) {
    ServerTest& server = Server();
    server.LogIn();
    server.Arrange(R"({"chapter": 3, "items": {"1": 500, "2": 20}, "heroes": {"101": 5}})");
    Fuzz::WriteSeed(seeds, "user-data", "U" + server.Post("appGetUserData").Write());
    for (const char* command : {"buyEnergy", "getDailyReward", "appGetUserData"}) {
        const std::string envelope = server.Post(command).Write();
        Fuzz::WriteSeed(seeds, std::string("award-") + command, "A" + envelope);
        Fuzz::WriteSeed(seeds, std::string("changes-") + command, "C" + envelope);
    }
    Fuzz::Forget(server);
    Http::SetResponder([](Ref<HttpRequest>) { return New<HttpResponse>(200, reply); });
}

void Run(std::string_view input) {
    if (input.empty()) return;
    const auto receiver = static_cast<Receiver>(input.front());
    reply = input.substr(1);
    if (receiver == Receiver::UserData) {
        LoginManager::Instance()->GetUserData();
    } else if (receiver == Receiver::Award || receiver == Receiver::Changes) {
        const auto request = HttpManager::Instance()->Command("fuzzCommand");
        request->OnSucceed = [receiver](const Json& data) {
            if (receiver == Receiver::Award) return CommonResponseDataHandle::ReceiveAward(data);
            CommonResponseDataHandle::ShowReceiveAward(CommonResponseDataHandle::UpdateDataResponse(data));
        };
        HttpHolderExtends::Send(request, false);
    } else {
        return;
    }
    EngineTest::StepUntil([] { return Http::InFlight() == 0; }, ReplyLimitSeconds);
    EngineTest::Step(2);
    Fuzz::Forget(Server());
}

const bool registered = Fuzz::Register({"reply", SetUp, Run});

}  // namespace
