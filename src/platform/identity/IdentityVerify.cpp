// The identity number and its dialogs.
#include "platform/identity/IdentityVerify.h"

#include <algorithm>
#include <array>

#include "base/Parse.h"
#include "base/Text.h"
#include "config/ConfigManager.h"
#include "config/RewardItem.h"
#include "config/sheets/ConstConfig.h"
#include "data/store/PlayerPrefsOperator.h"
#include "engine/host/Application.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "foundation/layers/LayerManager.h"
#include "foundation/widgets/Button.h"
#include "platform/analytics/LogEvent.h"
#include "platform/identity/AntiAddictionManager.h"
#include "startup/assets/AssetBundleManager.h"
#include "ui/common/messages/MessageTip.h"
#include "ui/common/rewards/CommonItem.h"

namespace App::AntiAddiction::IdentityVerify {
namespace {

constexpr std::size_t FullLength = 18;
/// Without the century of birth.
constexpr std::size_t ShortLength = 16;
constexpr std::size_t BirthDateStart = 6;
constexpr int ShortestName = 2;

constexpr std::array Regions{11, 12, 13, 14, 15, 21, 22, 23, 31, 32, 33, 34, 35, 36, 37, 41, 42, 43,
                             44, 45, 46, 50, 51, 52, 53, 54, 61, 62, 63, 64, 65, 71, 81, 82, 91};
constexpr std::array Weights{7, 9, 10, 5, 8, 4, 2, 1, 6, 3, 7, 9, 10, 5, 8, 4, 2};
constexpr std::string_view CheckCharacters = "10X98765432";

int NumberAt(const std::string& text, std::size_t start, std::size_t digits) {
    return ParseInt(text.substr(start, digits));
}

/// Six digits of the place, the date of birth, three of a serial number, and the check character.
bool IsWellFormed(const std::string& number) {
    const std::size_t length = number.size();
    if (length != FullLength && length != ShortLength) return false;
    if (!Strings::IsDigits(number.substr(0, number.back() == 'X' ? length - 1 : length))) return false;
    const auto isWithin = [&](std::size_t start, int least, int most) {
        const int value = NumberAt(number, start, 2);
        return value >= least && value <= most;
    };
    const bool hasCentury = length == FullLength;
    const std::size_t month = BirthDateStart + (hasCentury ? 4 : 2);
    return (!hasCentury || isWithin(BirthDateStart, 18, 20)) && isWithin(month, 1, 12) && isWithin(month + 2, 1, 31);
}

Ref<GameObject> Show(const std::string& name, const Ref<Transform>& parent) {
    return Instantiate(AssetBundleManager::Instance()->LoadAsset<GameObject>("ui/antiaddiction", name), parent);
}

void ShowTip(const std::string& message) {
    Show("MessageTip", LayerManager::Instance()->RootCanvas()->GetTransform())
        ->GetComponent<MessageTip>()
        ->Initialize(message);
}

}  // namespace

int IdentityVerifyHelper::Verify(const std::string& idNumber) {
    if (!IsWellFormed(idNumber)) return Malformed;
    if (idNumber.size() != FullLength) return WrongLength;
    if (!std::ranges::binary_search(Regions, NumberAt(idNumber, 0, 2))) return Mismatch;
    std::size_t sum = 0;
    for (std::size_t place = 0; place < Weights.size(); ++place) sum += (idNumber[place] - '0') * Weights[place];
    return CheckCharacters[sum % CheckCharacters.size()] == idNumber.back() ? Valid : Mismatch;
}

int IdentityVerifyHelper::AgeOn(const std::string& idNumber, DateTime today) {
    const std::pair birthday(NumberAt(idNumber, BirthDateStart + 4, 2), NumberAt(idNumber, BirthDateStart + 6, 2));
    const bool isAhead = birthday > std::pair(today.Month(), today.Day());
    return today.Year() - NumberAt(idNumber, BirthDateStart, 4) - (isAhead ? 1 : 0);
}

Ref<IdentityVerifyLayer> IdentityVerifyLayer::Create(const Ref<Transform>& parent, Action<> onVerifySuccess,
                                                     Action<> onVerifyClose) {
    Ref<IdentityVerifyLayer> dialog = Show("IdentityVerifyLayer", parent)->GetComponent<IdentityVerifyLayer>();
    dialog->_onVerifySuccess = std::move(onVerifySuccess);
    dialog->_onVerifyClose = std::move(onVerifyClose);
    return dialog;
}

void IdentityVerifyLayer::Start() {
    OnShown();
    _verifyButton->AddClick(Bind(this, &IdentityVerifyLayer::ClickVerify));
    _closeButton->AddClick(Bind(this, &IdentityVerifyLayer::ClickClose));
    ShowAwards();
    LogEvent::I()->Track("Real_Name_Open")->IsNew()->Send();
}

void IdentityVerifyLayer::ShowAwards() {
    for (const Ref<RewardItem>& award :
         RewardParse::ReplaceBox(ConfigManager::GetConfig<ConstConfig>()->IdentityVerifyAward)) {
        Instantiate(_commonItemPrefabs, _awardNode)->GetComponent<CommonItem>()->FreshRewardUI(award);
    }
}

void IdentityVerifyLayer::ClickVerify() {
    if (Application::InternetReachability() == NetworkReachability::NotReachable) return ShowTip("请检查网络连接");
    const std::string& name = _inputName->GetText();
    const std::string& number = _inputNumber->GetText();
    if (number.empty() || Strings::Utf16Length(name) < ShortestName) return ShowTip("请输入姓名和身份证号");

    const int result = IdentityVerifyHelper::Verify(Strings::ToUpper(number));
    if (result != IdentityVerifyHelper::Valid) return OnVerified(result);
    AntiAddictionManager::Instance()->HttpIdentityVerify(name, number, Bind(this, &IdentityVerifyLayer::OnVerified));
}

void IdentityVerifyLayer::OnVerified(int result) {
    if (result != IdentityVerifyHelper::Valid) return ShowTip(_verifyError[result - 1]);
    if (!Answer(_onVerifySuccess)) return;
    const std::string isAdult = ToText(AntiAddictionManager::Instance()->IsAdult());
    LogEvent::I()->Track("Real_Name_Finish")->Add("Type", isAdult)->IsNew()->Send();
}

void IdentityVerifyLayer::ClickClose() {
    if (Answer(_onVerifyClose)) LogEvent::I()->Track("Real_Name_Out")->IsNew()->Send();
}

bool IdentityVerifyLayer::Answer(const Action<>& action) {
    // Mends a double answer: a second tap while the popup closes would run the gate or reset the login again.
    if (std::exchange(_isAnswered, true)) return false;
    action.InvokeSafe();
    Close();
    return true;
}

Ref<IdentityVerifyExitLayer> IdentityVerifyExitLayer::Create() {
    return LayerManager::Instance()->LoadContent<IdentityVerifyExitLayer>(LayerId::Loading,
                                                                          "ui/antiaddiction/IdentityVerifyExitLayer");
}

void IdentityVerifyExitLayer::ClickCancel() {
    PlayerPrefsOperator::Save();
    Application::Quit();
}

void IdentityVerifyExitLayer::ClickConfirm() {
    Close();
}

}  // namespace App::AntiAddiction::IdentityVerify
