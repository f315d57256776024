// Loads and owns every configuration table and constants sheet, and the indexes over them.
#include "config/ConfigManager.h"

#include "config/indexes/ElementTalentRef.h"
#include "config/indexes/HeroBondRef.h"
#include "config/indexes/HeroDemonKingRef.h"
#include "config/indexes/HeroRefs.h"
#include "config/indexes/HeroUpgradeRefs.h"
#include "config/indexes/LordRefs.h"
#include "config/indexes/SkillRef.h"
#include "engine/reflect/Type.h"
#include "foundation/labels/UserLabelManager.h"
#include "startup/assets/AssetBundleManager.h"

namespace App::Config {

namespace {

// Loads configuration files into objects, keeps one object for each class and builds indexes over
// the tables. A load asks the label manager which path to use, resolves it to a bundle and an
// asset, and parses the text into a new object; registering files that object in a map under its
// class. The indexes are built from the registered tables, so those have to be registered first.
Base::Ref<TextAsset> LoadText(const std::string& path) {
    using namespace Oxbow::AssetBundles;
    std::string bundle;
    std::string asset;
    if (!AssetBundleUtils::ResolveAssetPath(path, bundle, asset)) return nullptr;
    return AssetBundleManager::Instance()->LoadAsset<TextAsset>(bundle, asset);
}

template <class Table>
const Table& Required() {
    // The reference outlives this local handle because the manager's map holds the table as well.
    // Do not keep it beyond the next registration of the same class.
    const auto table = ConfigManager::GetConfig<Table>();
    if (!table) throw InvalidOperationError("the table " + Table::ConfigName() + " is missing");
    return *table;
}

template <class Index, class... Tables>
Base::Ref<Index> Build() {
    return New<Index>(Required<Tables>()...);
}

}  // namespace

// Replaces the indexes one after another: when a table is missing, those before it are already new
// and those after it are still the old ones, or empty.
void ConfigManager::BuildRefs() {
    _heroQualityRef = Build<Ref::HeroQualityRef, HeroConfigTable, HeroQualityConfigTable>();
    _heroGradeRef = Build<Ref::HeroGradeRef, HeroGradeConfigTable>();
    _heroLevelRef = Build<Ref::HeroLevelRef, HeroLevelConfigTable>();
    // This index takes the rows of its tables, not the tables, so `Build` does not fit.
    _skillRef = New<Ref::SkillRef>(Required<SkillConfigTable>().Rows().Values(),
                                   Required<SkillValueConfigTable>().Rows().Values(),
                                   Required<HeroConfigTable>().Rows().Values());
    _talentRef = Build<Ref::TalentRef, TalentConfigTable, TalentLevelConfigTable>();
    _elementTalentRef = Build<Ref::ElementTalentRef, ElementTalentNodeGradeConfigTable>();
    _equipRef = Build<Ref::EquipRef, EquipConfigTable, EquipLevelConfigTable>();

    // These two tables are not checked by `Required`, so their handles may be empty here.
    const auto bonds =
        New<Ref::HeroBondRef>(GetConfig<HeroBondConfigTable>(), GetConfig<HeroBondAssembleConfigTable>());
    // The old index is disposed of only once the new one exists; an error while building leaves it
    // in use.
    if (_heroBondRef) _heroBondRef->Dispose();
    _heroBondRef = bonds;

    _guardianRef = Build<Ref::GuardianRef, GuardianConfigTable, GuardianLevelConfigTable>();
    _lordLevelRef = Build<Ref::LordLevelRef, LordLevelConfigTable>();
    _lordStarLevelRef = Build<Ref::LordStarLevelRef, LordStarLevelConfigTable>();
    _lordSkillRef = Build<Ref::LordSkillRef, LordSkillValueConfigTable>();
    _heroDemonKingRef = Build<Ref::HeroDemonKingRef, HeroDemonKingConfigTable>();
}

Base::Ref<ConfigManager::ConfigBase> ConfigManager::GetConfig(const Engine::Type& type) {
    // Compares the class of each object, since the keys are of another kind than `type`. Entries
    // may be empty, as a missing file registers an empty handle.
    for (const auto& [key, config] : Instance()->_configs) {
        if (config && TypeOfObject(*config) == type) return config;
    }
    return nullptr;
}

Base::Ref<ConfigManager::ConfigBase> ConfigManager::LoadConfig(const Engine::Type& type, const std::string& path,
                                                               bool mergeReplace) {
    const auto config = Cast<ConfigBase>(type.NewObject());
    return Fill(*config, path, mergeReplace) ? config : nullptr;
}

ConfigManager::ConfigBase* ConfigManager::Registered(std::type_index type) {
    const auto* config = Instance()->_configs.Find(type);
    return config ? config->Get() : nullptr;
}

void ConfigManager::Register(std::type_index type, ConfigBase* config) {
    Instance()->_configs.Set(type, config);
}

bool ConfigManager::Fill(ConfigBase& config, const std::string& path, bool mergeReplace) {
    const std::string replacement = Oxbow::UserLabel::UserLabelManager::Instance()->GetReplacement(path);
    // Read before anything is parsed, so that a missing variant leaves `config` untouched, even if
    // the regular file exists.
    const auto file = LoadText(replacement);
    if (!file) return false;
    if (mergeReplace && replacement != path) {
        // The regular file goes in first and the variant is parsed over it. This suits sheets; a
        // table clears its rows at every parse and would keep only the variant's.
        if (const auto regular = LoadText(path)) config.ParseConfigure(regular->Text());
    }
    config.ParseConfigure(file->Text());
    return true;
}

}  // namespace App::Config
