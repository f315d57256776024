// The panel of one tower: its hit points and shield, and on two boards whose it is.
#include "ui/battle/hud/PlayerHpItem.h"

#include "battle/units/tower/Tower.h"
#include "config/tables/ProfileTables.h"
#include "engine/render/Sprite.h"
#include "ui/battle/BattleScreenSupport.h"

namespace App::GamePlay::UI {

void PlayerHpItem::Init(const Ref<Game>& game) {
    // The subscriber doubles as the mark that Init has run, which is why it is made here and not
    // with the object.
    if (_eventSubscriber) return;
    _game = game;
    _eventSubscriber = New<EventSubscriber>();
    _eventSubscriber->Subscribe<GameHpChangedEvent>(Bind(this, &PlayerHpItem::OnHpChanged), game)
        .Subscribe<GameShieldChangedEvent>(Bind(this, &PlayerHpItem::OnShieldChanged), game);
    // Fills the panel at once; otherwise it would show nothing of the tower until the first
    // change.
    ShowTower();
}

void PlayerHpItem::OnDestroy() {
    // A panel destroyed before Init has no subscriber.
    if (_eventSubscriber) _eventSubscriber->Dispose();
}

void PlayerHpItem::OnHpChanged(const GameHpChangedEvent& event) {
    if (event.Game() == _game.Lock()) ShowTower();
}

void PlayerHpItem::OnShieldChanged(const GameShieldChangedEvent& event) {
    if (event.Game() == _game.Lock()) ShowTower();
}

void PlayerHpItem::ShowTower() {
    const Ref<Tower> tower = _game->Tower();
    SetHp(tower->Hp(), tower->MaxHp(), tower->Shield());
}

void PlayerHpItem::SetHp(float hp, float maxHp, float shield) {
    // Both bars are measured against maxHp, which must be above zero. With 150 of 200 hit points
    // and a shield of 50, they fill to 0.75 and 0.25, and the text puts the shield in brackets
    // before 150/200. Without a shield, the brackets and the shield's node are gone.
    _hpSlider->SetFillAmount(hp / maxHp);
    _shieldSlider->SetFillAmount(shield / maxHp);
    SetText(_hpText, shield > 0 ? Format("( <sprite=0>{0}){1}/{2}", shield, hp, maxHp) : Format("{0}/{1}", hp, maxHp));
    SetShown(_shieldNode, shield > 0);
}

void PlayerHpItem::SetData(int avatarID, int frameID, const std::string& playerName) {
    SetText(_playerName, playerName);
    // The name is set in any case, but a picture needs a positive id and an image to show it in.
    if (avatarID > 0 && _playerHead) {
        // Mends a rival's avatar id without a row failing the fill before its frame.
        if (const auto avatar = Screens::RowOf<AvatarConfigTable>(avatarID))
            _playerHead->SetSprite(Screens::Load<SpriteAtlas>("ui/avataricon", "avataratlas")->GetSprite(avatar->Icon));
    }
    if (frameID > 0 && _headFrame) ShowFrame(frameID);
}

void PlayerHpItem::ShowFrame(int frameID) {
    const auto frame = Screens::RowOf<AvatarFrameConfigTable>(frameID);
    // Mends a rival's frame id without a row failing the fill.
    if (!frame) return;
    // An animated frame needs both a prefab in its row and a holder on this panel. If either is
    // missing, the still picture is used, and just one of the two objects is shown.
    const bool animated = frame->Anim && _animHolder;
    SetShown(_headFrame, !animated);
    SetShown(_animHolder, animated);
    if (!animated) return _headFrame->SetSprite(App::UI::LoadSprite(frame->Icon));

    // SetData can be called again, and without this the new animated frame would lie on top of the
    // last one.
    DestroyChildrenFromLast(_animHolder);
    const auto rect = Instantiate(frame->Anim->Load<GameObject>(), _animHolder)->GetRectTransform();
    // Overrides the place and scale that the prefab brings along, so that the frame sits at its
    // anchor in the holder.
    rect->SetLocalScale({1, 1, 0});
    rect->SetAnchoredPosition({0, 0});
}

}  // namespace App::GamePlay::UI
