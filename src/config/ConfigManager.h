// Loads and owns every configuration table and constants sheet, and the indexes over them.
#pragma once

#include <typeindex>

#include "config/ConfigBase.h"
#include "foundation/Singleton.h"

namespace Engine {
class Type;
}

// Within `App::Config` this namespace hides the handle, which is therefore written `Base::Ref`.
namespace App::Config::Ref {
class HeroQualityRef;
class HeroGradeRef;
class HeroLevelRef;
class SkillRef;
class TalentRef;
class ElementTalentRef;
class EquipRef;
class HeroBondRef;
class GuardianRef;
class LordLevelRef;
class LordStarLevelRef;
class LordSkillRef;
class HeroDemonKingRef;
}  // namespace App::Config::Ref

namespace App::Config {

/// The classes are in config/tables, config/sheets and config/indexes. A reload replaces every object; those that
/// were handed out before stay valid, with their old values.
class ConfigManager : public Singleton<ConfigManager> {
public:
    using ConfigBase = Oxbow::CSVConfig::ConfigBase;

    /// Loads the start-up tables and sheets and builds the indexes. The first data error ends it.
    void LoadAllConfigs();
    /// Throws when a table that an index needs is missing.
    void BuildRefs();

    /// Empty when `T` was never loaded or its file is missing.
    template <class T>
    static Base::Ref<T> GetConfig() {
        return static_cast<T*>(Registered(typeid(T)));
    }

    /// Loads a table from its own file and registers it.
    template <class T>
    static void LoadTableCSV() {
        Register(LoadConfig<T>(DefaultTableBundle + T::ConfigName(), false));
    }
    /// Parses the file anew and registers nothing. Empty when the file is missing.
    template <class T>
    static Base::Ref<T> LoadTableCSV(const std::string& path) {
        return LoadConfig<T>(path, false);
    }
    /// Loads a sheet from its own file and registers it.
    template <class T>
    static void LoadConstCSV() {
        Register(LoadConfig<T>(DefaultConstBundle + Base::Demangle(typeid(T).name()), true));
    }

    /// Reads the variant that the player's labels put in place of `path`, if any; with `mergeReplace` over the
    /// regular file. Empty when the file is missing, also when only the variant is.
    template <class T>
    static Base::Ref<T> LoadConfig(const std::string& path, bool mergeReplace) {
        Base::Ref<T> config = New<T>();
        return Fill(*config, path, mergeReplace) ? config : nullptr;
    }

    // For scripts, which know a class only at run time.
    static Base::Ref<ConfigBase> GetConfig(const Engine::Type& type);
    static Base::Ref<ConfigBase> LoadConfig(const Engine::Type& type, const std::string& path, bool mergeReplace);

    /// Puts `config`, which may be empty, in place of the registered object of its class.
    template <class T>
    static void Register(const Base::Ref<T>& config) {
        Register(typeid(T), config.Get());
    }

    // Empty until `BuildRefs` has run.
    const Base::Ref<Ref::HeroQualityRef>& HeroQualityRef() const { return _heroQualityRef; }
    const Base::Ref<Ref::HeroGradeRef>& HeroGradeRef() const { return _heroGradeRef; }
    const Base::Ref<Ref::HeroLevelRef>& HeroLevelRef() const { return _heroLevelRef; }
    const Base::Ref<Ref::SkillRef>& SkillRef() const { return _skillRef; }
    const Base::Ref<Ref::TalentRef>& TalentRef() const { return _talentRef; }
    const Base::Ref<Ref::ElementTalentRef>& ElementTalentRef() const { return _elementTalentRef; }
    const Base::Ref<Ref::EquipRef>& EquipRef() const { return _equipRef; }
    const Base::Ref<Ref::HeroBondRef>& HeroBondRef() const { return _heroBondRef; }
    const Base::Ref<Ref::GuardianRef>& GuardianRef() const { return _guardianRef; }
    const Base::Ref<Ref::LordLevelRef>& LordLevelRef() const { return _lordLevelRef; }
    const Base::Ref<Ref::LordStarLevelRef>& LordStarLevelRef() const { return _lordStarLevelRef; }
    const Base::Ref<Ref::LordSkillRef>& LordSkillRef() const { return _lordSkillRef; }
    const Base::Ref<Ref::HeroDemonKingRef>& HeroDemonKingRef() const { return _heroDemonKingRef; }

private:
    static constexpr const char* DefaultTableBundle = "config/table/";
    static constexpr const char* DefaultConstBundle = "config/const/";

    static ConfigBase* Registered(std::type_index type);
    static void Register(std::type_index type, ConfigBase* config);
    static bool Fill(ConfigBase& config, const std::string& path, bool mergeReplace);

    Map<std::type_index, Base::Ref<ConfigBase>> _configs;
    Base::Ref<Ref::HeroQualityRef> _heroQualityRef;
    Base::Ref<Ref::HeroGradeRef> _heroGradeRef;
    Base::Ref<Ref::HeroLevelRef> _heroLevelRef;
    Base::Ref<Ref::SkillRef> _skillRef;
    Base::Ref<Ref::TalentRef> _talentRef;
    Base::Ref<Ref::ElementTalentRef> _elementTalentRef;
    Base::Ref<Ref::EquipRef> _equipRef;
    Base::Ref<Ref::HeroBondRef> _heroBondRef;
    Base::Ref<Ref::GuardianRef> _guardianRef;
    Base::Ref<Ref::LordLevelRef> _lordLevelRef;
    Base::Ref<Ref::LordStarLevelRef> _lordStarLevelRef;
    Base::Ref<Ref::LordSkillRef> _lordSkillRef;
    Base::Ref<Ref::HeroDemonKingRef> _heroDemonKingRef;
};

}  // namespace App::Config

using App::Config::ConfigManager;
