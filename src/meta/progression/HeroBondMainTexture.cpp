/*
 * Tints each hero's picture by its level: white with amount 0 above level 0, otherwise dark grey
 * with amount 0.9.
 */
#include "meta/progression/HeroBondMainTexture.h"

#include "meta/progression/HeroManager.h"

namespace App::HeroBond::UI {

void HeroBondMainTexture::SetState() {
    for (const MainTextureData& hero : _heroes) {
        const bool owned = HeroManager::Instance()->GetHeroLevel(hero.Id) > 0;
        hero.Role->SetColor(owned ? Color::White : Color{0.4f, 0.4f, 0.4f, 1});
        hero.Role->SetAmount(owned ? 0 : 0.9f);
    }
}

}  // namespace App::HeroBond::UI
