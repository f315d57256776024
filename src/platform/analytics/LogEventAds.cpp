// The events of adverts.
#include "platform/analytics/LogEvent.h"

#include "data/DB.h"
#include "platform/ads/AdvertisingProxy.h"

// Fills the event that Track opened last, so it has to stand between Track and Send.
LogEvent::Chain LogEvent::Ads_CommonAttr(const std::string& place) {
    return Add("AdsType", place)->CommonAttr();
}

// The enumerator's name becomes the reported AdsType, so renaming an enumerator changes the value
// in the reports.
LogEvent::Chain LogEvent::Ads_CommonAttr(REWARD_PLACE place) {
    return Ads_CommonAttr(EnumName(place));
}

void LogEvent::Ads_Return_NoAds(const std::string& place) {
    Track("Ads_Return_NoAds")->Add("AdsType", place)->SendWithProgress();
}

void LogEvent::Ads_RewardVideoClick(const std::string& place) {
    Track("Ads_Click")->Ads_CommonAttr(place)->AddMaxChapter()->Send();
}

void LogEvent::Ads_RewardVideoClick(REWARD_PLACE place) {
    Ads_RewardVideoClick(EnumName(place));
}

void LogEvent::Ads_RewardVideoReturn(const std::string& place) {
    Track("Ads_Return")->Ads_CommonAttr(place)->AddMaxChapter()->Send();
}

void LogEvent::Ads_RewardVideoReturn(REWARD_PLACE place) {
    Ads_RewardVideoReturn(EnumName(place));
}

// The impression is read at once, so it must not be null here, although AdsPostback accepts null.
// The helpers open events of their own, which is why Ads_Suc is sent before they run.
void LogEvent::Ads_RewardVideoSuc(const Ref<AdImpressionData>& data) {
    Track("Ads_Suc")->Add("AdsType", data->Placement)->AddMaxChapter()->Send();
    AF_AdRewardAD();
    AdsPostback(data);
    // Raised before the user property is built, so this advert is included: after 9 earlier ones
    // Ads_Num becomes 10.
    DB::Track->SetTotalRewardVideoSucNum(DB::Track->TotalRewardVideoSucNum() + 1);
    Track()->Add("Ads_Num", DB::Track->TotalRewardVideoSucNum())->UserSet();
}

// Sends a different event from the overload that takes impression data, and leaves the stored
// total alone.
void LogEvent::Ads_RewardVideoSuc(const std::string& place) {
    Track("Ads_Suc_Value")->Ads_CommonAttr(place)->Send();
}

void LogEvent::Ads_RewardVideoSuc(REWARD_PLACE place) {
    Ads_RewardVideoSuc(EnumName(place));
}

void LogEvent::Ads_Interstitial(const Ref<AdImpressionData>& data) {
    // Raised first so that Times includes this advert; the overload that takes a place only reads
    // the total.
    DB::Track->SetTotalInterstitialSucNum(DB::Track->TotalInterstitialSucNum() + 1);
    Track("Ads_Interstitial_Value")->Add("AdsType", data->Placement)->Add("AdNetwork", data->Mediation);
    Add("Precision", data->Precision)->Add("Value", data->Value)->Add("Currency", data->CurrencyCode);
    Add("Times", DB::Track->TotalInterstitialSucNum())->CommonAttr()->Send();
    AF_InsertionADs();
    AdsPostback(data);
}

void LogEvent::Ads_Interstitial(const std::string& place) {
    Track("Ads_Interstitial")->Add("AdsType", place);
    Add("Times", DB::Track->TotalInterstitialSucNum())->CommonAttr()->Send();
    Track()->Add("AdsInterstitialNum", 1)->UserSet();
}

void LogEvent::Ads_Interstitial(INTER_PLACE place) {
    Ads_Interstitial(EnumName(place));
}

void LogEvent::Ads_NoAdsOpen(const std::string& type) {
    Track("NoAds_Open")->Add("Type", type)->CommonAttr()->Send();
}

void LogEvent::Ads_Gift_Click(const std::string& productId, const std::string& type) {
    Track("Gift_Click")->Add("Commodity_ID", productId)->Add("Type", type)->CommonAttr()->Send();
}

void LogEvent::Ads_Gift_Buy(const std::string& productId) {
    Track("Gift_Buy")->Add("Commodity_ID", productId)->CommonAttr()->Send();
}

// Sends nothing for a null impression. The name of the advert source becomes the start of the
// event name.
void LogEvent::AdsPostback(const Ref<AdImpressionData>& data) {
    if (!data) return;
    const std::string& source = AdvertisingProxy::NativeSourceName;
    Track(source + "_sdk_postbacks")->Add("ad_source", data->Mediation)->Add("ad_unit_name", data->AdUnit);
    // For the source named AdPlatformName the value is divided by 100, so 300 is sent as 3; other
    // sources send it unchanged.
    Add("ad_format", data->AdsType)->Add("value", source == AdPlatformName ? data->Value / 100 : data->Value);
    Add("currency", CurrencyName)->Add("precision", data->Precision)->Send();
}
