// Play-time and spending limits for minors.
#include "platform/identity/AntiAddictionManager.h"

#include <algorithm>

#include "battle/GameManager.h"
#include "config/ConfigManager.h"
#include "config/tables/StoreTables.h"
#include "data/DB.h"
#include "engine/scene/Instantiate.h"
#include "foundation/layers/LayerManager.h"
#include "foundation/time/TimeManager.h"
#include "foundation/time/TimeUtil.h"
#include "net/http/HttpManager.h"
#include "net/login/LoginManager.h"
#include "platform/identity/IdentityVerify.h"
#include "startup/assets/AssetBundleManager.h"
#include "ui/common/messages/MessageTip.h"

namespace App::UI::AntiAddiction {
namespace {

using App::AntiAddiction::IdentityVerify::IdentityVerifyHelper;

constexpr int AdultAge = 18;
// The hour in which play is allowed. The window closes at PlayHour + 1, so changing this moves
// both ends.
constexpr int PlayHour = 20;

DateTime ServerLocalTime() {
    // Starts from the server's time, so changing the clock on the device does not move the window.
    return TimeUtil::TimeStampToDateTime(TimeManager::ServerTimeUTC());
}

bool IsPlayDay(DateTime date) {
    const DayOfWeek day = date.DayOfWeek();
    // The holiday flag comes from the user's data and opens the day whatever the weekday.
    return DB::User->IsHoliday() || day == DayOfWeek::Friday || day == DayOfWeek::Saturday || day == DayOfWeek::Sunday;
}

}  // namespace

Ref<GameTimeEndLayer> GameTimeEndLayer::Create(const Ref<Transform>& parent, Action<> onLogout) {
    // Here `onLogout` is dropped and the layer keeps an empty action, which sends ClickBtnLogout
    // down its own logout path.
    if (!parent) {
        return LayerManager::Instance()->LoadContent<GameTimeEndLayer>(LayerId::Popup,
                                                                       "ui/antiaddiction/GameTimeEndLayer");
    }
    const auto original = AssetBundleManager::Instance()->LoadAsset<GameObject>("ui/antiaddiction", "GameTimeEndLayer");
    Ref<GameTimeEndLayer> notice = Instantiate(original, parent)->GetComponent<GameTimeEndLayer>();
    notice->_onLogout = std::move(onLogout);
    return notice;
}

void GameTimeEndLayer::ClickBtnLogout() {
    if (_onLogout) {
        _onLogout();
    } else {
        // A running battle is left before the session ends; the check avoids asking for a battle
        // manager when none is live.
        if (IsServiceLive<GamePlay::GameManager>()) GamePlay::GameManager::Instance()->ExitGameBefore();
        LoginManager::Instance()->Logout();
    }
    Close();
}

bool AntiAddictionManager::IsVerify() const {
    // Age 0 stands for a player who has not been verified. HttpIdentityVerify sets the real age.
    return DB::User->Age() > 0;
}

bool AntiAddictionManager::IsAdult() const {
    // An unverified player has age 0 and so counts as a minor here.
    return DB::User->Age() >= AdultAge;
}

bool AntiAddictionManager::VerifyTime() {
    // The old window is cleared first, so a refusal below leaves no time running and Update idle.
    // The player's age is not looked at; that is left to the caller.
    _gameDuration = 0;
    _windowEnd.reset();
    _noticeShown = false;
    const DateTime now = ServerLocalTime();
    if (now.Hour() != PlayHour || !IsPlayDay(now)) return false;

    // At 20:15:30 this gives 21:00:00 - 20:15:30 = 2670 seconds. At 21:00:00 the hour no longer
    // matches, so the result is never zero or negative.
    _gameDuration = (now.Date().AddHours(PlayHour + 1) - now).TotalSeconds();
    _windowEnd = static_cast<double>(TimeManager::ServerTimeUTC()) + _gameDuration;
    return true;
}

void AntiAddictionManager::Update() {
    // Age is tested on each update, so a player verified as an adult during the hour is no longer
    // counted down.
    if (!_windowEnd || IsAdult()) return;
    // Counted on the server's clock: frame time stops while the application is paused, and a minor could sit out the
    // end of the hour in the background and play on.
    _gameDuration = std::max(0.0, *_windowEnd - TimeManager::ServerTimeUTCDecimal());
    // The weak reference is set while a notice exists, which keeps a second one from opening on
    // top of it.
    if (IsPlaying() || _endNotice) return;
    // For the first notice of a window the exchange yields false and the login tests are skipped.
    // From then on the flag is true and both tests apply.
    const Ref<HttpManager> http = HttpManager::Instance();
    // Again while logged in and not logging out: entering a battle closes it, a failed logout keeps the session.
    if (std::exchange(_noticeShown, true) &&
        (!http->Logined() || http->IsAwaiting(Authentication::LoginServer::LogoutUrl)))
        return;
    _endNotice = GameTimeEndLayer::Create();
}

void AntiAddictionManager::HttpIdentityVerify(const std::string& fullName, const std::string& idNumber,
                                              Action<int> finish) {
    const Ref<HttpHolder> request =
        HttpManager::Instance()->Command("identityIdCard", {{"name", fullName}, {"idCard", idNumber}, {"type", 1}});
    request->SetReconnectEnable(false);
    // The number and the callback are captured by value, because the answer arrives after this
    // method has returned.
    request->OnSucceed = [idNumber, finish](const Json& data) {
        // An answer from the server is not yet a success: data that is no object, or whose
        // "success" is missing or not true, ends as Mismatch.
        const bool isVerified = data.IsObject() && data.AsObject().GetOrDefault("success") == Json(true);
        // The age is derived from the number, not from the reply, and is stored before `finish`
        // runs, so the callback can already rely on IsAdult.
        if (isVerified) DB::User->SetAge(IdentityVerifyHelper::AgeOn(idNumber, ServerLocalTime()));
        finish.InvokeSafe(isVerified ? IdentityVerifyHelper::Valid : IdentityVerifyHelper::Mismatch);
    };
    // A failed request gives the same result as a refusal; the caller cannot tell them apart.
    request->OnFailure = [finish](int) { finish.InvokeSafe(IdentityVerifyHelper::Mismatch); };
    HttpHolderExtends::Send(request);
}

bool AntiAddictionManager::CheckPurchase(float price) const {
    if (IsAdult()) return true;
    const auto bands = ConfigManager::GetConfig<AntiAddictionConfigTable>();
    // Row ids are taken to run from 1 to the row count without gaps.
    for (int id = 1; id <= bands->GetRowCount(); ++id) {
        const Ref<AntiAddictionConfig> band = bands->GetRowData(id);
        // The band's age is an exclusive upper bound: a band of 16 covers a player of 15 but not
        // one of 16. Every band above the player's age is checked, so the strictest limit decides.
        if (band->Age <= DB::User->Age()) continue;
        const bool isTooDear = price > static_cast<float>(band->PurchaseOnce);
        // The total includes this purchase, and reaching a limit exactly is allowed. With 150
        // spent and a total of 200, a price of 50 passes and 60 is refused. When both limits are
        // broken, the hint for the single purchase is shown.
        if (isTooDear || DB::User->RechargeAmount() + price > static_cast<float>(band->PurchaseTotal)) {
            MessageTip::Create(isTooDear ? band->PurchaseOnceHint : band->PurchaseTotalHint);
            return false;
        }
    }
    return true;
}

void AntiAddictionManager::ModifyRechargeAmount(float value) {
    // CheckPurchase only reads this sum, so a purchase counts towards the total once it has been
    // added here.
    DB::User->SetRechargeAmount(DB::User->RechargeAmount() + value);
}

}  // namespace App::UI::AntiAddiction
