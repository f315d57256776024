// How items appear, vanish and light up.
#pragma once

#include "battle/board/TileCapabilities.h"
#include "battle/board/TileItem.h"

namespace App::GamePlay::Tiles::Module {

class ZoomCreate : public Component, public ICreateAsync {
public:
    void PreProcess() override;
    Ref<Engine::Tween> GetCreateTween() override;
};

class ZoomDestroy : public Component, public IDestroyAsync {
public:
    Ref<Engine::Tween> GetDestroyTween() override;
};

class SpriteOutlineHighlight : public Component, public IHighlightable, public IBeforeDestroy {
public:
    /// Does nothing while the item has no sprite.
    void SetHighlight(bool highlight) override;
    void BeforeDestroy() override;
};

}  // namespace App::GamePlay::Tiles::Module
