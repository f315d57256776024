/*
 * Fills the daily challenge panel from the record that the challenge manager holds. Both enabling
 * the panel and the refreshed event lead to UpdateData, which returns early while there is no
 * record, so a first fetch fills the panel through the event. From there the rules, countdown,
 * goal boxes, attempts, cost and boss are rebuilt, and the enemy list found for the boss is kept
 * for the popup that ClickBoss opens. The goal boxes refresh a moment later through a tween and
 * read the record again at that point. Rule icons open their own description popup and place it
 * relative to themselves.
 */
#include "ui/home/challenge/DailyChallenge.h"

#include "battle/modes/ChapterUtil.h"
#include "battle/modes/timed/ActivityChapterManager.h"
#include "battle/modes/timed/DailyChallengeChapterManager.h"
#include "config/ConfigManager.h"
#include "config/sheets/ModeConsts.h"
#include "config/tables/EnemyTables.h"
#include "config/tables/RuleTables.h"
#include "config/tables/WaveTables.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/animation/SkeletonGraphic.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Input.h"
#include "foundation/extend/EngineExtend.h"
#include "foundation/language/LanguageExtend.h"
#include "foundation/layers/LayerManager.h"
#include "meta/progression/BagManager.h"
#include "meta/progression/energy/EnergyManager.h"
#include "meta/progression/energy/EnergyViews.h"
#include "script/LuaBehaviour.h"
#include "startup/assets/AssetRef.h"
#include "ui/common/rewards/CommonItem.h"
#include "ui/home/challenge/ChallengeDetails.h"

namespace App::UI {

// The press is polled here and not tied to a button, so pressing the description itself closes it
// too.
void GlobalBuffInfo::Update() {
    if (Input::WasPointerPressed()) Close();
}

void DailyChallengeIntro::Awake() {
    _buttonClose->AddClick(BindWeak(this, &DailyChallengeIntro::ClickButton));
}

}  // namespace App::UI

namespace App::UI::Home {
namespace {

using App::Activity::ActivityChapter::DailyChallengeTimeEndEvent;
using App::Activity::DailyChallenge::DailyChallengeChapterManager;
using App::Activity::DailyChallenge::DailyChallengeDataRefreshedEvent;

constexpr Vector3 DescriptionBelow{-155, 437, 0};
constexpr Vector3 DescriptionOnTop{0, 537, 0};
constexpr float BoxRefreshDelay = 0.1f;
constexpr float BossScale = 2;
constexpr float BossDetailDrop = 0.5f;

// The last day is the row whose key equals the row count: with 30 rows, row 30 is read. That
// relies on days numbered from 1 without gaps. If the table or that row is absent, the list is
// empty and ShowBoss hides the boss.
List<AttributeResistance::EnemyData> LastDayEnemies(int chapterId) {
    const auto waves = App::GamePlay::ChapterUtil::GetChapterWaveTable(chapterId);
    const auto wave = waves ? waves->Rows().GetOrDefault(waves->GetRowCount()) : nullptr;
    if (!wave) return {};

    List<AttributeResistance::EnemyData> enemies;
    const auto add = [&](int id) { enemies.Add({ConfigManager::GetConfig<EnemyConfigTable>()->GetRowData(id), wave}); };
    // Order matters, because ShowBoss presents the first entry: a fixed enemy leads only when
    // EnemyGroup is empty. An id listed twice is added twice.
    for (const auto& group : wave->EnemyGroup) add(group.ID);
    for (const auto& fixed : wave->FixedEnemyGroup) add(fixed.ID);
    return enemies;
}

}  // namespace

// A null config is accepted: the icon gets no picture and both description methods return without
// opening anything.
void GlobalBuffItem::Initialize(int id, Vector3 initPosition) {
    _config = ConfigManager::GetConfig<RuleConfigTable>()->GetRowData(id);
    ShowPictureOrNothing(_icon, _config ? _config->Icon : nullptr);
    _initPosition = initPosition;
}

void GlobalBuffItem::ShowDescription() {
    if (!_config) return;
    const auto popup = OpenDescription();
    if (_useInputOffset) {
        // The world position has to come first. Setting it afterwards would overwrite the local
        // offset added on the next line.
        popup->SetPosition(_initPosition);
        popup->SetLocalPosition(popup->LocalPosition() + _offset);
    } else {
        // With the icon at (100, 0), a parent scale of 0.5 and a parent y of -200, the popup lands
        // at x = 50 - 155 = -105 and y = 0 + 437 - 200 = 237.
        popup->SetLocalPosition(ScaledPosition() + DescriptionBelow +
                                Vector3(0, GetTransform()->Parent()->LocalPosition().y, 0));
    }
}

void GlobalBuffItem::ShowDescriptionOnTop() {
    if (!_config) return;
    OpenDescription()->SetLocalPosition(ScaledPosition() + DescriptionOnTop -
                                        Vector3(0, GetTransform()->Parent()->LocalPosition().y, 0));
}

// Callers must have checked _config, which is read here without a test. Value fills placeholder 0
// of the text, TypeParam placeholder 1, and the extra values follow from 2. The transform is
// returned so that each caller can choose the place.
Ref<Transform> GlobalBuffItem::OpenDescription() const {
    List<FormatArg> arguments{FormatArg(_config->Value), FormatArg(_config->TypeParam)};
    for (const float extra : _config->ExtraValues) arguments.Add(FormatArg(extra));

    const auto popup =
        LayerManager::Instance()->LoadContent<GlobalBuffInfo>(LayerId::Dialog, "ui/home_levelpanel/GlobalBuffInfo");
    popup->Initialize(FormatList(LanguageManager::Instance()->GetLanguage(_config->Description), arguments));
    return popup->GetTransform();
}

// Just the x scale is used, for both axes, so the parent has to be scaled evenly. A local (100,
// 40) under a scale of 0.5 gives (50, 20).
Vector3 GlobalBuffItem::ScaledPosition() const {
    return GetTransform()->LocalPosition() * GetTransform()->Parent()->LocalScale().x;
}

void DailyChallengeBox::UpdateDailyChallengeBox() {
    // Dropping the pending refresh first merges a burst of updates into one: calls at 0 and 0.05
    // lead to a single refresh at 0.15.
    CancelRefresh();
    _sequence = Tweens::Sequence()
                    ->AppendInterval(BoxRefreshDelay)
                    ->AppendCallback(BindWeak(this, &DailyChallengeBox::RefreshBoxes));
}

void DailyChallengeBox::CancelRefresh() {
    if (_sequence) _sequence->Kill();
}

void DailyChallengeBox::RefreshBoxes() const {
    const auto challenge = DailyChallengeChapterManager::Instance()->Data();
    // Mends a crash: a refresh due after the record was dropped would read the goals of nothing.
    if (!challenge) return;
    // Box and goal are paired by index. With five boxes and three goals, the last two boxes are
    // left alone.
    for (int i = 0; i < std::min(_boxItems.Count(), challenge->goals.Count()); ++i) {
        if (_boxItems[i]->GetGameObject()->ActiveInHierarchy()) _boxItems[i]->CallFunction("SetState");
    }
}

void DailyChallenge::Awake() {
    _btnIntro->AddClick(BindWeak(this, &DailyChallenge::ClickIntro));
    _buttonBoss->AddClick(BindWeak(this, &DailyChallenge::ClickBoss));
    // This subscription lasts until OnDestroy, so a refresh that arrives while the panel is hidden
    // still rebuilds it.
    _subscriber.Subscribe<DailyChallengeDataRefreshedEvent>(
        Bind(this, [this](const DailyChallengeDataRefreshedEvent& evt) { UpdateData(&evt); }));
}

void DailyChallenge::OnEnable() {
    UpdateData();
    // Restarting the count lets SyncData fetch once more after the panel has been hidden and shown
    // again.
    _syncNumber = 0;
}

void DailyChallenge::OnDestroy() {
    _subscriber.Dispose();
}

void DailyChallenge::UpdateData(const DailyChallengeDataRefreshedEvent*) {
    const auto manager = DailyChallengeChapterManager::Instance();
    const auto challenge = manager->Data();
    // Mends a crash: a call without a record would read the fields of nothing; reading it asks for one.
    if (!challenge) return;

    ShowBuffs(challenge->buffs);
    ShowCountdown(_textTime, challenge->endAt, BindWeak(this, [this] { DispatchEvent<DailyChallengeTimeEndEvent>(); }));
    _dailyChallengeBox->UpdateDailyChallengeBox();
    LanguageExtendRichText::SetLang(_textRecord, "Highest_Record", challenge->maxDay);
    LanguageExtendRichText::SetLang(_textRemain, "EnergyPurchaseLayer_buytime_1",
                                    manager->GetDailyChallengeRemainingTimes());

    const auto sheet = ConfigManager::GetConfig<ActivityChapterConstConfig>();
    // With one free and two paid attempts, the button works at counts 0 to 2 and turns off at 3.
    SetAvailable(_startButton, _imageStartButton,
                 challenge->count < sheet->ChallengeFreeCount + sheet->ChallengeSpendCount);
    ShowCost();
    ShowBoss(challenge->chapter);
}

void DailyChallenge::ShowBuffs(const List<int>& ruleIds) const {
    DestroyChildren(_nodeGlobalBuffs);
    for (const int id : ruleIds)
        AddShown(_prefabGlobalBuff->GetGameObject(), _nodeGlobalBuffs)
            ->GetComponent<GlobalBuffItem>()
            ->Initialize(id, {});
}

void DailyChallenge::ShowCost() const {
    // When no paid attempts are configured, costs other than energy are left out of the row.
    const bool onlyEnergy = ConfigManager::GetConfig<ActivityChapterConstConfig>()->ChallengeSpendCount == 0;
    DestroyChildren(_resParent);
    for (const auto& [itemId, amount] : DailyChallengeChapterManager::Instance()->GetDailyChallengeCurrentCost()) {
        if (onlyEnergy && itemId != IdOf(App::Bag::Item::Energy)) continue;
        AddShown(_prefabSpendRes, _resParent)
            ->Initialize(BagManager::Instance()->GetItemInfo(itemId), amount, true, true);
    }
}

void DailyChallenge::ShowBoss(int chapterId) {
    // The list is stored before the early return, so ClickBoss has no enemies left over from an
    // earlier chapter.
    _bossDataList = LastDayEnemies(chapterId);
    SetShown(_buttonBoss, !_bossDataList.IsEmpty());
    if (_bossDataList.IsEmpty()) return SetShown(_attributeResistance, false);

    ShowBossSkeleton(_bossDataList.First().Enemy);
    if (!_attributeResistance->Initialize(_bossDataList.First())) SetShown(_attributeResistance, false);
}

void DailyChallenge::ShowBossSkeleton(const Ref<EnemyConfig>& enemy) {
    // The boss's look is its first part's; a prefab without parts leaves the view as it was.
    const auto& parts = enemy->Prefab->Load<GameObject>()->GetTransform()->Children();
    if (parts.IsEmpty()) return;
    const auto skeleton = parts.First()->GetComponent<SkeletonAnimation>();
    // Asset, skin and material are set before Initialize(true), which rebuilds the skeleton from
    // them.
    _bossAnim->SkeletonDataAsset = skeleton->SkeletonDataAsset;
    _bossAnim->InitialSkinName = skeleton->InitialSkinName;
    _bossAnim->SetMaterial(_graphicMaterial);
    _bossAnim->Initialize(true);
    // The part's own scale is kept in proportion: a part scaled 0.6 is shown at 2 * 0.6 = 1.2.
    EngineExtend::SetScale(_bossAnim->GetTransform(), BossScale * parts.First()->LocalScale().x);
}

void DailyChallenge::ClickIntro() {
    LayerManager::Instance()->LoadContent(LayerId::Dialog, "ui/home_levelpanel/DailyChallengeIntro");
}

void DailyChallenge::ClickBoss() {
    // The popup is centred at x = 0 whatever the button's x, and takes only its height from it: a
    // button at y 3 gives 2.5.
    ChallengeChapterBossDetail::Create(_bossDataList,
                                       {0, _buttonBoss->GetTransform()->Position().y - BossDetailDrop, 0});
}

void DailyChallenge::StartDailyChallenge() {
    PlayClickSound();
    // Energy is the one thing tested here; the attempt limit acts through the start button that
    // UpdateData switches.
    if (EnergyManager::Instance()->IsDailyChallangeEnough()) {
        DailyChallengeChapterManager::Instance()->StartLevel();
    } else {
        EnergyPurchaseLayer::Create();
    }
}

void DailyChallenge::SyncData() {
    // With a limit of 1, the first call fetches and raises the count, and later calls return here
    // until OnEnable resets it.
    if (_syncNumber >= MaxSyncCount) return;
    DailyChallengeChapterManager::Instance()->SyncActivityData();
    ++_syncNumber;
}

}  // namespace App::UI::Home
