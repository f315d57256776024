// The boxes that ask the player something. One replaces another without calling its callback.
#pragma once

#include "foundation/layers/LayerContent.h"
#include "foundation/widgets/Button.h"
#include "ui/common/WidgetParts.h"

namespace App::UI::Common {

class MessageLayer : public LayerContent {
public:
    /// `content` and `title` are text keys. The callback gets true for confirm.
    static Ref<MessageLayer> ShowMessage(const std::string& content, const std::string& title, bool showCancel,
                                         Action<bool> callback = {});
    void SetData(const std::string& content, const std::string& title, bool showCancel, Action<bool> callback);
    const Ref<Text>& TextContent() const { return _textContent; }

    void ClickConfirm() { Answer(true); }
    void ClickCancel() { Answer(false); }

private:
    void Answer(bool confirmed);

    Ref<Text> _textTitle;
    Ref<Text> _textContent;
    Ref<GameObject> _objButtonCancel;
    Action<bool> _callback;
};

/// Says that gold or gems are lacking, and leads to the store.
class MessageLackLayer : public LayerContent {
public:
    /// 0 is gold; anything else gems.
    int Type = 0;
    /// Runs before the store is shown.
    Action<> Callback;

    static Ref<MessageLackLayer> Create(int type, Action<> callback = {});
    void ClickConfirm();

protected:
    void Awake() override;
    void Start() override;

private:
    Ref<Oxbow::UI::Button> _buttonClose;
    Ref<Oxbow::UI::Button> _buttonConfirm;
    Ref<Text> _textContent;
};

/// Shows what is about to be bought, and its price.
class ConfirmLayer : public LayerContent {
public:
    /// The callback gets "ok" or "no".
    static Ref<ConfirmLayer> ShowConfirmLayer(int gotItemId, int gotCount, int costItem, int price,
                                              Action<std::string> callback);
    void Init(int gotItemId, int gotCount, int costItem, int price, Action<std::string> callback);
    void SetCardData(int gotItemId, int gotCount, int price, const Ref<Sprite>& costSprite);
    void SetItemData(int gotCount, int price, const Ref<Sprite>& gotSprite, const Ref<Sprite>& costSprite);

    void ClickConfirm() { Answer("ok"); }
    void ClickCancel() { Answer("no"); }

private:
    void Answer(const std::string& answer);

    Ref<GameObject> _itemContent;
    Ref<Text> _textCount;
    Ref<Text> _textCost;
    Ref<Image> _imageIcon;
    Ref<Image> _imageCost;

    Ref<GameObject> _heroContent;
    Ref<Text> _textHeroName;
    Ref<Text> _textHeroDesc;
    Ref<Text> _textHeroCost;
    Ref<Image> _imageHeroCost;
    Ref<Transform> _cardNode;

    Action<std::string> _callback;
};

}  // namespace App::UI::Common

using App::UI::Common::ConfirmLayer;
using App::UI::Common::MessageLackLayer;
using App::UI::Common::MessageLayer;
