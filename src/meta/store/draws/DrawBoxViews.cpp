/*
 * Holds the drawing and listening code shared by the box screens. It keeps no state: callers pass
 * in the objects to fill, and the subscriber they pass to WatchBag holds the subscription, so they
 * end it by disposing of that subscriber.
 */
#include "meta/store/draws/DrawBoxViews.h"

#include "config/tables/ItemTables.h"
#include "meta/progression/BagManager.h"
#include "startup/assets/AssetRef.h"

namespace App::UI {

void DrawBoxViews::ShowPicture(const Ref<Image>& image, const Ref<DrawCardsConfig>& box, const std::string& layer) {
    // Icon 7 with the layer "up" asks for "bn_tex_lottery_07_up*".
    SetPicture(image, AssetRef::Parse(Format("bneffect/res/tex/bn_tex_lottery_{0:00}_{1}*", box->Icon, layer)));
}

void DrawBoxViews::ShowAlternativeCost(const Ref<GameObject>& display, const Ref<Store::ConsumeItem>& cost) {
    // "Value" must carry the text and also be the parent of "Icon".
    const auto value = display->GetTransform()->Find("Value");
    value->GetComponent<Text>()->SetText(
        Format("{0}/{1}", BagManager::Instance()->GetItemCount(cost->id), cost->count));
    ShowItemIcon(value->Find("Icon")->GetComponent<Image>(), cost->id);
}

void DrawBoxViews::WatchBag(EventSubscriber& subscriber, const Action<int>& onItemChanged) {
    subscriber.Subscribe<Bag::BagItemUpdatedEvent>(
        [=](const Bag::BagItemUpdatedEvent& event) { onItemChanged(event.ItemID()); });
}

}  // namespace App::UI
