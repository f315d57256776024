#include "foundation/labels/UserLabelGetters.h"

#include "base/Text.h"
#include "engine/host/Preferences.h"
#include "foundation/Static.h"
#include "foundation/labels/UserLabelManager.h"
#include "script/LuaManager.h"

namespace Oxbow::UserLabel {

namespace {

constexpr const char* OrganicKey = "UserGroup.Organic";
constexpr const char* CampaignKey = "UserGroup.Campaign";

/// Looked for once in the run: a restart after a logout keeps the first environment's "Fetch", and that environment.
struct LabelScript {
    bool LookedFor = false;
    Ref<LuaEnv> Env;
    Action<> FetchGetter;
};

Static<bool> haveUpdateData;
Static<LabelScript> labelScript;

Value GetPlatformLabel() {
    return Value::From(std::string("android"));
}

Value GetOrganicLabel() {
    return UserLabelGetters::Organic() ? Value::From(std::string("organic")) : Value();
}

Value GetCampaignLabel() {
    return Value::From(UserLabelGetters::Campaign());
}

}  // namespace

void UserLabelGetters::Fetch() {
    UserLabelManager::Instance()->FetchLabels({
        {"platform", &GetPlatformLabel},
        {"organic", &GetOrganicLabel},
        {"campaign", &GetCampaignLabel},
    });
    FetchLuaLabels();
}

void UserLabelGetters::FetchLuaLabels() {
    if (!labelScript->LookedFor) {
        labelScript->LookedFor = true;
        const LuaTable table = RunBundleScript("label_registrar.lua", "LabelRegistrar");
        if (!table) return;
        labelScript->Env = LuaManager::GlobalEnv();
        labelScript->FetchGetter = table.Get<Action<>>("Fetch");
    }
    labelScript->FetchGetter.Invoke();
}

bool UserLabelGetters::HaveUpdateData() {
    return *haveUpdateData;
}

void UserLabelGetters::SetHaveUpdateData(bool changed) {
    *haveUpdateData = changed;
}

bool UserLabelGetters::Organic() {
    return Preferences::GetInt(OrganicKey, 1) == 1;
}

void UserLabelGetters::SetOrganic(bool organic) {
    Preferences::SetInt(OrganicKey, organic ? 1 : 0);
}

std::string UserLabelGetters::Campaign() {
    return Preferences::GetString(CampaignKey);
}

void UserLabelGetters::SetCampaign(const std::string& campaign) {
    if (Strings::IsBlank(Campaign())) Preferences::SetString(CampaignKey, campaign);
}

}  // namespace Oxbow::UserLabel
