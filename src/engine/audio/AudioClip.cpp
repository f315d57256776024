// Sounds in memory, and the WAV format.
#include "engine/audio/AudioClip.h"

#include <bit>
#include <cstring>

#include "engine/assets/AssetKind.h"

namespace Engine {

namespace {

// Turns WAV bytes into 16-bit samples and back, and holds the samples behind a clip. Reading
// checks the file header, finds the "fmt " and "data" chunks by walking the chunk list, and copies
// their bytes straight into memory. Writing nests the same two chunks in a RIFF chunk. A clip is
// given its samples at once, or makes them on the first call of `Data`.
static_assert(std::endian::native == std::endian::little, "WAV data is copied as it stands");

constexpr std::size_t FileHeaderSize = 12;
constexpr std::size_t ChunkHeaderSize = 8;
constexpr std::uint16_t PcmEncoding = 1;
constexpr std::uint16_t BitsPerSample = 16;
constexpr std::uint32_t HighestFrequency = 192'000;

struct WavFormat {
    std::uint16_t Encoding;
    std::uint16_t Channels;
    std::uint32_t Frequency;
    std::uint32_t BytesPerSecond;
    std::uint16_t BytesPerFrame;
    std::uint16_t Bits;
};

template <class T>
T ReadRaw(std::string_view bytes) {
    if (bytes.size() < sizeof(T)) throw FormatError("the WAV data is cut short");
    T value;
    const char* first = bytes.data();
    // Copied rather than cast, since a chunk may start at an address that does not suit `T`.
    std::memcpy(&value, first, sizeof value);
    return value;
}

// Needs a name of four characters, because the size is read right behind it.
std::string_view FindChunk(std::string_view bytes, std::string_view name) {
    for (std::size_t at = FileHeaderSize; at + ChunkHeaderSize <= bytes.size();) {
        const std::size_t size = ReadRaw<std::uint32_t>(bytes.substr(at + name.size()));
        // The loop's condition keeps this subtraction from wrapping below zero.
        if (size > bytes.size() - at - ChunkHeaderSize) throw FormatError("the WAV data is cut short");
        if (bytes.substr(at).starts_with(name)) return bytes.substr(at + ChunkHeaderSize, size);
        // Chunks start at even offsets: one of 5 bytes takes 8 + 5 + 1 = 14 bytes.
        at += ChunkHeaderSize + size + size % 2;
    }
    throw FormatError("the WAV data has no \"" + std::string(name) + "\" chunk");
}

// Adds no padding byte, so `size` must be even. That holds here: the format takes 16 bytes and
// each sample 2.
std::string Chunk(std::string name, const void* data, std::size_t size) {
    const auto length = static_cast<std::uint32_t>(size);
    name.append(reinterpret_cast<const char*>(&length), sizeof length);
    return name.append(static_cast<const char*>(data), size);
}

const AssetKind sounds(".wav", [](const AssetSource& source) -> Ref<Object> {
    return New<AudioClip>(SoundData::FromWav(source.Bytes));
});

}  // namespace

SoundData SoundData::FromWav(std::string_view bytes) {
    if (bytes.size() < FileHeaderSize || !bytes.starts_with("RIFF") || bytes.substr(ChunkHeaderSize, 4) != "WAVE") {
        throw FormatError("this is no WAV data");
    }
    // Takes the first 16 bytes, so a longer format chunk is accepted too.
    const auto format = ReadRaw<WavFormat>(FindChunk(bytes, "fmt "));
    if (format.Encoding != PcmEncoding || format.Bits != BitsPerSample || format.Channels < 1 || format.Channels > 2 ||
        format.Frequency == 0 || format.Frequency > HighestFrequency) {
        throw FormatError("the WAV data is not 16-bit PCM in one or two channels");
    }
    const std::string_view data = FindChunk(bytes, "data");
    SoundData sound{format.Channels, static_cast<int>(format.Frequency)};
    // Rounds down, so an odd last byte is dropped.
    sound.Samples.resize(data.size() / sizeof(std::int16_t));
    data.copy(reinterpret_cast<char*>(sound.Samples.data()), sound.Samples.size() * sizeof(std::int16_t));
    return sound;
}

std::string SoundData::ToWav() const {
    const auto frameSize = static_cast<std::uint16_t>(Channels * sizeof(std::int16_t));
    const auto frequency = static_cast<std::uint32_t>(Frequency);
    // Stereo at 44100 Hz has 4 bytes a frame and 176400 a second.
    const WavFormat format{
        PcmEncoding, static_cast<std::uint16_t>(Channels), frequency, frequency * frameSize, frameSize, BitsPerSample};
    const std::string body = "WAVE" + Chunk("fmt ", &format, sizeof format) +
                             Chunk("data", Samples.data(), Samples.size() * sizeof(std::int16_t));
    return Chunk("RIFF", body.data(), body.size());
}

// The length is worked out before the samples are moved away, because `_length` is declared before
// `_data`.
AudioClip::AudioClip(SoundData data)
    : _length(static_cast<float>(data.Frames()) / static_cast<float>(data.Frequency)),
      _data(std::make_shared<const SoundData>(std::move(data))) {}

const std::shared_ptr<const SoundData>& AudioClip::Data() {
    // If `_make` throws, `_data` stays null and the next call tries again.
    if (!_data) _data = std::make_shared<const SoundData>(_make());
    return _data;
}

}  // namespace Engine
