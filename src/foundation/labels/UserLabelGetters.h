// Where the player's labels come from: the device, the install's attribution and the label script.
#pragma once

#include <string>

namespace Oxbow::UserLabel {

class UserLabelGetters {
public:
    /// Sets the built-in labels, then those of the script.
    static void Fetch();
    /// Runs "Fetch" of "label_registrar.lua", which is looked for once in the run: a missing one is not looked for
    /// again, and a restart keeps the one found.
    static void FetchLuaLabels();

    /// The label data has changed, so loading reads labels, configuration and scripts once more.
    static bool HaveUpdateData();
    static void SetHaveUpdateData(bool changed);

    /// Stored; true until attribution says otherwise.
    static bool Organic();
    static void SetOrganic(bool organic);
    /// Stored; the first campaign that is not blank stays.
    static std::string Campaign();
    static void SetCampaign(const std::string& campaign);
};

}  // namespace Oxbow::UserLabel
