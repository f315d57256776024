// Stands in for the phone's side of the platform bridge. Nothing that it is told leaves the machine.
#pragma once

#include <string>

namespace Device {

/// Defines every class that the game calls. Call it once the application's folders are chosen.
void Install();

/// The one account behind all login buttons. It is a credential: whoever knows it can log in as this player.
std::string LocalAccount();

// The parts of `Install`.
void InstallActivity();
void InstallAdverts();
void InstallPurchases();
void InstallReporting();
/// The phone's JSON class, which every analytics event is written into. Also for tests that stand in for reporting.
void InstallJsonObjects();

}  // namespace Device
