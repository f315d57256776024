// What the screens that show a card box have in common.
#pragma once

#include "meta/store/DrawCardData.h"
#include "ui/home/HomeWidgets.h"

class DrawCardsConfig;

namespace App::UI {

class DrawBoxViews {
public:
    /// `layer` is "down", "up" or "open".
    static void ShowPicture(const Ref<Image>& image, const Ref<DrawCardsConfig>& box, const std::string& layer);
    /// Fills the text "Value" and its "Icon" below `display`.
    static void ShowAlternativeCost(const Ref<GameObject>& display, const Ref<Store::ConsumeItem>& cost);
    /// Reports the id of each item whose count the bag changes on the device; server updates are not heard.
    static void WatchBag(EventSubscriber& subscriber, const Action<int>& onItemChanged);
};

}  // namespace App::UI
