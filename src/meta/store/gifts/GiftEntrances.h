// The home screen's buttons for the gifts on offer.
#pragma once

#include "foundation/Events.h"
#include "foundation/widgets/Button.h"
#include "meta/store/GiftSaveData.h"
#include "ui/common/WidgetParts.h"

class GiftConfig;

namespace App::Gifts {

class GiftEntrance : public Component {
public:
    void SetData(const Ref<GiftConfig>& giftConfig, int giftTime, int type, int64_t endTime);
    /// Without a parent the popup opens on the screen layer; without `canCreate` it always opens.
    void SetEntranceData(const Ref<Transform>& parent, const Action<Ref<GameObject>>& callBack,
                         const Callback<bool()>& canCreate);
    /// Marks it as the selected one.
    void SetState(bool state);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnClick();

    Ref<Oxbow::UI::Button> _button;
    /// Shows the gift's name.
    Ref<Text> _textTime;
    Ref<GameObject> _nodeSpine;
    Ref<GameObject> _nodeRedDot;
    Ref<GameObject> _select;

    Ref<GiftConfig> _giftConfig;
    int _giftTime = 0;
    int _type = 0;
    int64_t _endTime = 0;
    Weak<Transform> _parent;
    Action<Ref<GameObject>> _callBack;
    Callback<bool()> _canCreate;
};

struct GiftExtendData {
    int GiftId = 0;
    Ref<Gifts::GiftSaveData> GiftSaveData;
    Ref<::GiftConfig> GiftConfig;
};

/// Keeps one entrance for each offer that is listed at home.
class ShowGiftEntrance : public Component {
protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void Refresh();
    /// How many entrances the column has room for, beside its other buttons.
    int GetShowCount() const;

    Ref<Transform> _content;
    Ref<GiftEntrance> _giftEntrance;
    List<Ref<GiftEntrance>> _giftEntrances;
    EventSubscriber _eventSubscriber;
};

}  // namespace App::Gifts
