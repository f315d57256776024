// Real-name verification. There is no register to ask: any well-formed number passes, and only the age is kept.
#include "base/DateTime.h"
#include "base/Text.h"
#include "config/sheets/ConstConfig.h"
#include "standins/server/Command.h"

namespace Server {
namespace {

// Checks the form of an identity number, derives an age from the eight birthday digits inside it,
// and stores that age for the player. An age of 0 means failure throughout, so nothing is stored
// or given for it.
constexpr int NumberLength = 18, BirthdayStart = 6, BirthdayLength = 8;

/// ISO 7064 MOD 11-2.
bool HasCheckCharacter(const std::string& number) {
    // The length comes first, as back() needs a text that is not empty.
    if (number.size() != NumberLength || !Strings::IsDigits(number.substr(0, NumberLength - 1))) return false;
    if (number.back() != 'X' && !Strings::IsDigit(number.back())) return false;
    int sum = 0;
    // Doubling at each step gives the last character weight 1, the one before it 2, then 4. The
    // remainder keeps the sum below 11.
    for (const char letter : number) sum = (sum * 2 + (letter == 'X' ? 10 : letter - '0')) % 11;
    return sum == 1;
}

/// 0 for a number that names nobody.
int AgeOf(const std::string& number, DateTime today) {
    if (!HasCheckCharacter(number)) return 0;
    const auto born = DateTime::TryParseExact(number.substr(BirthdayStart, BirthdayLength), "yyyyMMdd");
    if (!born) return 0;
    // Pairs compare the month, then the day: on 3 May, a birthday on 20 May is still ahead, which
    // takes off a year.
    const bool birthdayIsAhead = std::pair(today.Month(), today.Day()) < std::pair(born->Month(), born->Day());
    return std::max(today.Year() - born->Year() - (birthdayIsAhead ? 1 : 0), 0);
}

const Command identityIdCard("identityIdCard", Code::ParamError, [](Player& player, Call& call) {
    const int age = AgeOf(Strings::ToUpper(call.Text("idCard")), DateTime::FromUnixSeconds(player.Now()).ToLocalTime());
    const bool success = age > 0 && !Strings::IsBlank(call.Text("name"));
    call.Reply.Set("success", success);
    if (!success) return;
    // A stored age is above 0, so 0 means not yet verified. This must come before the age is set,
    // or the award would never be given.
    if (player.Int("Own.age") == 0) player.Give(Constants<ConstConfig>().IdentityVerifyAward);
    player.Set("Own.age", age);
});

}  // namespace
}  // namespace Server
