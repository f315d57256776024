// The skins that heroes wear, and the resources that those bring into a battle.
#pragma once

#include "foundation/Events.h"
#include "foundation/Prelude.h"
#include "foundation/Singleton.h"
#include "meta/progression/HeroSkinUpdate.h"

class HeroSkinConfig;

namespace UserData {
class Hero;
}

namespace App::GamePlay {
class Game;
}

namespace App::Hero {

class SkinManager : public Singleton<SkinManager>, public GlobalEventSender {
public:
    Ref<UserData::Hero> HeroData() const;

    /// The skin that the player has put on the hero, else its default one.
    int GetHeroSkinID(int heroId) const;
    int GetHeroDefaultSkinID(int heroId) const;
    Ref<HeroSkinConfig> GetHeroSkinConfig(int heroId) const;
    /// The skin that the hero wears in that battle, else its default one.
    Ref<HeroSkinConfig> GetHeroSkinConfig(int heroId, const Ref<GamePlay::Game>& game) const;
    Ref<HeroSkinConfig> GetSkinConfig(int skinId) const;
    /// In table order; absent for a hero without skins.
    ListRef<Ref<HeroSkinConfig>> GetHeroSkinList(int heroId);
    void InitSkinManager();

    /// Replaces what was loaded before. Either battle may be empty. Has ended when it returns.
    Task<> PreloadHeroSkinResource(Ref<GamePlay::Game> game, Ref<GamePlay::Game> rivalGame,
                                   CancellationToken token = {});
    /// Empty when no skin in the battle replaces the resource of that name.
    Ref<Object> GetSkinResrouce(const std::string& name, bool isRival = false) const;

    /// These ask the server, and announce the hero once it has agreed.
    void UseSkin(int skinId);
    void BuySkin(int skinId);

private:
    using Resources = Map<std::string, Ref<Object>>;

    void SendSkinRequest(const std::string& command, int skinId, bool needsSkinPart);
    /// Adds what `game` needs and `resources` lacks; an error ends it partway.
    void LoadResources(const Ref<GamePlay::Game>& game, Resources& resources) const;

    Resources _skinResourceDic;
    Resources _skinResourceDicRival;
    Map<int, ListRef<Ref<HeroSkinConfig>>> _heroSkinConfigMap;
    bool _hasInit = false;
};

}  // namespace App::Hero

using App::Hero::SkinManager;
