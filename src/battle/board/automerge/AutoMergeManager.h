// Asks the server for a use of the automatic merge, which it counts by the day.
#pragma once

#include "foundation/Events.h"
#include "foundation/Prelude.h"
#include "foundation/Singleton.h"

// The screen's scripts make and fill these two.
namespace App::AutoMerge {

class AutoMergeDBData : public Object {
public:
    int UsedFreeCount = 0;
    int UsedDiamondCount = 0;
};

class AutoMergeGamePlayData : public Object {
public:
    int LastFreeCount = 0;
    int LastDiamondCount = 0;
    int DiamondCost = 0;
    int TicketItemID = 0;
};

}  // namespace App::AutoMerge

namespace App::UI::AutoMerge {

/// The server has granted a use.
class RequestAutoMergeFinish : public EventBase<> {};

class AutoMergeManager : public Singleton<AutoMergeManager>, public GlobalEventSender {
public:
    /// Today's uses of this kind.
    int GetAutoMergeCount(int mode) const;
    void RequestAutoMerge(int mode);
};

}  // namespace App::UI::AutoMerge
