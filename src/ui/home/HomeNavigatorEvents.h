// The tabs of the home screen, and the events that send the player to one.
#pragma once

#include "foundation/Events.h"
#include "foundation/Prelude.h"

namespace App::UI::Home {

enum class HomePanelType { None, Home, Hero, Chess, Store, Lord, Dungeon, InternalWorld, Guild };

class HomeNavigatorSwitchEvent : public EventBase<HomePanelType, int> {
public:
    HomePanelType PanelType() const { return Field1(); }
    /// Handed to the tab's panel.
    int Param() const { return Field2(); }
};

/// A dialog is about to send the player to another tab. Only scripts listen.
class HomeNavigatorTurnEvent : public EventBase<> {};

class HomeNavigator;

class HomeNavigatorSelectedEvent : public EventBase<Ref<HomeNavigator>, int> {
public:
    const Ref<HomeNavigator>& Item() const { return Field1(); }
    int Param() const { return Field2(); }
};

/// Asks the chapter panel to show its main chapter again.
class HomeLevelMainNodeEvent : public EventBase<> {};

}  // namespace App::UI::Home
