// The stamina that a battle costs. It comes back by itself up to a cap; only the server spends it.
#pragma once

#include "foundation/Events.h"
#include "foundation/Singleton.h"

namespace App::Energy {

class EnergyManager : public Singleton<EnergyManager>, public GlobalEventSender {
public:
    /// First adds what has come back since the last look.
    int Energy();
    /// The seconds of the present recovery period that have passed.
    int ElapsedTime() const;

    // These see the stored counts, as the last `Energy` or reply left them.
    bool IsFull() const;
    bool IsEnough() const;
    bool IsDailyChallangeEnough() const;
    bool IsActivityLevelEnough(int activityLevelId) const;

    /// Takes the count and the start of the period from the server.
    void HttpGetEnergy();

private:
    int UpdateEnergy();
};

}  // namespace App::Energy

using App::Energy::EnergyManager;
