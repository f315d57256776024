// The analytics of a launch: its counters, the loading steps and the patch check.
#pragma once

#include <cstdint>
#include <string>

/// Durations are in milliseconds and sizes in KiB.
class LogEventLogin {
public:
    /// Once a launch, after the local player data is loaded: counts the launch and the play day.
    static void Init();
    static void StartLogin();
    static void LogLoadStep(const std::string& stepName, std::int64_t totalDuration, std::int64_t stepDuration);
    static void LogLoadFinished(std::int64_t totalDuration);
    static void LogCheckHotfixFailed(const std::string& result, const std::string& localVersion);
    static void LogCheckHotfixSucceeded(const std::string& localVersion, const std::string& remoteVersion,
                                        int downloadSize);
    static void LogHotfixResult(bool success, int downloadSize, std::int64_t duration);
    /// Reports once for each installation.
    static void AF_Register();
};
