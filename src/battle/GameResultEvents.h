// What became of a battle's settlement. These travel on the global dispatcher.
#pragma once

#include "foundation/Events.h"
#include "foundation/Prelude.h"
#include "net/UpdateData.h"

namespace App::GamePlay {

/// After a failed request the two lists and the map are absent; after a reply without update data, the items.
class GamePlayResultReceivedEvent : public EventBase<int, bool, ListRef<HttpLibrary::Response::HeroModel>,
                                                     ListRef<HttpLibrary::Response::ItemModel>, MapRef<int, int>> {
public:
    int LevelMode() const { return Field1(); }
    bool ResultSucceed() const { return Field2(); }
    const ListRef<HttpLibrary::Response::HeroModel>& UpdatedHeroes() const { return Field3(); }
    const ListRef<HttpLibrary::Response::ItemModel>& UpdatedItems() const { return Field4(); }
    /// Item id to the count that an advert would add.
    const MapRef<int, int>& AdItems() const { return Field5(); }
};

/// The player has given up on reconnecting.
class GamePlayResultConnectionFailedEvent : public EventBase<> {};

}  // namespace App::GamePlay
