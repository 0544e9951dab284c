/*
 * Turns the sound document into a bank of finished clips. Load and Parse differ only in where the
 * JSON comes from; both hand it to FromDocument, which goes through the known sound names, reads
 * each one's tones and renders them into a single clip. The limits below bound the length and
 * number of tones, and with them the work done at start-up.
 */
#include "game/scene/SoundData.h"

#include <string>
#include <vector>

#include "engine/audio/AudioModule.h"
#include "engine/audio/ToneSynth.h"
#include "game/framework/AssetLoader.h"
#include "game/framework/AssetReader.h"
#include "game/framework/AssetValues.h"

namespace Velkor {

namespace {

constexpr float kHighestPitch = 20000.0f;
constexpr float kLongest = 3.0f;  // seconds from a sound's start to its last tone's end
constexpr std::size_t kMostTones = 16;

engine::Tone ReadTone(const AssetReader& reader) {
    using engine::Waveform;
    engine::Tone tone;
    tone.wave = reader.Enum<Waveform>("wave", {{"sine", Waveform::Sine},
                                               {"square", Waveform::Square},
                                               {"triangle", Waveform::Triangle},
                                               {"noise", Waveform::Noise}});
    // Read before "to", which falls back on it: a tone without "to" holds one pitch instead of
    // sliding.
    tone.fromHz = AssetValues::Number(reader, "from", 1.0f, kHighestPitch);
    tone.toHz = reader.Float("to", tone.fromHz, 1.0f, kHighestPitch);
    tone.at = reader.Float("at", 0.0f, 0.0f, kLongest);
    // The start must be known first, because it shortens what is left: a tone starting at 2.5 may
    // last at most 0.5 seconds.
    tone.seconds = AssetValues::Number(reader, "seconds", 0.001f, kLongest - tone.at);
    tone.volume = reader.Float("volume", 1.0f, 0.0f, 1.0f);
    tone.attack = reader.Float("attack", 0.005f, 0.0001f, kLongest);
    return tone;
}

SoundEffect ReadEffect(const AssetReader& reader, std::string_view name) {
    const std::vector<AssetReader> items = reader.Items("tones");
    if (items.empty() || items.size() > kMostTones)
        reader.Fail("tones", "must hold from 1 to " + std::to_string(kMostTones) + " tones");
    std::vector<engine::Tone> tones;
    for (const AssetReader& item : items) tones.push_back(ReadTone(item));
    SoundEffect effect;
    effect.volume = reader.Float("volume", 1.0f, 0.0f, 1.0f);
    effect.minGap = reader.Float("minGap", 0.0f, 0.0f, 10.0f);
    effect.clip = std::make_shared<const engine::AudioClip>(
        engine::ToneSynth::Render(std::string(name), tones, engine::AudioModule::kSampleRate));
    return effect;
}

SoundData FromDocument(const nlohmann::json& json) {
    const AssetReader reader(json, SoundData::kFile);
    auto bank = std::make_shared<SoundBank>();
    bank->volume = reader.Float("volume", 1.0f, 0.0f, 1.0f);
    const AssetReader sounds = reader.Child("sounds");
    // The index serves as both the ESound value and the place in kSoundNames, so the two must keep
    // the same order or a clip lands under the wrong sound.
    for (std::size_t i = 0; i < kSoundCount; ++i) {
        const std::string_view name = kSoundNames[i];
        bank->Set(static_cast<ESound>(i), ReadEffect(sounds.Child(name), name));
    }
    // Stays after the loop, when every expected field has been asked for.
    reader.RejectUnknownFields();
    return SoundData{std::move(bank)};
}

}  // namespace

SoundData SoundData::Load(const std::filesystem::path& assetsFolder) {
    return FromDocument(AssetLoader::ReadJson(assetsFolder / kFile).ValueOrThrow());
}

SoundData SoundData::Parse(std::string_view text) {
    return FromDocument(AssetLoader::ParseJson(text, kFile).ValueOrThrow());
}

}  // namespace Velkor
