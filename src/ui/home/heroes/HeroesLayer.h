// The hero collection: the line-up or the guardian slots, above the grids of open and of locked heroes.
#pragma once

#include "ui/home/heroes/HeroFilter.h"
#include "ui/home/heroes/HeroItem.h"

class ConstConfig;
class FragmentExchangeConst;
namespace Engine {
class ScrollView;
class TweenSequence;
}  // namespace Engine

namespace App::UI::Hero {

/// Each hero has one cell, which moves between the slots and the grids. Changes are saved at once and send no request.
class HeroesLayer : public LayerContent,
                    public Home::IHeroItemList,
                    public GlobalEventSender,
                    public Common::INavigatorController {
public:
    static constexpr int RowCount = 4;
    static constexpr float HeroItemWidth = 198;
    static constexpr float HeroItemHeight = 292;
    static constexpr float HeroItemHeightSpace = 19;
    static constexpr float HeroItemWidthSpace = 28;

    static Ref<HeroesLayer> Create();

    void Init(const List<Engine::Value>& param) override;
    /// The parameter is a tab of the menu; 0 keeps the present one.
    void Show(const List<Engine::Value>& param) override;
    void LoadFormation();

    Map<int, int> ResourceHeroes() const override;
    /// An empty comparison is ignored.
    void SetHeroSorting(Home::HeroComparison sorting) override;
    void SetHeroFilter(Home::HeroFilterMap filter) override;

    /// 1 is the line-up, any other tab the guardians.
    void OnClickSelectTabMenu(int index);
    /// Closes a cell's buttons and gives up a swap.
    void ClickLayerBackground();
    void OnClickGuardianSlot(int index);
    void OnTalentUpdate();
    /// For scripts, once: extra cells for the guardians that are placed.
    void LoadGuardianHeroItemList();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    using Cell = Ref<HeroItem>;
    using Cells = List<Cell>;

    void LoadLineUpCell(const Cell& cell);
    void LoadGuardianCell(const Cell& cell);
    void SwitchFormation();
    void AdaptLayout();
    /// The purple and the orange fragment, and the item that transfers a hero.
    List<int> CountedItems();
    void RefreshCounters();
    void OnItemUpdated(int itemId);
    void OnHeroUpgrade(const HeroUpgradeEvent& evt);
    void OnSkinUpdate(int heroId);
    static Cells CellsUnder(const Ref<Transform>& parent);

    // The grids.
    static bool IsListed(const Ref<HeroConfig>& hero);
    void InitHereItems();
    Cell CreateHeroItem(const Ref<Transform>& parent, const Ref<HeroConfig>& hero, int level);
    void ClearHeroItem(const Cell& cell);
    void AddToHaveGrid(const Cell& cell);
    void AddToLockedGrid(const Cell& cell);
    int SortHeroes(const Ref<HeroConfig>& a, const Ref<HeroConfig>& b) const;
    void LayOut(const Cells& cells, const Ref<RectTransform>& grid, const Home::HeroComparison& order) const;
    void SetHaveHeroPositions();
    void SetLockedHeroPositions();
    void ApplyFilter(const Cells& cells) const;
    void SetHaveHeroEnable();
    void SetLockHeroEnable();
    void ResetFilter();
    void SetHeroLayout();
    void SetUnlockNodePosition();
    void RefreshGrids();

    // Placing heroes, in both views.
    void HeroItemChoose(Cell cell, HeroItemChooseType type);
    void UpdateNormalItemChoose(const Cell& cell, HeroItemChooseType type);
    void UpdateGuardianItemChoose(const Cell& cell, HeroItemChooseType type);
    void RememberChosen(const Cell& cell);
    void ShowDetailOf(const Cell& cell);
    void PlaceInLineUp(const Cell& cell, int slot);
    /// Also lists the cell among the placed guardians.
    void PlaceInGuardianSlot(const Cell& cell, int slot);
    void MoveToHaveGrid(const Cell& cell);
    void BeginSwap(const Cell& candidate);
    /// The candidate takes the leaving cell's place under `slots`, and the leaving cell the candidate's in the grid.
    void FinishSwap(const Cell& leaving, const Ref<Transform>& slots, Vector3 position);
    void ClosePanel();
    void StopWaiting(const Ref<Transform>& slots);
    void ShowLockedSectionIfFlagged();
    void ResetSwap();
    void ResumeHeroItems();
    static void NotifyAppearChanged();

    // The guardians.
    void RefreshGuardianHeroItem(const Cell& cell);
    void UpdateGuardianFormationState();
    Vector2 GetGuardianSlotPosition(int index) const;
    static bool GuardianTutorialIsDue();
    void ShowGuardianTutorial();
    static void ClearGuardianTutorial();

    Ref<Transform> _battleHeroNode;
    List<Vector3> _battleHeroLocationPostion;
    Ref<RectTransform> _haveHeroNode;
    /// Its parent is the whole locked section.
    Ref<RectTransform> _lockHeroNode;
    Ref<HeroItem> _heroItem;
    Ref<ScrollView> _scrollRect;
    Ref<GameObject> _nodeHaveTitle;
    Ref<Image> _fragmentIcon;
    Ref<Text> _fragmentCount;
    Ref<Image> _fragmentIconSS;
    Ref<Text> _fragmentCountSS;
    Ref<Image> _demonKingItemIcon;
    Ref<Text> _demonKingItemCount;
    Ref<GameObject> _guardianNode;
    Ref<Transform> _guardianHeroNode;
    /// Its children mark the guardian slots.
    Ref<Transform> _guardianSlotNode;
    Ref<GameObject> _guardianEmptyNode;
    Ref<GameObject> _guardianSelectNode;
    List<Ref<GameObject>> _guardianStateImageList;
    Ref<GameObject> _guardianTutorialMask;
    Ref<Oxbow::UI::Button> _tabFormationButton;
    Ref<Oxbow::UI::Button> _guardianTipsButton;
    Ref<Text> _lockTitle;
    Ref<Text> _title;
    Ref<Image> _heroBg;
    Ref<RectTransform> _scrollNodeRect;
    Ref<RectTransform> _lineNodeRect;
    Ref<RectTransform> _buttonNodeRect;
    Ref<LuaScript::LuaBehaviour> _selectLuaBehaviour;

    float _heroNodeWidth = RowCount * HeroItemWidth + (RowCount - 1) * HeroItemWidthSpace;
    bool _showLockedHeroNode = false;
    /// The cell whose buttons are open.
    Ref<HeroItem> _currentClickHeroItem;
    /// The cell that waits for a place.
    Ref<HeroItem> _swapHeroItemUse;
    // Fetched on first use.
    Ref<FragmentExchangeConst> _fragmentConst;
    Ref<ConstConfig> _constConfig;
    bool _onNormalFormation = true;
    bool _guardianInit = false;
    /// A tap on a guardian slot is awaited.
    bool _onGuradianSet = false;
    List<Ref<HeroItem>> _haveHeroItems;
    List<Ref<HeroItem>> _lockHeroItems;
    List<Ref<HeroItem>> _guardianHeroItems;
    List<Ref<HeroItem>> _allHeroItems;
    /// Only cells that are not in `_allHeroItems`.
    List<Ref<HeroItem>> _heroItemPool;
    EventSubscriber _eventSubscriber;
    Ref<TweenSequence> _sequence;
    bool _hasInit = false;
    Home::HeroComparison _heroSorting;
    Home::HeroFilterMap _heroFilter;
};

}  // namespace App::UI::Hero
