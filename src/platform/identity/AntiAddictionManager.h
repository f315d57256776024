// The limits on when a minor may play, and on what a minor may spend.
#pragma once

#include "foundation/MonoSingleton.h"
#include "foundation/layers/PopupLayerContent.h"

namespace App::UI::AntiAddiction {

/// Says that the time to play is over. The only way on is to log out.
class GameTimeEndLayer : public PopupLayerContent {
public:
    /// Without a parent it opens over the running game, and its button logs out instead of running `onLogout`.
    static Ref<GameTimeEndLayer> Create(const Ref<Transform>& parent = nullptr, Action<> onLogout = {});

    void ClickBtnLogout();

private:
    Action<> _onLogout;
};

/// A minor plays from 20:00 to 21:00, by the server's clock, on Fridays, weekends and holidays.
class AntiAddictionManager : public MonoSingleton<AntiAddictionManager> {
public:
    static constexpr const char* APPID = "";
    static constexpr const char* SecretId = "";

    bool IsVerify() const;
    bool IsAdult() const;
    /// A minor's hour is running.
    bool IsPlaying() const { return _gameDuration > 0; }
    /// The seconds that are left of it.
    double GameDuration() const { return _gameDuration; }

    /// Whether a minor may play now; if so, play ends with the hour.
    bool VerifyTime();
    /// `finish` gets a result of `IdentityVerifyHelper`. A success sets the player's age.
    void HttpIdentityVerify(const std::string& fullName, const std::string& idNumber, Action<int> finish);

    /// Tells the player why, when it refuses. Amounts are in yuan.
    bool CheckPurchase(float price) const;
    void ModifyRechargeAmount(float value);

protected:
    void Update() override;

private:
    double _gameDuration = 0;
    /// In the server's Unix seconds; kept, across a logout or a change of account too, until the next `VerifyTime`.
    std::optional<double> _windowEnd;
    /// The notice has come for this window.
    bool _noticeShown = false;
    Weak<GameTimeEndLayer> _endNotice;
};

}  // namespace App::UI::AntiAddiction

using App::UI::AntiAddiction::AntiAddictionManager;
