// Typed access to the stored preferences, with a batched flush.
#pragma once

#include "base/DateTime.h"
#include "engine/Core.h"
#include "engine/reflect/JsonMapping.h"

namespace Oxbow::DataCenter::Utility {

/// Every change but `SetObject` schedules a flush.
class PlayerPrefsOperator {
public:
    /// Seconds from the first unflushed change to the flush; 0 leaves flushing to pauses and `Save`.
    static inline int AutoSaveIntervalTime = 60;
    /// Set once the pause flush is registered.
    static inline bool _isRegisterEnd = false;

    static int GetInt(const std::string& key, int value = 0);
    static float GetFloat(const std::string& key, float value = 0);
    static bool GetBool(const std::string& key, bool value = false);
    static std::string GetString(const std::string& key, const std::string& value = "");
    static Base::DateTime GetDateTime(const std::string& key, Base::DateTime defaultTime);
    /// `json` stands in for a missing key.
    template <class T>
    static T GetObject(const std::string& key, const std::string& json = "") {
        const std::string text = GetString(key, json);
        return text.empty() ? T() : Engine::FromJson<T>(Base::Json::Parse(text));
    }
    /// Nothing when a type that is stored as JSON has no text, or holds null.
    static Engine::Value Get(const std::string& key, const Engine::Type& type);

    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);
    static void SetBool(const std::string& key, bool value);
    static void SetString(const std::string& key, const std::string& value);
    template <class T>
    static void SetObject(const std::string& key, const T& value) {
        SetJson(key, Engine::ToJson(value));
    }
    /// Wide numbers are stored as text, flags as 1 or 0, and what is neither number nor text as JSON.
    template <class T>
    static void Set(const std::string& key, const T& value) {
        SetValue(key, Engine::ValueRef::Of(value));
    }
    static void SetValue(const std::string& key, Engine::ValueRef value);

    static bool IsHave(const std::string& key);
    static void DelKey(const std::string& key);
    static void DeleteAll();

    /// Flushes at once.
    static void Save();
    /// Schedules the flush, unless one is pending.
    static void PrefsSave();
    /// From now on a pause flushes.
    static void RegisterApplicationEvent();

private:
    static void SetJson(const std::string& key, const Base::Json& json);
};

}  // namespace Oxbow::DataCenter::Utility

using Oxbow::DataCenter::Utility::PlayerPrefsOperator;
