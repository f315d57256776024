// What the items that are drawn as one sprite have in common.
#pragma once

#include "battle/board/TileCapabilities.h"
#include "battle/board/TileItem.h"
#include "battle/units/IGameStatus.h"

class AssetRef;
class HeroConfig;
class HeroGradeConfig;
class HeroLevelConfig;

namespace Engine {
class Sprite;
}

namespace App::GamePlay {
class Hero;
}

namespace App::GamePlay::Tiles::Module {

class SpriteTile : public Component, public ITileView, public IRenderer {
public:
    Ref<Engine::SpriteRenderer> SpriteRenderer() const override { return _spriteRenderer; }

protected:
    /// An active view at full size.
    Ref<GameObject> TakeView(const Ref<Pool::GameObjectPool>& pool, const Ref<Sprite>& sprite);
    void OnDisable() override;

    Ref<Engine::SpriteRenderer> _spriteRenderer;
};

/// A tile that stands for a hero, and holds that hero's unit during a fight.
class FighterTile : public SpriteTile, public IFightElement, public IGameStatus {
public:
    const Ref<::HeroConfig>& HeroConfig() const { return _heroConfig; }
    const Ref<HeroGradeConfig>& GradeConfig() const { return _gradeConfig; }
    const Ref<HeroLevelConfig>& LevelConfig() const { return _levelConfig; }
    /// Empty outside a fight.
    const Ref<GamePlay::Hero>& Hero() const { return _hero; }

    void EndFight() override;
    /// Nothing without a unit.
    void OnGamePause() override;
    void OnGameResume() override;

protected:
    void LookUpRows(int heroID, int grade, int level);
    /// False without a template.
    bool CreateUnit(const Ref<FightGround>& ground, const Ref<AssetRef>& prefab, const Ref<::HeroConfig>& heroConfig,
                    const Ref<HeroGradeConfig>& gradeConfig, const Ref<HeroLevelConfig>& levelConfig);
    void StartBehaviours();
    void EndBehaviours();
    /// Keeps the grade row, which a hero forgets itself.
    void OnDisable() override;

    Ref<::HeroConfig> _heroConfig;
    Ref<HeroGradeConfig> _gradeConfig;
    Ref<HeroLevelConfig> _levelConfig;
    Ref<GamePlay::Hero> _hero;
};

}  // namespace App::GamePlay::Tiles::Module
