// The draw level, and what each box gives more at a level than at the first.
#pragma once

#include "foundation/layers/PopupLayerContent.h"
#include "ui/home/HomeWidgets.h"

class DrawCardsConfigTable;
class StoreDrawCardsConfig;

namespace App::UI {

class DrawCardLvDetailCard : public Component {
public:
    void SetCard(int id, int number);

private:
    Ref<Image> _icon;
    Ref<Text> _txtNumber;
};

class DrawCardLvDetailBoxBoard : public Component {
public:
    /// Comes first. The picture stays that of the player's own level.
    void InitCardBoard();
    void ShowDifference(int lv);
    int GetBoxId(int lv) const;
    /// Item id to gain over level 1, the fixed items and the shown ones each against their own list. The counts of an
    /// item that a list names several times are summed.
    Map<int, int> Calculate(int lv) const;

private:
    /// A `StoreDrawCardsConfig` id.
    int _id = 0;
    Ref<Image> _imageBoxDown;
    Ref<Image> _imageBoxUp;
    Ref<GameObject> _noChangeTip;
    Ref<GameObject> _cardsRoot;
    Ref<DrawCardLvDetailCard> _oriCard;
    List<Ref<DrawCardLvDetailCard>> _cards;
    Ref<StoreDrawCardsConfig> _storeDrawCardsConfig;
    Ref<DrawCardsConfigTable> _drawCardsConfigTable;
};

class DrawCardLvDetail : public PopupLayerContent {
public:
    static Ref<DrawCardLvDetail> Create();
    void ShowNextLv() { UpdateDialog(++_curLv); }
    void ShowPreLv() { UpdateDialog(--_curLv); }
    void UpdateDialog(int lv);

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void SetUsable(const Ref<Oxbow::UI::Button>& arrow, bool usable);

    Ref<Oxbow::UI::Button> _btnClose;
    Ref<Oxbow::UI::Button> _btnNext;
    Ref<Oxbow::UI::Button> _btnPre;
    Ref<Text> _txtLv;
    List<Ref<DrawCardLvDetailBoxBoard>> _boxBoards;
    /// Of an arrow that is usable, and of one that is not.
    List<Ref<Sprite>> _btnSprites;
    int _curLv = 1;
};

class DrawCardLvUpDialog : public LayerContent {
public:
    static Ref<DrawCardLvUpDialog> Create();

protected:
    void Awake() override;
    void OnEnable() override;

private:
    Ref<Oxbow::UI::Button> _buttonClose;
    Ref<Text> _txtLv;
    List<Ref<DrawCardLvDetailBoxBoard>> _boxBoards;
};

/// The level and its experience, above the boxes.
class DrawCardsHeadle : public Component {
public:
    void FreshUI();
    void OnDetailButtonClicked() { DrawCardLvDetail::Create(); }

protected:
    void Awake() override;
    void OnEnable() override { FreshUI(); }
    void OnDestroy() override { _subscriber.Dispose(); }

private:
    Ref<Text> _txtLevel;
    Ref<Text> _txtExp;
    Ref<Image> _imgExp;
    Ref<Oxbow::UI::Button> _btnDetail;
    EventSubscriber _subscriber;
};

}  // namespace App::UI
