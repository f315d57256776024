// Reads sound recipes and turns them into samples.
#include "engine/audio/SoundRecipe.h"

#include <map>

#include "base/Math.h"
#include "base/Text.h"
#include "engine/assets/AssetKind.h"
#include "engine/audio/Instrument.h"

namespace Engine {

namespace {

// Parses a recipe into tracks of notes, counted in steps, and renders them to mono samples. The
// constructor does all the checking and fixes the total length, so a clip knows its duration at
// once and leaves the costly `Render` until its samples are needed. Rendering plays each track
// into one mix, adds the echo, and then scales the result to the wanted level. In a loop, releases
// and echoes wrap round to the start.
constexpr float LongestSound = 120;
constexpr float DefaultStep = 0.1f;
constexpr float DefaultLevel = 0.7f;
constexpr float FullScale = 32767;
/// Uneven delays in seconds, each softer than the last, which together sound like a room.
constexpr float EchoDelays[] = {0.067f, 0.131f, 0.211f, 0.307f};
constexpr float EchoFade = 0.6f;
constexpr float PitchOfA4 = 440;

// Without this check a misspelt key would go unnoticed and its default would be used.
void CheckKeys(const DataNode& node, const List<std::string>& known) {
    if (!node.IsMap()) node.Fail("expected a map of " + Strings::Join(", ", known));
    for (const DataNode& entry : node.Items) {
        if (!known.Contains(entry.Key))
            entry.Fail(Format("'{0}' is none of {1}", entry.Key, Strings::Join(", ", known)));
    }
}

float ReadNumber(const DataNode& node, std::string_view key, float fallback, float low, float high) {
    const DataNode* entry = node.Find(key);
    if (!entry) return fallback;
    const float value = entry->AsFloat();
    // Written as a negation so that NaN is refused too.
    if (!(value >= low && value <= high)) entry->Fail(Format("'{0}' must be from {1} to {2}", key, low, high));
    return value;
}

float ReadStep(const DataNode& node, float fallback) {
    // The lower limit keeps a track's length above zero, which `RepeatToFill` divides by.
    return ReadNumber(node, "step", fallback, 0.005f, 10);
}

/// "A4", "F#3" or "Bb5".
float ReadPitch(const std::string& name, const DataNode& place) {
    // A letter's place is its semitone above C, and the dots stand for the altered notes.
    constexpr std::string_view scale = "C.D.EF.G.A.B";
    const bool altered = name.size() == 3 && (name[1] == '#' || name[1] == 'b');
    // The length is tested first, so an empty name is not indexed.
    if ((name.size() != 2 && !altered) || name[0] < 'A' || name[0] > 'G' || !Strings::IsDigit(name.back())) {
        place.Fail(Format("'{0}' is no note", name));
    }
    const int shift = !altered ? 0 : name[1] == '#' ? 1 : -1;
    const int semitones = Strings::IndexOf(scale, name.substr(0, 1)) - Strings::IndexOf(scale, "A") + shift;
    // "F#3" is 5 - 9 + 1 = -3 semitones and -1 octave from A4, so 440 * 2^-1.25, about 185 Hz.
    return PitchOfA4 * Math::Pow(2, static_cast<float>(name.back() - '4') + static_cast<float>(semitones) / 12);
}

int ToFrames(float seconds) {
    return Math::RoundToInt(seconds * SoundRecipe::Frequency);
}

/// What runs past the end comes round to the start, so a loop has no seam.
void AddInto(std::vector<float>& mix, std::size_t start, const std::vector<float>& samples, float volume) {
    std::size_t at = start % mix.size();
    for (const float sample : samples) {
        mix[at] += sample * volume;
        if (++at == mix.size()) at = 0;
    }
}

const AssetKind recipes(".sound.yaml", [](const AssetSource& source) -> Ref<Object> {
    const SoundRecipe recipe(source.Data);
    // The recipe is captured by value, so it is still there when the samples are made later.
    return New<AudioClip>(recipe.Length(), [recipe] { return recipe.Render(); });
});

}  // namespace

SoundRecipe::SoundRecipe(const DataNode& recipe) {
    CheckKeys(recipe, {"step", "level", "echo", "loop", "tracks"});
    _level = ReadNumber(recipe, "level", DefaultLevel, 0, 1);
    _echo = ReadNumber(recipe, "echo", 0, 0, 1);
    const bool loop = recipe.Find("loop") && recipe.At("loop").AsBool();
    const DataNode& tracks = recipe.At("tracks");
    if (!tracks.IsList() || tracks.Count() == 0) tracks.Fail("expected a list of tracks");

    float seconds = 0;
    for (const DataNode& node : tracks.Items) {
        const Track& track = _tracks.emplace_back(ReadTrack(node, ReadStep(recipe, DefaultStep)));
        // A loop is as long as its longest track, without the release. Any other sound needs room
        // for its last note to fade.
        seconds = Math::Max(seconds, track.Seconds() + (loop ? 0 : track.Voice->Release));
    }
    if (seconds > LongestSound) recipe.Fail(Format("a sound may last {0} seconds at most", LongestSound));
    if (loop) {
        // Needs a second pass, as the loop's length is known only after all tracks have been read.
        for (int i = 0; i < tracks.Count(); ++i) RepeatToFill(_tracks[i], seconds, tracks.At(i));
    } else if (_echo > 0) {
        seconds += std::ranges::max(EchoDelays);
    }
    _frames = ToFrames(seconds);
}

SoundRecipe::Track SoundRecipe::ReadTrack(const DataNode& node, float stepSeconds) {
    CheckKeys(node, {"voice", "volume", "step", "notes"});
    const DataNode& voice = node.At("voice");
    Track track{Instrument::Find(voice.AsText()), ReadNumber(node, "volume", 1, 0, 10), ReadStep(node, stepSeconds)};
    // Must come before the constructor uses `Voice` for its release.
    if (!track.Voice) voice.Fail(Format("there is no instrument '{0}'", voice.AsText()));
    ReadNotes(node.At("notes"), track);
    return track;
}

void SoundRecipe::ReadNotes(const DataNode& node, Track& track) {
    for (const std::string& word : Strings::SplitNonEmpty(node.AsText(), " |\n")) {
        if (word == "-") {
            // Lengthens the notes that end right here, so a whole chord is held. After a rest no
            // note ends here, and "-" is one more empty step.
            for (Note& note : track.Notes) note.Steps += note.Start + note.Steps == track.Steps ? 1 : 0;
        } else if (word != ".") {
            for (const std::string& name : Strings::Split(word, '+')) {
                const List<std::string> ends = Strings::Split(name, '>');
                if (ends.Count() > 2) node.Fail(Format("'{0}' slides more than once", name));
                // Without a ">" the first and last parts are the same, so the pitch stays level.
                track.Notes.push_back({track.Steps, 1, ReadPitch(ends.First(), node), ReadPitch(ends.Last(), node)});
            }
        }
        // "A4 - . C4+E4" gives A4 at step 0 for two steps, then C4 and E4 together at step 3, in a
        // track of four steps.
        ++track.Steps;
    }
    if (track.Notes.empty()) node.Fail("the track has no notes");
}

void SoundRecipe::RepeatToFill(Track& track, float seconds, const DataNode& place) {
    // A track of 0.8 s fills a loop of 2.4 s in 3 rounds. One of 1 s is refused, since 2 rounds
    // leave 0.4 s over.
    const int rounds = Math::RoundToInt(seconds / track.Seconds());
    if (Math::Abs(static_cast<float>(rounds) * track.Seconds() - seconds) > 0.001f) {
        place.Fail(Format("the track's {0} seconds do not divide the loop's {1}", track.Seconds(), seconds));
    }
    // A copy, because appending to `track.Notes` while walking through it would invalidate the
    // iteration.
    const std::vector<Note> once = track.Notes;
    for (int round = 1; round < rounds; ++round) {
        for (Note note : once) {
            note.Start += round * track.Steps;
            track.Notes.push_back(note);
        }
    }
}

void SoundRecipe::Play(const Track& track, std::vector<float>& mix) {
    // Music repeats few notes many times.
    std::map<std::tuple<int, float, float>, std::vector<float>> played;
    for (const Note& note : track.Notes) {
        // Instrument and step length are the same throughout a track, so steps and pitches are
        // enough to tell its notes apart.
        std::vector<float>& samples = played[{note.Steps, note.Pitch, note.EndPitch}];
        if (samples.empty())
            samples = track.Voice->Play(note.Pitch, note.EndPitch, static_cast<float>(note.Steps) * track.StepSeconds,
                                        Frequency);
        AddInto(mix, ToFrames(static_cast<float>(note.Start) * track.StepSeconds), samples, track.Volume);
    }
}

void SoundRecipe::AddEcho(std::vector<float>& mix) const {
    // Each echo repeats the dry sound. Reading from `mix` would echo the earlier echoes as well.
    const std::vector<float> dry = mix;
    float volume = _echo;
    for (const float delay : EchoDelays) {
        AddInto(mix, ToFrames(delay), dry, volume);
        // An echo of 0.5 is heard at 0.5, 0.3, 0.18 and 0.108.
        volume *= EchoFade;
    }
}

SoundData SoundRecipe::Render() const {
    std::vector<float> mix(_frames);
    for (const Track& track : _tracks) Play(track, mix);
    if (_echo > 0) AddEcho(mix);

    const auto [lowest, highest] = std::ranges::minmax(mix);
    // Measured after the echo, so that `_level` holds for the finished sound. Track volumes
    // therefore matter relative to each other.
    const float peak = Math::Max(-lowest, highest);
    // With a peak of 2.5 and a level of 0.7 the gain is about 9175, and the loudest sample comes
    // to about 22937. A silent mix gets 0 instead of a division by zero.
    const float gain = peak > 0 ? _level * FullScale / peak : 0;
    SoundData sound{1, Frequency, std::vector<std::int16_t>(mix.size())};
    std::ranges::transform(mix, sound.Samples.begin(),
                           [gain](float sample) { return static_cast<std::int16_t>(sample * gain); });
    return sound;
}

}  // namespace Engine
