// What became of a battle's settlement. These travel on the global dispatcher.
#pragma once

#include "foundation/Events.h"
#include "foundation/Prelude.h"
#include "net/UpdateData.h"

namespace App::GamePlay {

/// After a failed request the items are absent and the heroes and advert items empty.
class GamePlayResultReceivedEvent
    : public EventBase<int, bool, List<HttpLibrary::Response::HeroModel>,
                       std::optional<List<HttpLibrary::Response::ItemModel>>, Map<int, int>> {
public:
    int LevelMode() const { return Field1(); }
    bool ResultSucceed() const { return Field2(); }
    const List<HttpLibrary::Response::HeroModel>& UpdatedHeroes() const { return Field3(); }
    /// Absent when the reply carried no update data.
    const std::optional<List<HttpLibrary::Response::ItemModel>>& UpdatedItems() const { return Field4(); }
    /// Item id to the count that an advert would add.
    const Map<int, int>& AdItems() const { return Field5(); }
};

/// The player has given up on reconnecting.
class GamePlayResultConnectionFailedEvent : public EventBase<> {};

}  // namespace App::GamePlay
