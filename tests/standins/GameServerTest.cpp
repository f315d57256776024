/*
 * Checks the rules of the game server by sending it commands and reading its answers and stored
 * state. Most tests run through the fixture, which logs in first, so a new player with 100 gems,
 * 30 energy and 500 gold is the usual start; Arrange then changes that state, and Clock::Advance
 * moves time where a rule depends on it. CodeOf and Post send a command, while OnServer and Count
 * look at what the server holds afterwards. The last test builds servers of its own on a temporary
 * folder, to see what outlives one of them.
 */
#include "standins/server/GameServer.h"

#include <gmock/gmock.h>

#include <filesystem>

#include "base/Clock.h"
#include "base/Files.h"
#include "config/sheets/ConstConfig.h"
#include "config/tables/HeroTables.h"
#include "config/tables/ItemTables.h"
#include "net/http/NetConfigs.h"
#include "net/login/LoginServer.h"
#include "tests/support/ServerTest.h"
#include "tests/support/Tables.h"

using namespace Server;

namespace {

constexpr int Hour = 3600;

class GameServerTest : public ServerTest {
public:
    GameServerTest() { LogIn(); }

    /// 0 for success.
    int CodeOf(const std::string& command, const std::string& body = "",
               const Map<std::string, std::string>& headers = {}) {
        return Post(command, body, headers)["code"].AsInt();
    }
    // An item the bag has no entry for reads as null and counts as 0.
    int Count(int itemId) {
        const Json count = OnServer("Bag.contents." + ToText(itemId));
        return count.IsNull() ? 0 : count.AsInt();
    }
    // Writes a won battle of chapter 1 on day 5, with the fields in changes put over it. Each call
    // takes the next gameId, because the server refuses a battle it has already settled; to send
    // one twice, keep the returned text.
    std::string Settlement(const std::string& changes) {
        Json body = Json::Parse(R"({"chapterId": 1, "day": 5, "success": true, "isEnhance": false, "cost": {"1": 0}})");
        body.Set("gameId", ++_lastBattle);
        // The parsed object is named in the loop header so that it lives as long as the loop over
        // its fields.
        for (const Json changed = Json::Parse(changes); const auto& [name, value] : changed.AsObject())
            body.Set(name, value);
        return body.Write();
    }

private:
    int _lastBattle = 0;
};

int Number(Code code) {
    return static_cast<int>(code);
}

TEST_F(GameServerTest, ALoginNeedsItsSignatureOrAPlatformsCode) {
    // The login the fixture made serves as a correctly signed sample. Each replay alters one
    // header, and an empty body argument means the original body.
    const Json genuine = Requests("login")[0];
    const auto replay = [&](const std::string& header, const std::string& value, const std::string& body = "") {
        Map<std::string, std::string> headers;
        for (const auto& [name, text] : genuine["headers"].AsObject()) headers.Add(name, text.AsString());
        headers.Set(header, value);
        return CodeOf("login", body.empty() ? genuine["body"].Write() : body, headers);
    };
    // The control case: a header outside the signature may change, so the failures below come from
    // the value altered and not from sending the login again.
    EXPECT_EQ(replay("accept", "*/*"), 0);
    EXPECT_EQ(replay("timestamp", "1767614401"), Number(Code::SignError));
    EXPECT_EQ(replay("sign", ""), Number(Code::SignError));
    EXPECT_EQ(replay("accept", "*/*", R"({"deviceId": "another", "loginType": 0})"), Number(Code::SignError));
    EXPECT_EQ(replay("bid", "other"), Number(Code::LoginError));
    // Here the sign is empty too, yet the answer is LoginError: a body with platform codes is
    // judged by those codes, and both are empty.
    EXPECT_EQ(replay("sign", "", R"({"jsCode": "", "qqAccessToken": ""})"), Number(Code::LoginError));
    // The quote and SQL words are taken as plain text of a code, and the session of the fixture
    // still answers afterwards.
    EXPECT_EQ(replay("sign", "", R"({"jsCode": "'; DROP TABLE players; --"})"), 0);
    EXPECT_EQ(CodeOf("getEnergy"), 0);
}

TEST_F(GameServerTest, BadRequestsAreRefusedAndChangeNothing) {
    // One gem short of the 50 that a purchase of type 1, a revival and the costs of 50 below ask
    // for.
    Arrange(R"({"items": {"1": 49}})");
    const Json before = OnServer("User"), bag = OnServer("Bag");
    // Besides malformed bodies, the cases hold some near misses. The type 4294967296 is 2^32,
    // which would wrap to the valid type 0 if cut to 32 bits. The cost of one gold and 50 gems can
    // be met only in its first part, so the bag compared at the end also shows that nothing is
    // taken when one part is lacking.
    const struct {
        std::string Command, Body;
        Code Answer;
    } cases[] = {
        {"buyEnergy", "{", Code::ParamError},
        {"buyEnergy", "[]", Code::ParamError},
        {"buyEnergy", "", Code::ParamError},
        {"buyEnergy", R"({"type": "0"})", Code::ParamError},
        {"buyEnergy", R"({"type": 4294967296})", Code::ParamError},
        {"buyEnergy", R"({"type": 1})", Code::BuyEnergyError},
        {"buyEnergy", R"({"type": 2})", Code::BuyEnergyError},
        {"revivePlayer", "", Code::ReviveFailed},
        {"clientCostItems", R"({"cost": {"1": -5}})", Code::ParamError},
        {"clientCostItems", R"({"cost": {"0": 1, "1": 50}})", Code::DataError},
        {"enterChapter", R"({"chapterId": 987654, "chapterType": 2})", Code::EnterLevelError},
        {"settleChapter", Settlement(R"({"chapterId": 2})"), Code::LevelSettleError},
        {"settleChapter", Settlement(R"({"day": 6})"), Code::LevelSettleError},
        {"settleChapter", Settlement(R"({"cost": {"1": 50}})"), Code::LevelSettleError},
        {"settleChapter", Settlement(R"({"isEnhance": null})"), Code::ParamError},
        {"giveEverything", "", Code::UndefinedError},
    };
    for (const auto& one : cases)
        EXPECT_EQ(CodeOf(one.Command, one.Body), Number(one.Answer)) << one.Command << one.Body;
    // Type 0 costs no gems and would succeed here, so these two refusals come from the headers
    // alone.
    EXPECT_EQ(CodeOf("buyEnergy", R"({"type": 0})", {{"authorization", "guess"}}), Number(Code::TokenVerifyFailure));
    EXPECT_EQ(CodeOf("buyEnergy", R"({"type": 0})", {{"requestid", ""}}), Number(Code::ParamError));
    EXPECT_EQ(OnServer("User"), before);
    EXPECT_EQ(OnServer("Bag"), bag);
}

TEST_F(GameServerTest, ARepeatedRequestGetsItsFirstReply) {
    const Map<std::string, std::string> sameId{{"requestid", "same"}};
    const Json first = Post("buyEnergy", R"({"type": 1})", sameId);
    // 50 gems buy 15 energy: 100 - 50 = 50 and 30 + 15 = 45. Bought energy may pass the 30 at
    // which recovery stops.
    EXPECT_EQ(first["data"]["UpdateData"], Json::Parse(R"({"bag": [{"id": 1, "count": 50}, {"id": 2, "count": 45}]})"));
    EXPECT_EQ(Post("buyEnergy", R"({"type": 1})", sameId), first);
    // A second purchase would have left 0 gems, so the repeat was answered without being carried
    // out.
    EXPECT_EQ(Count(Gems), 50);
    // The 50 gems left would pay for a revival; it is refused because the id already belongs to
    // another command.
    EXPECT_EQ(CodeOf("revivePlayer", "", sameId), Number(Code::RequestIdRepetition));

    // The second logout still gets 0 although the first ended the session, so a known request id
    // must be looked up before the token is checked.
    for (int i = 0; i < 2; ++i) EXPECT_EQ(CodeOf("logout", "", {{"requestid", "leave"}}), 0);
    EXPECT_EQ(CodeOf("getEnergy"), Number(Code::TokenVerifyFailure));
}

TEST_F(GameServerTest, ALogoutKeepsThePlayerAndADeletionDoesNot) {
    Arrange(R"({"items": {"1": 7}})");
    Post("logout");
    LogIn();
    EXPECT_EQ(Count(Gems), 7);
    EXPECT_EQ(CodeOf("deleteUser"), 0);
    EXPECT_EQ(CodeOf("getEnergy"), Number(Code::TokenVerifyFailure));
    // The player reads as a new one again, with the starting 100 gems instead of the 7 kept
    // through the logout.
    EXPECT_EQ(Count(Gems), 100);
}

TEST_F(GameServerTest, EnergyRecoversUpToItsCapAndIsNoReward) {
    Arrange(R"({"items": {"2": 10}})");
    const std::int64_t start = StartUtcMilliseconds / 1000;
    Clock::Advance(2 * 360 + 50);
    // 770 seconds hold two full periods of 360, so energy goes from 10 to 12. The recovery time
    // moves by 720 only, which leaves the other 50 seconds counting towards the next point.
    EXPECT_EQ(Post("getEnergy")["data"], Json(JsonObject{{"energy", 12}, {"lastEnergyRecoverTime", start + 2 * 360}}));
    Clock::Advance(5 * Hour);
    // Five hours would give 50 more points, but recovery stops at 30. The reply lists only the
    // gems paid, since recovered energy is not reported as a gain.
    EXPECT_EQ(Post("revivePlayer")["data"]["UpdateData"]["bag"], Json::Parse(R"([{"id": 1, "count": 50}])"));
    EXPECT_EQ(Count(Energy), 30);
}

TEST_F(GameServerTest, DailyLimitsEndAtMidnight) {
    Arrange(R"({"items": {"1": 100, "6": 1}})");
    // Repeats a command until it is refused and returns how often it worked. The bound of 10 ends
    // the loop if a limit should be missing.
    const auto useUp = [&](const char* command, const char* body) {
        int uses = 0;
        while (uses < 10 && CodeOf(command, body) == 0) ++uses;
        return uses;
    };
    EXPECT_EQ(useUp("buyEnergy", R"({"type": 0})"), 3);
    EXPECT_EQ(useUp("oneClickFormation", R"({"type": 1})"), 4) << "free, ticket, 40 gems, 60 gems";
    // The ticket and 40 + 60 gems are used up, which also shows that the three energy refills of
    // type 0 cost no gems.
    EXPECT_EQ(Count(Gems) + Count(6), 0);

    // The test starts at noon of the server's day: ten seconds before midnight the limit still
    // holds, and the next ten seconds lift it.
    Clock::Advance(12 * Hour - 10);
    EXPECT_EQ(useUp("buyEnergy", R"({"type": 0})"), 0);
    Clock::Advance(10);
    // An unrelated command carries the reset counts, because the first reply after midnight has to
    // tell the client about them.
    const Json reply = Post("finishAdTask")["data"];
    EXPECT_EQ(reply["UpdateData"]["dailyReset"]["oneClickFormation"], Json::Parse(R"({"1": 0})"));
    EXPECT_EQ(reply["User"]["adEnergyRecoverCount"], Json(0));
    EXPECT_EQ(useUp("buyEnergy", R"({"type": 0})"), 3);
}

TEST_F(GameServerTest, AWinPaysLootLevelsUpAndOpensTheNextChapterOnce) {
    // The text is kept, as the same battle is sent again below.
    const std::string win = Settlement(R"({"isEnhance": true, "cost": {"1": 20}, "taskCount": {"KillMonster": 9}})");
    const Json reply = Post("settleChapter", win)["data"];
    // Each number is the day reached: chapter 1 stands at 5, and chapter 2 has just opened at 0.
    EXPECT_EQ(reply["User"]["chapters"], Json::Parse(R"({"1": 5, "2": 0})"));
    EXPECT_EQ(reply["User"]["playerLv"], Json(2));
    EXPECT_EQ(reply["Expand"]["enhanceItems"], Json::Parse(R"({"0": 150})"));
    EXPECT_EQ(reply["UpdateData"]["Lords"]["curLord"], Json(1));
    EXPECT_EQ(reply["UpdateData"]["Power"]["lords"]["1"], Json(50));
    // The advert adds half of the 300 loot again, which is the 150 in enhanceItems; the total is
    // 1050.
    EXPECT_EQ(Count(Gold), 500 + 300 + 150 + 100) << "start, loot, advert, level-up";
    EXPECT_EQ(Count(Gems), 100 - 20 + 20);
    EXPECT_EQ(Count(Energy), 30 - 5 + 10);
    EXPECT_EQ(Count(Experience), 50 - 40);
    // How the cards fall among the four heroes is random, so only their sum can be checked.
    EXPECT_EQ(Count(101) + Count(102) + Count(103) + Count(104), 10) << "only cards of heroes that were open";
    EXPECT_EQ(OnServer("Own.counts.KillMonster"), Json(9));

    // This goes out under a new request id, so it is not answered from the first reply: the
    // battle's own number gets it refused.
    EXPECT_EQ(CodeOf("settleChapter", win), Number(Code::LevelSettleError));
    // A lost battle still records its day, so chapter 2 rises from 0 to 2, but the loss on day 1
    // below does not lower the 5 of chapter 1.
    Post("settleChapter", Settlement(R"({"chapterId": 2, "day": 2, "success": false})"));
    Post("settleChapter", Settlement(R"({"day": 1, "success": false})"));
    EXPECT_EQ(OnServer("User.chapters"), Json::Parse(R"({"1": 5, "2": 2})"));
}

TEST_F(GameServerTest, SkinsAreBoughtOnceAndWornOnlyWhenOwned) {
    // Only 10102 has a lock, priced at 30 of item 1, the gems. 10103 has no price and so cannot be
    // bought, and 10501 belongs to hero 105, whom the player does not have.
    InstallTable<HeroSkinConfigTable>({"Id=10101 HeroId=101", "Id=10102 HeroId=101 LockType=1 LockParam=1 LockValue=30",
                                       "Id=10103 HeroId=101", "Id=10501 HeroId=105"});
    const auto send = [&](const char* command, int skin) {
        return CodeOf(command, Json(JsonObject{{"skinId", skin}}).Write()) == 0;
    };
    EXPECT_FALSE(send("skinUse", 10102));
    EXPECT_FALSE(send("skinUse", 10501));
    EXPECT_FALSE(send("skinBuy", 10103));
    EXPECT_TRUE(send("skinBuy", 10102));
    EXPECT_FALSE(send("skinBuy", 10102));
    EXPECT_TRUE(send("skinUse", 10102));
    // 100 - 30: the refused second purchase took nothing.
    EXPECT_EQ(Count(Gems), 70);
    // Read before 10101 is put on, because a hero wears one skin and the next use replaces the
    // entry.
    EXPECT_EQ(OnServer("Skin"), Json::Parse(R"({"used": {"101": 10102}, "bought": [10102]})"));
    EXPECT_TRUE(send("skinUse", 10101));
}

TEST_F(GameServerTest, AVerifiedIdentityLeavesOnlyTheAgeAndOneAward) {
    Arrange(R"({"Own.age": 0})");
    const auto verify = [&](const char* number) {
        return Post("identityIdCard", Json(JsonObject{{"name", "Ann"}, {"idCard", number}}).Write())["data"]["success"]
            .AsBool();
    };
    // The wrong numbers are an empty one, one with a 1 in place of the final x, and one that lacks
    // its last character.
    for (const char* wrong : {"", "110105194912310021", "11010519491231002"}) EXPECT_FALSE(verify(wrong)) << wrong;
    // Verifying again succeeds as well, but the 50 gems are paid once: 100 + 50 = 150.
    for (int i = 0; i < 2; ++i) EXPECT_TRUE(verify("11010519491231002x"));
    EXPECT_EQ(OnServer("Own.age"), Json(76));
    EXPECT_EQ(Count(Gems), 150);
}

TEST_F(GameServerTest, BoxesAndRandomCardsBecomeWhatTheyHold) {
    InstallTable<DrawCardsConfigTable>({"Id=1 Items=0:10 DrawPool=1:3"});
    InstallTable<ItemBoxConfigTable>({"Id=21 FixedRewards=item:6:1 RandomRewards=item:7:2|item:8:2"});
    // Two draws of box 1 give 2 x 10 gold and 2 x 3 cards. Three of item 21 open at once into 3 x
    // 1 of item 6 and 3 x 2 of either item 7 or item 8. The entry with two numbers, 4 and 6, is a
    // range with both ends included.
    Arrange(R"({"give": "box:1:2|item:21:3|item:10:4:6|equip:7:2"})");
    EXPECT_EQ(Count(Gold), 520);
    EXPECT_EQ(Count(101) + Count(103), 6) << "the heroes of quality 1";
    // The box itself never stays in the bag; only its contents do.
    EXPECT_EQ(Count(21), 0);
    EXPECT_EQ(Count(6), 3);
    EXPECT_EQ(Count(7) + Count(8), 6);
    EXPECT_THAT(Count(10), testing::AnyOf(4, 5, 6));
    EXPECT_EQ(OnServer("Lords.equips").Count(), 2);
    // A misspelt field name throws, so an arrangement cannot silently miss its target.
    EXPECT_THROW(Arrange(R"({"User.playerLevel": 3})"), KeyError);
}

TEST_F(GameServerTest, ItsFolderKeepsPlayersButNoSecretsAndOnlyStorageIsServed) {
    const std::string folder = Files::CreateTemporaryFolder(), account = "a-secret-account";
    const Request login{true,
                        "brannock/api/v1/login",
                        {{"bid", App::Authentication::LoginServer::BundleDigest()}},
                        Json(JsonObject{{"jsCode", account}}).Write()};
    // This server lives for one statement only, so what is read next is what it left on disk.
    const std::string token = Json::Parse(GameServer({folder}).Handle(login).Body)["data"]["token"].AsString();
    const std::string stored = Files::Read(folder + "/players.db");
    EXPECT_EQ(stored.find(token), stored.npos);
    EXPECT_EQ(stored.find(account), stored.npos);
    EXPECT_EQ(std::filesystem::status(folder + "/players.db").permissions(), std::filesystem::perms(0600));
    {
        GameServer server({folder});
        // A second server on the same folder accepts the token of the first: sessions survive a
        // restart although the file does not hold the token's text.
        const Request energy{true, "brannock/api/v1/getEnergy", {{"authorization", token}, {"requestid", "1"}}};
        EXPECT_EQ(Json::Parse(server.Handle(energy).Body)["data"]["energy"], Json(30));

        Files::Write(folder + "/storage/release/server_address.txt", "elsewhere");
        EXPECT_EQ(server.Handle({false, "release/server_address.txt"}).Body, "elsewhere");
        // Two paths climb out of the storage folder, one is absolute and one names a folder; each
        // gets the same answer as a file that does not exist.
        for (const std::string& path :
             List<std::string>{"../players.db", "release/../../players.db", folder + "/players.db", "release"}) {
            EXPECT_EQ(server.Handle({false, path}).Status, Response::NotFound) << path;
        }
        // Built with nothing but a folder, the server does not offer the command that sets up test
        // players.
        EXPECT_EQ(server.Handle({true, "test/player", {}, R"({"account": "a"})"}).Status, Response::NotFound);
    }
    Files::DeleteFolder(folder);
}

}  // namespace
