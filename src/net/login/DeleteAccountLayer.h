// Asks the player to confirm that the account is to be deleted.
#pragma once

#include "foundation/layers/PopupLayerContent.h"

namespace Oxbow::UI {
class Button;
}

namespace App::Authentication {

class DeleteAccountLayer : public PopupLayerContent {
public:
    static Ref<DeleteAccountLayer> Create();

    void ClickToggle(bool isOn);
    void ClickDeleteAccount();

protected:
    void Start() override { ClickToggle(false); }

private:
    Ref<Oxbow::UI::Button> _deleteBtn;
};

}  // namespace App::Authentication
