// A short line in a speech bubble, over an enemy or at a point of the fight ground.
#pragma once

#include "foundation/Events.h"
#include "foundation/Prelude.h"
#include "foundation/Static.h"

namespace Engine {
class SpriteRenderer;
class WorldText;
}  // namespace Engine

namespace App::GamePlay {

class Enemy;
class Game;

/// Bubbles are reused. A fight does not end while one is shown.
class EnemyTextBubble : public Component {
public:
    /// `message` is a text key. The bubble follows `target`, and closes when that dies.
    static void Create(const Ref<Game>& game, const std::string& message, const Ref<Enemy>& target, float showTime);
    /// `position` is local to the battle's root.
    static void Create(const Ref<Game>& game, const std::string& message, Vector3 position, float showTime);
    static bool HasActiveBubble();
    static void DestroyAll();

    void Close();

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override { _subscriber.Dispose(); }

private:
    static Ref<EnemyTextBubble> Take();
    void Initialize(const Ref<Game>& game, const std::string& message, const Ref<Enemy>& target, float showTime);
    void FitBox();

    static inline Oxbow::Static<List<Ref<EnemyTextBubble>>> _listBubbles;

    Ref<WorldText> _txtMessage;
    Ref<SpriteRenderer> _box;
    Ref<SpriteRenderer> _ancher;
    Vector3 _ancherOffset;
    float _borderOffset = 0.25f;
    float _showTime = 3;
    float _timeCount = 0;
    Ref<Enemy> _target;
    int _targetLife = 0;
    /// The text's own transform.
    Ref<Transform> _txtMessageTrans;
    EventSubscriber _subscriber;
};

}  // namespace App::GamePlay
