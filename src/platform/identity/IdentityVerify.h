// Real-name verification: the citizen identity number, and the dialogs that ask for it.
#pragma once

#include "base/DateTime.h"
#include "foundation/layers/PopupLayerContent.h"

namespace Engine {
class InputField;
}

namespace Oxbow::UI {
class Button;
}

namespace App::AntiAddiction::IdentityVerify {

/// Reads numbers of the standard GB 11643-1999. They are personal data: never log or report one.
class IdentityVerifyHelper {
public:
    static constexpr int Valid = 0;
    static constexpr int Malformed = 1;
    static constexpr int WrongLength = 2;
    /// An unknown region, a wrong check character, or a refusal by the server.
    static constexpr int Mismatch = 3;

    /// Takes the number in upper case, and gives one of the results above.
    static int Verify(const std::string& idNumber);
    /// Of the holder of a valid number, in whole years.
    static int AgeOn(const std::string& idNumber, DateTime today);

private:
    /// The regions by the first two digits; only the codes are read.
    static const Map<int, std::string> _city;
    /// The weights of the first 17 digits.
    static const List<int> _factor;
    /// The check character by the weighted sum modulo 11.
    static const std::string _parity;
};

class IdentityVerifyLayer : public PopupLayerContent {
public:
    static Ref<IdentityVerifyLayer> Create(const Ref<Transform>& parent, Action<> onVerifySuccess,
                                           Action<> onVerifyClose);

protected:
    void Start() override;

private:
    void ShowAwards();
    void ClickVerify();
    void ClickClose();
    void OnVerified(int result);
    /// Runs one of the two actions and closes; false when the dialog has been answered before.
    bool Answer(const Action<>& action);

    Ref<InputField> _inputName;
    Ref<InputField> _inputNumber;
    Ref<Transform> _awardNode;
    Ref<GameObject> _commonItemPrefabs;
    Ref<Oxbow::UI::Button> _verifyButton;
    Ref<Oxbow::UI::Button> _closeButton;
    Action<> _onVerifySuccess;
    Action<> _onVerifyClose;
    /// For the results above `Valid`, in their order.
    List<std::string> _verifyError{"请输入合法的身份证号", "身份证号长度不对", "身份证号不匹配"};
    bool _isAnswered = false;
};

/// Asks a player who will not verify whether to go on or to leave. For scripts: the game does not open it.
class IdentityVerifyExitLayer : public PopupLayerContent {
public:
    static Ref<IdentityVerifyExitLayer> Create();

    /// Quits.
    void ClickCancel();
    void ClickConfirm();
};

}  // namespace App::AntiAddiction::IdentityVerify
