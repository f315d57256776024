// Keyed values and timed events: what skeleton animations and animator clips are both made of.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/Color.h"
#include "engine/tween/Ease.h"

namespace Engine {

class ContentReader;
class DataNode;

/// One number over time; level before its first key and after its last.
struct KeyTrack {
    struct Key {
        float Time;
        float Value;
        /// Of the way to this key.
        Ease Easing;
    };

    /// What the number means is up to the owner of the timeline.
    int Channel = 0;
    std::vector<Key> Keys;

    float ValueAt(float time) const;
};

struct TimedEvent {
    float Time = 0;
    std::string Name;
};

struct Timeline {
    std::string Name;
    float Duration = 0;
    std::vector<KeyTrack> Tracks;
    std::vector<TimedEvent> Events;

    /// Where the timeline stands after playing for `elapsed` seconds.
    float TimeAt(double elapsed, bool loop) const;
    /// Visits the events in (`from`, `to`] of the playing time, in order, and null for each end of a pass.
    /// A negative `from` stands before the start. Stops when `visit` gives false.
    void ForEachCrossing(double from, double to, bool loop, const std::function<bool(const TimedEvent*)>& visit) const;
};

/// Reads the form that docs/animation.md describes.
class TimelineReader {
public:
    /// Takes the name, duration, ease and events from `source`.
    TimelineReader(Timeline& timeline, const DataNode& source, ContentReader& reader);

    /// False for the keys that the constructor has read.
    static bool NamesTarget(const DataNode& entry);
    void AddNumber(int channel, const DataNode& keys);
    /// Three tracks, from `firstChannel` on.
    void AddColor(int firstChannel, const DataNode& keys);
    /// A track that jumps from key to key; `read` turns each into a number.
    void AddSteps(int channel, const DataNode& keys, const std::function<float(const DataNode&)>& read);

private:
    void AddTrack(int channel, const DataNode& keys, bool steps, const std::function<float(const DataNode&)>& read);

    Timeline& _timeline;
    ContentReader& _reader;
    Ease _ease = Ease::InOutSine;
};

}  // namespace Engine
