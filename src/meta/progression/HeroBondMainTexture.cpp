#include "meta/progression/HeroBondMainTexture.h"

#include "meta/progression/HeroManager.h"

namespace App::HeroBond::UI {

void HeroBondMainTexture::SetState() {
    for (const auto& [id, role] : _heroes) {
        const bool owned = HeroManager::Instance()->GetHeroLevel(id) > 0;
        role->SetColor(owned ? Color::White : Color{0.4f, 0.4f, 0.4f, 1});
        role->SetAmount(owned ? 0 : 0.9f);
    }
}

}  // namespace App::HeroBond::UI
