// Samples timelines, and reads their keys and events.
#include "engine/animation/Timeline.h"

#include "engine/assets/ContentReader.h"
#include "engine/reflect/Enums.h"
#include "engine/reflect/TypeOf.h"

namespace Engine {

namespace {

// Reads timelines from content nodes into time-ordered tracks and events, and samples them. The
// TimelineReader constructor has to fill the duration and the default ease first, because AddTrack
// checks and spreads its keys by them. AddNumber, AddColor and AddSteps differ only in how they
// turn a node into a number, and all end in AddTrack. For playing, TimeAt folds the elapsed time
// into the position that ValueAt samples, while ForEachCrossing works on the unfolded time.
constexpr double TimeTolerance = 1e-6;
// "loop" and "next" are no targets either, though the constructor does not read them.
constexpr std::string_view ReservedKeys[] = {"duration", "ease", "events", "loop", "next"};

float TimeOf(const DataNode& entry, float duration) {
    const float time = DataNode::Scalar(entry.Key, entry).AsFloat();
    if (time < 0 || time > duration) entry.Fail("the time " + entry.Key + " lies outside the duration");
    return time;
}

template <class T>
void InsertByTime(std::vector<T>& items, T item) {
    // Inserting behind equal times keeps keys and events of the same time in the order they were
    // read.
    items.insert(std::ranges::upper_bound(items, item.Time, {}, &T::Time), std::move(item));
}

// Relies on Fail not returning, since the optional is dereferenced right after it.
Ease ReadEase(const std::string& name, const DataNode& place) {
    const std::optional<Ease> ease = TryParseEnum<Ease>(name);
    if (!ease) place.Fail("there is no ease '" + name + "'");
    return *ease;
}

}  // namespace

// Needs at least one key, and keys sorted by time. With a linear ease, keys of 10 at 0 and 20 at 2
// give 15 at time 1.
float KeyTrack::ValueAt(float time) const {
    const auto next = std::ranges::upper_bound(Keys, time, {}, &Key::Time);
    if (next == Keys.begin()) return next->Value;
    const Key& last = *(next - 1);
    if (next == Keys.end()) return last.Value;
    // The next key lies strictly after `time` and the last one does not, so the divisor is above
    // zero even when several keys share a time.
    return Math::LerpUnclamped(last.Value, next->Value,
                               Eased(next->Easing, (time - last.Time) / (next->Time - last.Time)));
}

// With a duration of 2, 5 seconds give 1 when looping and 2 otherwise. The tolerance makes a play
// that stops just short of the end, through rounding, land exactly on it.
float Timeline::TimeAt(double elapsed, bool loop) const {
    if (elapsed <= 0) return 0;
    if (loop && Duration > 0) return static_cast<float>(std::fmod(elapsed, Duration));
    return elapsed + TimeTolerance >= Duration ? Duration : static_cast<float>(elapsed);
}

// With a duration of 2 and an event at 0.5, looping from 1.9 to 4.6 visits null at 2, the event at
// 2.5, null at 4 and the event at 4.5.
void Timeline::ForEachCrossing(double from, double to, bool loop,
                               const std::function<bool(const TimedEvent*)>& visit) const {
    // A pass of no length would divide by zero below and never get past `to`, so it counts as
    // played once.
    loop &= Duration > 0;
    // Both bounds shift by the same tolerance, so back-to-back ranges neither skip nor repeat an
    // event at their seam.
    const auto crosses = [&](double time) { return from + TimeTolerance < time && time <= to + TimeTolerance; };
    for (double pass = loop ? std::floor(std::max(from, 0.0) / Duration) : 0; pass * Duration <= to + TimeTolerance;
         ++pass) {
        for (const TimedEvent& event : Events) {
            if (crosses(pass * Duration + event.Time) && !visit(&event)) return;
        }
        if ((crosses((pass + 1) * Duration) && !visit(nullptr)) || !loop) return;
    }
}

TimelineReader::TimelineReader(Timeline& timeline, const DataNode& source, ContentReader& reader)
    : _timeline(timeline), _reader(reader) {
    timeline.Name = source.Key;
    timeline.Duration = source.At("duration").AsFloat();
    // Written as a negation so that a NaN is refused too.
    if (!(timeline.Duration >= 0)) source.Fail("the duration cannot be negative");
    if (const DataNode* ease = source.Find("ease")) _ease = ReadEase(ease->AsText(), *ease);
    const DataNode* events = source.Find("events");
    if (!events) return;
    if (!events->IsMap()) events->Fail("the events are a map from times to names");
    for (const DataNode& entry : events->Items) {
        // A lone name is treated as a list of one; a list gives several events at the same time.
        for (const DataNode& name : entry.IsList() ? std::span(entry.Items) : std::span(&entry, 1)) {
            InsertByTime(timeline.Events, {TimeOf(entry, timeline.Duration), name.AsText()});
        }
    }
}

bool TimelineReader::NamesTarget(const DataNode& entry) {
    return std::ranges::find(ReservedKeys, entry.Key) == std::end(ReservedKeys);
}

void TimelineReader::AddNumber(int channel, const DataNode& keys) {
    AddTrack(channel, keys, false, [](const DataNode& value) { return value.AsFloat(); });
}

// Each key is read as a colour once per part; alpha gets no track. A `firstChannel` of 4 fills 4,
// 5 and 6.
void TimelineReader::AddColor(int firstChannel, const DataNode& keys) {
    for (const auto part : {&Color::r, &Color::g, &Color::b}) {
        AddTrack(firstChannel++, keys, false,
                 [&](const DataNode& value) { return _reader.ReadAs<Color>(value).*part; });
    }
}

void TimelineReader::AddSteps(int channel, const DataNode& keys, const std::function<float(const DataNode&)>& read) {
    AddTrack(channel, keys, true, read);
}

void TimelineReader::AddTrack(int channel, const DataNode& keys, bool steps,
                              const std::function<float(const DataNode&)>& read) {
    KeyTrack track{channel};
    const auto add = [&](float time, const DataNode& value) {
        // A key such as "10 InOutSine" carries its own ease after the first blank. Steps are not
        // split, so their text may contain blanks.
        const std::size_t blank = value.IsScalar() && !steps ? value.Text.find(' ') : std::string::npos;
        if (blank == std::string::npos)
            return InsertByTime(track.Keys, {time, read(value), steps ? Ease::Step : _ease});
        InsertByTime(track.Keys, {time, read(DataNode::Scalar(value.Text.substr(0, blank), value)),
                                  ReadEase(value.Text.substr(blank + 1), value)});
    };
    if (keys.IsScalar()) add(0, keys);
    // Steps each get a share of the time, while the last of the other keys lies at the very end.
    const auto spans = static_cast<float>(steps ? keys.Count() : std::max(keys.Count() - 1, 1));
    for (int i = 0; i < keys.Count(); ++i) {
        const DataNode& key = keys.Items[i];
        // Three listed keys over a duration of 3 lie at 0, 1 and 2 as steps, and at 0, 1.5 and 3
        // otherwise. Keys in a map name their own times.
        add(keys.IsMap() ? TimeOf(key, _timeline.Duration) : _timeline.Duration * (static_cast<float>(i) / spans), key);
    }
    // ValueAt reads the first key without checking that there is one.
    if (track.Keys.empty()) keys.Fail("a track needs at least one key");
    _timeline.Tracks.push_back(std::move(track));
}

}  // namespace Engine
