/*
 * Installs the four parts in turn, and takes the local account from the device's identifier.
 */
#include "standins/device/Device.h"

#include "engine/host/Application.h"

namespace Device {

void Install() {
    InstallActivity();
    InstallAdverts();
    InstallPurchases();
    InstallReporting();
}

std::string LocalAccount() {
    return Engine::SystemInfo::DeviceUniqueIdentifier();
}

}  // namespace Device
