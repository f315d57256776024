// The heroes of a bond: in colour when they are owned, and greyed when not.
#pragma once

#include "foundation/Prelude.h"
#include "ui/common/effects/UIGrayscaleImage.h"

namespace App::HeroBond::UI {

class HeroBondMainTexture : public Component {
public:
    struct MainTextureData {
        int Id = 0;
        Ref<App::UI::Utility::UIGrayscaleImage> Role;
    };

    void SetState();

private:
    List<MainTextureData> _heroes;
};

}  // namespace App::HeroBond::UI

using App::HeroBond::UI::HeroBondMainTexture;
