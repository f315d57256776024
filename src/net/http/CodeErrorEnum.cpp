/*
 * Ties the server's error codes to the text keys of the messages that the player sees. The table
 * is written by message, because many codes share one wording, and MessageKeysByCode turns it
 * round so that the code in a reply leads straight to its key. HttpManager::CodeError looks codes
 * up in that direction and shows NetworkErrorKey for a code without an entry. To give a code
 * another message, move it to another row of the table.
 */
#include "net/http/CodeErrorEnum.h"

#include "base/Map.h"

namespace HttpLibrary {

namespace {

using enum CodeErrorEnum;

// Each code belongs in one row only, since the reversed map has room for one key per code. Leaving
// a code out is no failure: the fallback in CodeError covers it, so a row is needed just where the
// player should read something more exact. The keys are plain strings that the compiler cannot
// check, while a misspelt code does not build.
const Base::Map<std::string, Base::List<CodeErrorEnum>> _codeMsg{
    {"Sever_Error_1", {TokenVerifyFailure, SignError}},
    {"Sever_Error_2", {LoginError}},
    {"Sever_Error_3", {ParamError, RequestIdRepetition, PVPSaveGameError}},
    {"Sever_Error_4",
     {UndefinedError,
      RequestFundError,
      DrawCardError,
      ReviveFailed,
      RequestSpecialBoxError,
      SpecialDrawCardError,
      RequestDailyGiftError,
      RefreshDailyGiftError,
      RequestDailyTaskError,
      RequestDailyTaskError2,
      RequestPassError,
      RequestfflineRewardError,
      RenameError,
      SetHeadIconFailed,
      RequestRankListError,
      RequestDailyChallengeError,
      RequestPiggyBankError,
      RequestChallengeTaskError,
      RequestActivityError,
      LostTempleTileMoveError,
      LostTempleEnergyRecoverError,
      LostTempleChallengeError,
      LostTempleFinishTileError,
      ActiveTalentError,
      TowerChallengeWipeError,
      RequestUserInfoError,
      SetHeadFrameError,
      CombineCollectionItemError,
      ActivityCollectionItemError,
      ClaimCollectionBoxError2}},
    {"Sever_Error_5",
     {ClaimRewardError, ClaimFirstChargeError, ClaimDailyTaskError2, ClaimDailyExtraTaskError2, ClaimOfflineRewardError,
      ClaimQuickOfflineRewardError, ClaimDailyChallengeBoxError, ClaimSupplyCardError, ClaimActivityRewardError,
      LostTempleClaimPassRewardError, LostTempleClaimMapRewardError, TowerChallengeClaimStarRewardError,
      ClaimTowerChallengeTaskError, ExchangeActivityRewardError, BossRushClaimBoxError, ClaimPassRewardError,
      ClaimCollectionBoxError}},
    {"Sever_Error_6",
     {LevelSettleError, DailyChallengeSettleError, ActivityLevelSettleError, TowerChallengeSettleError,
      BossRushSettleError, PVPSettleError}},
    {"Sever_Error_7", {InterfaceBusy}},
    {"Sever_Error_8",
     {BuyEnergyError, BuyFundError, BuyGoldError, BuyDailyGiftError, BuyGiftError, BuyPiggyBankFailed,
      BuyChapterGiftFailed, LostTempleBlackMarketError, ClaimAdPeriodShopItemError, BuyPVPChallengeCountError}},
    {"Sever_Error_9", {HeroLevelUpError}},
    {"Sever_Error_10", {HeroSetError, LostTempleSetHeroError}},
    {"Sever_Error_12", {ClaimFundError}},
    {"Sever_Error_13", {RequestOrderError, VerifyOrderError}},
    {"Sever_Error_14",
     {SevenDayError, DataError, LostTempleSupplyHeroError, LostTempleRelicError, RequestTowerChallengeError,
      RequestTalentError, RequestFlipBoardError}},
    {"Sever_Error_15", {RequestEmailError, NoSuchEmail}},
    {"Sever_Error_16",
     {SpecialAdsTaskFailed, ClaimLevelAdBoxError, ClaimLevelAdBoxError2, ClaimAdBoxTaskError,
      ClaimCollectionAdTaskError, ErrGuildPresidentLeave}},
    {"Sever_Error_17", {EnterLevelError}},
    {"Sever_Error_18", {PVPMatchError}},
    {"Player_Info_tips10", {NameIllegal}},
    {"Player_Info_tips11", {NameRepeat}},
    {"CodeTips1", {ExchangeCodeUsed}},
    {"FailedTips1", {ExchangeCodeOutOfDate}},
    {"FailedTips2", {ExchangeCodeError}},
    {"FailedTips3", {ExchangeCodeUsed2}},
    {"FailedTips4", {ExchangeCodeUsed3}},
    {"FailedTips5", {PlatformError}},
    {"FailedTips6", {ExchangeCodeError2, ExchangeCodeUnopen}},
    {"Update_Tips_Text1", {VersionTooOld}},
    {"Guild_Join_Fail_Limit3", {ErrGuildJoinCd}},
    {"Guild_Joined_Tips", {ErrGuildHasJoin}},
    {"Guild_Join_Fail_Limit4", {ErrGuildJoinFrequent}},
    {"Guild_Join_Fail_Limit2", {ErrGuildFull}},
    {"Guild_Applications_Full", {ErrGuildBuss}},
    {"Application_Rejection_Tips", {ErrGuildLimit}},
    {"Guild_Player_Inside", {ErrGuildInside}},
    {"Guild_Create_Renowned", {ErrGuildNameRepeat}},
    {"Guild_Player_Left", {ErrGuildMemberNotfound, ErrGuildOperatorNotFound}},
    {"Guild_Insufficient_Authority", {ErrGuildInsufficientAuthority}},
    {"Characters_Tips", {ErrGuildNameTooLong}},
    {"High_Frequency_Tips", {ErrGuildNameCd}},
    {"Chat_MessageNotValid", {ErrGuildNameValidate}},
    {"Guild_Positions_Reached_Limit", {ErrGuildPositionFull}},
    {"Current_Operation_Disabled", {ErrGuildOperationDisabled}},
    {"Information_Not_Exist", {ErrGuildInformationNotExist}},
    {"Activity_Honor_Puzzle_Failure", {GuildPuzzleActivityProgressFull, GuildPuzzleActivityProgressAlreadyFinish}},
    {"RallyGatherCode_2", {ErrRallySummonBindFull, ErrRallySummonAlreadyBind}},
};

}  // namespace

// Builds a new map at every call, so a caller that looks up codes often should keep the result.
// The table it reads is constructed at program start, and C++ does not fix that order between
// source files: the initializer of a static object elsewhere must not call this, or it could read
// a table that does not exist yet.
Base::Map<CodeErrorEnum, std::string> MessageKeysByCode() {
    Base::Map<CodeErrorEnum, std::string> keys;
    for (const auto& [key, codes] : _codeMsg) {
        // A row yields as many entries as it has codes: the row "Sever_Error_1" gives two,
        // TokenVerifyFailure and SignError, both with the value "Sever_Error_1".
        for (const CodeErrorEnum code : codes) keys.Add(code, key);
    }
    return keys;
}

}  // namespace HttpLibrary
