// Small values kept by key between runs.
#pragma once

#include <string>

#include "base/List.h"

namespace Engine {

using namespace Base;

/// Writes are visible at once and reach the disk with `Save`. Until `Open` they live in memory only.
/// A key holds one type: reading it as another gives the fallback.
class Preferences {
public:
    static int GetInt(const std::string& key, int fallback = 0);
    static float GetFloat(const std::string& key, float fallback = 0);
    static std::string GetString(const std::string& key, const std::string& fallback = "");
    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, std::string value);

    static bool HasKey(const std::string& key);
    static List<std::string> Keys();
    static void DeleteKey(const std::string& key);
    static void DeleteAll();

    /// Replaces the file in one step when something changed. A failure is logged and gives false; the changes stay
    /// for the next try.
    static bool Save();

    /// Replaces what is in memory by a file's contents. A damaged file is reported and set aside as
    /// "<path>.damaged", and the last good copy, "<path>.backup", is used. Throws `FileError` for a file that exists
    /// but cannot be read, which is then left alone.
    static void Open(const std::string& path);
    /// Forgets the file and every value, without saving.
    static void Close();
};

}  // namespace Engine
