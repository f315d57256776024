// The time for which a challenge or a trial is open.
#pragma once

#include <cstdint>
#include <string>

namespace App::Activity {

/// In Unix seconds of server time, both ends included. Stored under these member names.
struct TimeWindow {
    /// An absent or unreadable preference gives a window long past; an unreadable one is deleted.
    static TimeWindow Load(const std::string& key);
    void Save(const std::string& key) const;

    bool IsOpen() const;
    /// Until it opens or, if it has, closes; the largest float once it has closed.
    float SecondsToNextChange() const;

    int64_t StartAt = 0;
    int64_t EndAt = 0;
};

}  // namespace App::Activity
