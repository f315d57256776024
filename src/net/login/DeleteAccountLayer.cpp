/*
 * Loads a popup whose delete button can be pressed only while its toggle is on, starting with the
 * button off, and passes the confirmed deletion to `LoginManager`.
 */
#include "net/login/DeleteAccountLayer.h"

#include "foundation/layers/LayerManager.h"
#include "foundation/widgets/Button.h"
#include "net/login/LoginManager.h"

namespace App::Authentication {

Ref<DeleteAccountLayer> DeleteAccountLayer::Create() {
    return LayerManager::Instance()->LoadContent<DeleteAccountLayer>(LayerId::Popup,
                                                                     "ui/authentication/DeleteAccountLayer");
}

void DeleteAccountLayer::ClickToggle(bool isOn) {
    _deleteBtn->SetInteractable(isOn);
}

// Does not close the popup itself.
void DeleteAccountLayer::ClickDeleteAccount() {
    LoginManager::Instance()->DeleteAccount();
}

}  // namespace App::Authentication
