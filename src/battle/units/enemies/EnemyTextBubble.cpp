/*
 * Shows messages in bubbles that are kept in one static list and used again. Both Create overloads
 * get a bubble from Take, which prefers a hidden one over a new instance, then fill it and place
 * it. From there Update counts the time, follows the target and ends in Close, which only hides
 * the object and so frees it for the next Take.
 */
#include "battle/units/enemies/EnemyTextBubble.h"

#include "battle/Game.h"
#include "battle/GameManager.h"
#include "battle/units/enemies/Enemy.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/WorldText.h"
#include "foundation/language/LanguageManager.h"
#include "startup/assets/AssetRef.h"

namespace App::GamePlay {

namespace {

// A destroyed bubble counts as not shown, so an entry left in the list cannot keep HasActiveBubble
// true.
bool IsShown(const Ref<EnemyTextBubble>& bubble) {
    return bubble && bubble->GetGameObject()->ActiveSelf();
}

}  // namespace

void EnemyTextBubble::Create(const Ref<Game>& game, const std::string& message, const Ref<Enemy>& target,
                             float showTime) {
    const Ref<EnemyTextBubble> bubble = Take();
    bubble->Initialize(game, message, target, showTime);
    // Placed after Initialize, which moves the bubble under the game's root; the world position
    // has to be set under that parent.
    bubble->GetTransform()->SetPosition(target->GetTransform()->Position() + bubble->_ancherOffset);
}

void EnemyTextBubble::Create(const Ref<Game>& game, const std::string& message, Vector3 position, float showTime) {
    const Ref<EnemyTextBubble> bubble = Take();
    bubble->Initialize(game, message, nullptr, showTime);
    bubble->GetTransform()->SetLocalPosition(position + bubble->_ancherOffset);
}

Ref<EnemyTextBubble> EnemyTextBubble::Take() {
    // Mends reusing a bubble that went with its scene, which would throw at its first use.
    _listBubbles->RemoveAll([](const auto& bubble) { return !bubble; });
    if (const auto free = _listBubbles->Find([](const auto& bubble) { return !IsShown(bubble); })) return free;
    const auto original = AssetRef::Parse("ui/gameplay/EnemyTextBubble")->Load<GameObject>();
    _listBubbles->Add(Instantiate(original)->GetComponent<EnemyTextBubble>());
    return _listBubbles->Last();
}

void EnemyTextBubble::Initialize(const Ref<Game>& game, const std::string& message, const Ref<Enemy>& target,
                                 float showTime) {
    _target = target;
    // Noted so that Update can notice the same object serving a later life. Without a target the 0
    // is never compared, as the check there starts with the target pointer.
    _targetLife = target ? target->Life() : 0;
    _timeCount = 0;
    _showTime = showTime;
    GetTransform()->SetParent(game->Root(), false);
    _txtMessageTrans = _txtMessage->GetTransform();
    _txtMessage->SetText(LanguageManager::Instance()->GetLanguage(message, message));
    GetGameObject()->SetActive(true);
}

bool EnemyTextBubble::HasActiveBubble() {
    return _listBubbles->Any(IsShown);
}

void EnemyTextBubble::DestroyAll() {
    // The list is emptied before the first Destroy, so it holds none of these bubbles while they
    // go.
    for (const auto& bubble : std::exchange(*_listBubbles, {})) {
        if (bubble) Destroy(bubble->GetGameObject());
    }
}

void EnemyTextBubble::Close() {
    _target = nullptr;
    GetGameObject()->SetActive(false);
}

void EnemyTextBubble::Awake() {
    // Subscribed in Awake rather than Initialize, so that using a bubble again adds no second
    // subscription.
    _subscriber.Subscribe<GameRevivedEvent>(Bind(this, &EnemyTextBubble::Close), GameManager::Instance()->SelfGame());
}

void EnemyTextBubble::Update() {
    // Runs ahead of the pause check, so the box fits its text during a pause too, while the time
    // stands still.
    FitBox();
    const Ref<Game>& game = GameManager::Instance()->SelfGame();
    if (!game || game->Pause()) return;

    // A show time of 0 skips this block and closes the bubble in its first unpaused Update.
    if (_timeCount < _showTime) {
        _timeCount += Time::DeltaTime();
        // Mends a bubble staying over its enemy's object once that is reused for an unrelated enemy, or destroyed.
        const bool isTargetGone = _target.Get() && (!_target || _target->Dead() || _target->Life() != _targetLife);
        if (isTargetGone) return Close();
        if (_target) GetTransform()->SetPosition(_target->GetTransform()->Position() + _ancherOffset);
    }
    // The frame that reaches the time closes the bubble.
    if (_timeCount >= _showTime) Close();
}

void EnemyTextBubble::FitBox() {
    // The border is the total added to each axis, not to each side: a text of 2 by 0.5 with a
    // border of 0.25 gets a box of 2.25 by 0.75.
    _box->SetSize(_txtMessage->RenderedSize() + Vector2::One * _borderOffset);
}

}  // namespace App::GamePlay
