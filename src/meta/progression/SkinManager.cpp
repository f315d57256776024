/*
 * Resolves which skin a hero wears, either from the player's saved choice or from a given battle,
 * and loads the resources those skins bring. Preloading fills one map for the player's battle and
 * one for the rival's, and lookups by name read them afterwards. Requests to use or buy a skin go
 * to the server, and their replies update the saved data before the hero is announced.
 */
#include "meta/progression/SkinManager.h"

#include "battle/Game.h"
#include "config/ConfigManager.h"
#include "config/tables/HeroTables.h"
#include "data/DB.h"
#include "net/CommonResponseDataHandle.h"
#include "net/http/HttpManager.h"
#include "startup/assets/AssetRef.h"

namespace App::Hero {

namespace {

/// Hero id to skin id.
Map<int, int> SkinsWornIn(const Ref<GamePlay::Game>& game) {
    return game ? game->AppearHeroesSkin() : Map<int, int>();
}

}  // namespace

Ref<UserData::Hero> SkinManager::HeroData() const {
    return DB::Hero;
}

int SkinManager::GetHeroSkinID(int heroId) const {
    return DB::Skin->Used.ContainsKey(heroId) ? DB::Skin->Used[heroId] : GetHeroDefaultSkinID(heroId);
}

int SkinManager::GetHeroDefaultSkinID(int heroId) const {
    // The first skin in the hero's row is its default, so the order of that list matters.
    return ConfigManager::GetConfig<HeroConfigTable>()->GetRowData(heroId)->Skins.First();
}

Ref<HeroSkinConfig> SkinManager::GetHeroSkinConfig(int heroId) const {
    return GetSkinConfig(GetHeroSkinID(heroId));
}

// Ignores the player's saved choice; without a battle, the hero gets its default skin.
Ref<HeroSkinConfig> SkinManager::GetHeroSkinConfig(int heroId, const Ref<GamePlay::Game>& game) const {
    // Binding the returned map to a const reference keeps it alive until the function ends.
    const Map<int, int>& worn = SkinsWornIn(game);
    return GetSkinConfig(worn.ContainsKey(heroId) ? worn[heroId] : GetHeroDefaultSkinID(heroId));
}

Ref<HeroSkinConfig> SkinManager::GetSkinConfig(int skinId) const {
    return ConfigManager::GetConfig<HeroSkinConfigTable>()->GetRowData(skinId);
}

ListRef<Ref<HeroSkinConfig>> SkinManager::GetHeroSkinList(int heroId) {
    InitSkinManager();
    return _heroSkinConfigMap.GetOrDefault(heroId);
}

// Groups the skin rows by hero once; later calls return at once and do not see later table
// changes.
void SkinManager::InitSkinManager() {
    if (_hasInit) return;
    for (const auto& skin : ConfigManager::GetConfig<HeroSkinConfigTable>()->Rows().Values()) {
        _heroSkinConfigMap.TryAdd(skin->HeroId, NewList<Ref<HeroSkinConfig>>());
        _heroSkinConfigMap[skin->HeroId]->Add(skin);
    }
    _hasInit = true;
}

Task<> SkinManager::PreloadHeroSkinResource(Ref<GamePlay::Game> game, Ref<GamePlay::Game> rivalGame,
                                            CancellationToken) {
    _skinResourceDic.Clear();
    LoadResources(game, _skinResourceDic);
    if (rivalGame) {
        // Mends a wrong look: kept across rivals, a rival's effects would show the skins of the rival before.
        Resources rival;
        // Filled aside and moved in when complete, so an error while loading leaves the earlier
        // rival map untouched.
        LoadResources(rivalGame, rival);
        _skinResourceDicRival = std::move(rival);
    }
    co_return;
}

void SkinManager::LoadResources(const Ref<GamePlay::Game>& game, Resources& resources) const {
    if (!game) return;
    for (const int heroId : game->AppearHeroes().Keys()) {
        for (const auto& [name, asset] : GetSkinConfig(game->AppearHeroesSkin()[heroId])->SkinResource) {
            // The first skin to bring a name wins, and the same name is not loaded twice.
            if (!resources.ContainsKey(name)) resources.Add(name, asset->Load<Object>());
        }
    }
}

void SkinManager::UseSkin(int skinId) {
    SendSkinRequest("skinUse", skinId, true);
}

void SkinManager::BuySkin(int skinId) {
    SendSkinRequest("skinBuy", skinId, false);
}

void SkinManager::SendSkinRequest(const std::string& command, int skinId, bool needsSkinPart) {
    const int heroId = GetSkinConfig(skinId)->HeroId;
    const auto request = HttpManager::Instance()->Command(command, {{"skinId", skinId}})->SetMaskEnable(true);
    request->OnSucceed = Bind(this, [this, heroId, needsSkinPart](const Json& data) {
        const auto update = CommonResponseDataHandle::UpdateDataResponse(data);
        if (needsSkinPart) {
            // A use request whose reply lacks the skin part ends here without an event. A purchase
            // skips this check and announces the hero anyway.
            if (!update || !update->skin) return;
            // Only the heroes named in the reply are overwritten; the others keep their saved
            // skin.
            for (const auto& [hero, skin] : update->skin->used) DB::Skin->Used.Set(hero, skin);
        }
        DispatchEvent<HeroSkinUpdate>(heroId);
    });
    HttpHolderExtends::Send(request, false);
}

Ref<Object> SkinManager::GetSkinResrouce(const std::string& name, bool isRival) const {
    return (isRival ? _skinResourceDicRival : _skinResourceDic).GetOrDefault(name);
}

}  // namespace App::Hero
