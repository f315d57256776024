// The identity number and its dialogs.
#include "platform/identity/IdentityVerify.h"

#include <regex>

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
// Counted from zero: the year takes places 6 to 9, the month 10 and 11, the day 12 and 13.
constexpr std::size_t BirthDateStart = 6;
constexpr int ShortestName = 2;

int NumberAt(const std::string& text, std::size_t start, std::size_t digits) {
    // The text must already have passed the pattern: substr throws when the start lies beyond the
    // end, and the digits are not checked here.
    return ParseInt(text.substr(start, digits));
}

/// Six digits of the place, the date of birth, three of a serial number, and the check character.
bool IsWellFormed(const std::string& number) {
    // The century is optional, so the pattern also accepts 16 characters (6 + 2 + 2 + 2 + 3 + 1).
    // Verify rejects those afterwards as WrongLength. The check character may only be a digit or a
    // capital X.
    static const std::regex pattern(R"(^\d{6}(18|19|20)?\d{2}(0[1-9]|1[0-2])(0[1-9]|[12]\d|3[01])\d{3}(\d|X)$)");
    return std::regex_match(number, pattern);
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

const Map<int, std::string> IdentityVerifyHelper::_city{
    {11, "北京"},   {12, "天津"}, {13, "河北"}, {14, "山西"}, {15, "内蒙古"}, {21, "辽宁"}, {22, "吉林"},
    {23, "黑龙江"}, {31, "上海"}, {32, "江苏"}, {33, "浙江"}, {34, "安徽"},   {35, "福建"}, {36, "江西"},
    {37, "山东"},   {41, "河南"}, {42, "湖北"}, {43, "湖南"}, {44, "广东"},   {45, "广西"}, {46, "海南"},
    {50, "重庆"},   {51, "四川"}, {52, "贵州"}, {53, "云南"}, {54, "西藏"},   {61, "陕西"}, {62, "甘肃"},
    {63, "青海"},   {64, "宁夏"}, {65, "新疆"}, {71, "台湾"}, {81, "香港"},   {82, "澳门"}, {91, "国外"}};
// The count of weights also sets how many digits Verify adds up, so it must stay one less than
// FullLength.
const List<int> IdentityVerifyHelper::_factor{7, 9, 10, 5, 8, 4, 2, 1, 6, 3, 7, 9, 10, 5, 8, 4, 2};
// The position is the remainder: 0 gives '1', 1 gives '0', 2 gives 'X', and 10 gives '2'.
const std::string IdentityVerifyHelper::_parity = "10X98765432";

int IdentityVerifyHelper::Verify(const std::string& idNumber) {
    // The pattern goes first because the later steps read characters as digits, and the length
    // goes second because the sum needs 17 of them before the check character.
    if (!IsWellFormed(idNumber)) return Malformed;
    if (idNumber.size() != FullLength) return WrongLength;
    if (!_city.ContainsKey(NumberAt(idNumber, 0, 2))) return Mismatch;
    int sum = 0;
    // A number that begins with 110105 contributes 7 + 9 + 0 + 5 + 0 + 20 = 41 from its first six
    // places. A full sum of 167 leaves 167 % 11 = 2, so the last character must be 'X'.
    for (int place = 0; place < _factor.Count(); ++place) sum += (idNumber[place] - '0') * _factor[place];
    return _parity[sum % _parity.size()] == idNumber.back() ? Valid : Mismatch;
}

int IdentityVerifyHelper::AgeOn(const std::string& idNumber, DateTime today) {
    const std::pair birthday(NumberAt(idNumber, BirthDateStart + 4, 2), NumberAt(idNumber, BirthDateStart + 6, 2));
    // Pairs compare by month and then by day. For a birthday (9, 15) and today (9, 14) the
    // birthday is still ahead, so 2028 - 2010 - 1 = 17; one day later the age is 18.
    const bool isAhead = birthday > std::pair(today.Month(), today.Day());
    return today.Year() - NumberAt(idNumber, BirthDateStart, 4) - (isAhead ? 1 : 0);
}

Ref<IdentityVerifyLayer> IdentityVerifyLayer::Create(const Ref<Transform>& parent, Action<> onVerifySuccess,
                                                     Action<> onVerifyClose) {
    Ref<IdentityVerifyLayer> dialog = Show("IdentityVerifyLayer", parent)->GetComponent<IdentityVerifyLayer>();
    // Both actions stay with the dialog, and Answer runs at most one of them.
    dialog->_onVerifySuccess = std::move(onVerifySuccess);
    dialog->_onVerifyClose = std::move(onVerifyClose);
    return dialog;
}

void IdentityVerifyLayer::Start() {
    // Create instantiates the dialog directly under its parent instead of loading it through
    // LayerManager, and Start calls OnShown itself.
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
    // Tested before anything is sent, because HttpIdentityVerify reports a failed request as
    // Mismatch and the player would be told that the number is wrong.
    if (Application::InternetReachability() == NetworkReachability::NotReachable) return ShowTip("请检查网络连接");
    const std::string& name = _inputName->GetText();
    const std::string& number = _inputNumber->GetText();
    // The name is measured in UTF-16 units, not bytes: one common Chinese character takes three
    // bytes in UTF-8 but counts as 1 here, so it is too short, while two pass.
    if (number.empty() || Strings::Utf16Length(name) < ShortestName) return ShowTip("请输入姓名和身份证号");

    // Upper case lets a typed 'x' pass the pattern. The conversion serves this check alone; the
    // request below carries the number as typed.
    const int result = IdentityVerifyHelper::Verify(Strings::ToUpper(number));
    // Local failures take the same path as the server's answer, so both show their text from one
    // list. The request is made only for a number of full length, which AgeOn needs.
    if (result != IdentityVerifyHelper::Valid) return OnVerified(result);
    AntiAddictionManager::Instance()->HttpIdentityVerify(name, number, Bind(this, &IdentityVerifyLayer::OnVerified));
}

void IdentityVerifyLayer::OnVerified(int result) {
    // Results start at 1 for errors and the list at 0, so Mismatch (3) reads entry 2. A new result
    // code needs its text at the matching place.
    if (result != IdentityVerifyHelper::Valid) return ShowTip(_verifyError[result - 1]);
    if (!Answer(_onVerifySuccess)) return;
    // Reads the age that HttpIdentityVerify stored before calling back. The success action has
    // already run by now.
    const std::string isAdult = ToText(AntiAddictionManager::Instance()->IsAdult());
    LogEvent::I()->Track("Real_Name_Finish")->Add("Type", isAdult)->IsNew()->Send();
}

void IdentityVerifyLayer::ClickClose() {
    // The event is sent only if this tap was the first answer, so leaving is not reported after a
    // success.
    if (Answer(_onVerifyClose)) LogEvent::I()->Track("Real_Name_Out")->IsNew()->Send();
}

bool IdentityVerifyLayer::Answer(const Action<>& action) {
    // Mends a double answer: a second tap while the popup closes would run the gate or reset the login again.
    if (std::exchange(_isAnswered, true)) return false;
    // The flag is already set when the action runs, so an action that leads back here does nothing
    // more. The dialog closes after the action has returned.
    action.InvokeSafe();
    Close();
    return true;
}

Ref<IdentityVerifyExitLayer> IdentityVerifyExitLayer::Create() {
    return LayerManager::Instance()->LoadContent<IdentityVerifyExitLayer>(LayerId::Loading,
                                                                          "ui/antiaddiction/IdentityVerifyExitLayer");
}

void IdentityVerifyExitLayer::ClickCancel() {
    // Saved first, since nothing after Quit can be relied on to run.
    PlayerPrefsOperator::Save();
    Application::Quit();
}

void IdentityVerifyExitLayer::ClickConfirm() {
    // Going on needs no further step, and no caller is told of the choice.
    Close();
}

}  // namespace App::AntiAddiction::IdentityVerify
