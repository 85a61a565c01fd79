/*
 * Plays each named sound through real Music and Sound players in a freshly reset engine and
 * collects what the offline mixer renders. A Rig holds that set-up for one piece: its constructor
 * takes over the global engine and audio device, and its destructor gives them up, so two must not
 * be alive at once. Render finds a name in the effect table, then among the tracks, then among two
 * fixed scenarios; Run does this for each entry of Names and writes the samples out.
 */
#include "ui/SoundRender.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <system_error>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/OfflineMixer.h"
#include "engine/audio/WavFile.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/headless/HeadlessDriver.h"
#include "ui/Sound.h"
#include "ui/SoundBank.h"

namespace {

constexpr uint32_t SEED = 31;

// The two players over the offline mixer in an empty engine, stepped a frame at a time with the
// mixer rendering up to each frame's time.
class Rig {
  public:
    Rig() {
        engine::Engine::Reset();
        // The same music every time, whatever was rendered before.
        SoundBank::SeedVariations(SEED);
        // Ownership of the mixer passes to Audio. mixer_ only borrows it, and the cast holds
        // because the device just handed over is an OfflineMixer.
        mixer_ = static_cast<engine::OfflineMixer*>(
            &engine::Audio::Use(std::make_unique<engine::OfflineMixer>(engine::Audio::RATE)));
        engine::GameObject* musicObj = engine::GameObject::Create("Music");
        auto* musicSource = musicObj->AddComponent<engine::AudioSource>();
        musicSource->SetLoop(true);
        music_ = musicObj->AddComponent<Music>();
        music_->audioSource = musicSource;
        music_->musicClips.resize(5);
        music_->clipSource = SoundBank::MusicClip;
        engine::GameObject* soundObj = engine::GameObject::Create("Sound");
        sound_ = soundObj->AddComponent<Sound>();
        sound_->audioSource = soundObj->AddComponent<engine::AudioSource>();
        sound_->loopAudioSource = soundObj->AddComponent<engine::AudioSource>();
        sound_->loopAudioSource->SetLoop(true);
        sound_->buttonClips = SoundBank::ButtonClips();
        sound_->otherClips = SoundBank::OtherClips();
        sound_->matchVariants = SoundBank::MatchClips();
        driver_.Step();  // the players start
        Now();
        // Drops the samples of the starting frame, so index 0 of the output is the moment the
        // constructor finishes.
        mixer_->ClearOutput();
    }
    ~Rig() {
        engine::Engine::Reset();
        engine::Audio::UseSilent();
    }
    // A copy's destructor would reset the engine under the Rig still in use.
    Rig(const Rig&) = delete;
    Rig& operator=(const Rig&) = delete;

    // Renders up to the engine's time, so what is called next starts there.
    void Now() { mixer_->RenderUntil(engine::Time::unscaledTime); }
    // Runs frames for seconds, rendering as they go.
    void Run(double seconds) {
        // Whole frames are run, so the end may be passed by part of a frame; 0 seconds runs none.
        const double end = engine::Time::unscaledTime + seconds;
        while (engine::Time::unscaledTime < end) {
            driver_.Step();
            Now();
        }
    }
    // Runs frames until cond holds after one; returns the samples rendered before that frame
    // (where what it started begins).
    size_t RunUntil(const std::function<bool()>& cond) {
        // Gives up after 600 frames. The result is then the end of the output, so taking from it
        // yields only what is rendered later.
        for (int frame = 0; frame < 600; ++frame) {
            const size_t before = mixer_->output().size();
            driver_.Step();
            Now();
            if (cond()) return before;
        }
        return mixer_->output().size();
    }
    // The samples rendered so far, from a sample on.
    SoundRender::Piece Take(const std::string& name, size_t from = 0) {
        const auto& out = mixer_->output();
        // A start beyond the output gives an empty piece instead of an invalid range.
        from = std::min(from, out.size());
        return {name, std::vector<int16_t>(out.begin() + static_cast<long>(from), out.end()),
                mixer_->SampleRate()};
    }
    Music& music() { return *music_; }
    Sound& sound() { return *sound_; }

  private:
    engine::HeadlessDriver driver_;
    engine::OfflineMixer* mixer_ = nullptr;
    Music* music_ = nullptr;
    Sound* sound_ = nullptr;
};

// One row of the effect table. The file lasts about seconds, so a sound longer than that is cut
// off.
struct Effect {
    std::string name;
    std::function<void(Sound&)> play;
    float seconds;
};

std::vector<Effect> Effects() {
    std::vector<Effect> e;
    e.push_back({"button_default", [](Sound& s) { s.PlayButton(Sound::Button::Default); }, 0.2f});
    for (int v = 0; v < SoundBank::MATCH_VARIANTS; ++v) {
        // Variant 0 is "match" and variant 1 is "match_2". v is captured by value because the
        // function runs after the loop has ended.
        e.push_back({v == 0 ? "match" : "match_" + std::to_string(v + 1),
                     [v](Sound& s) { s.Play(s.matchVariants[static_cast<size_t>(v)]); }, 1.0f});
    }
    e.push_back({"win", [](Sound& s) { s.Play(Sound::Others::Win, 1.0f); }, 2.0f});
    e.push_back({"wrong", [](Sound& s) { s.Play(Sound::Others::Wrong, 1.0f); }, 0.5f});
    e.push_back({"extra", [](Sound& s) { s.Play(Sound::Others::Extra, 1.0f); }, 0.85f});
    for (int n = 0; n < 7; ++n) {
        // Relies on seven consecutive enumerators from Tick1 on: n = 6 gives the seventh, named
        // "tick_7".
        auto type = static_cast<Sound::Others>(static_cast<int>(Sound::Others::Tick1) + n);
        e.push_back({"tick_" + std::to_string(n + 1), [type](Sound& s) { s.Play(type, 1.0f); },
                     0.2f});
    }
    return e;
}

// Paired by index with TRACK_FILES, so a new track needs an entry at the same position in both.
constexpr Music::Type TRACKS[] = {Music::Type::Menu, Music::Type::Main_0, Music::Type::Main_1,
                                  Music::Type::Main_2};
constexpr const char* TRACK_FILES[] = {"music_menu", "music_main_0", "music_main_1",
                                       "music_main_2"};

}  // namespace

std::vector<std::string> SoundRender::Names() {
    std::vector<std::string> names;
    for (const Effect& e : Effects()) names.push_back(e.name);
    for (const char* t : TRACK_FILES) names.emplace_back(t);
    // This name and the next are matched as literals in Render, so a change must be made in both
    // places.
    names.emplace_back("switch_music_menu_to_music_main_0");
    names.emplace_back("music_off");
    return names;
}

// The piece includes the lead-in: with beforeSeconds 2 and seconds 1 it lasts about 3 s, and play
// starts about 2 s in. With beforeSeconds 0 both calls start at the same sample.
SoundRender::Piece SoundRender::RenderPlay(const std::function<void(Music&, Sound&)>& play,
                                           float seconds,
                                           const std::function<void(Music&, Sound&)>& before,
                                           float beforeSeconds) {
    Rig rig;
    if (before) before(rig.music(), rig.sound());
    rig.Run(beforeSeconds);
    play(rig.music(), rig.sound());
    rig.Run(seconds);
    return rig.Take("");
}

SoundRender::Piece SoundRender::Render(const std::string& name) {
    for (const Effect& e : Effects()) {
        if (name != e.name) continue;
        Rig rig;
        e.play(rig.sound());
        rig.Run(e.seconds);
        return rig.Take(name);
    }
    for (size_t i = 0; i < std::size(TRACKS); ++i) {
        if (name != TRACK_FILES[i]) continue;
        // From the track's first sample (it starts a frame after it is asked for).
        Rig rig;
        rig.music().Play(TRACKS[i]);
        engine::AudioSource* source = rig.music().audioSource;
        const size_t start = rig.RunUntil([source] { return source->isPlaying(); });
        // Read after the wait, once the source has its clip: a 30 s clip runs for 60 s more.
        // Without a clip nothing further is rendered.
        rig.Run(source->clip ? 2.0 * source->clip->length() : 0.0);
        return rig.Take(name, start);
    }
    if (name == "switch_music_menu_to_music_main_0") {
        Rig rig;
        rig.music().Play(Music::Type::Menu);
        rig.Run(SWITCH_AFTER);
        rig.music().Play(Music::Type::Main_0);
        rig.Run(2 * Music::FADE_SECONDS + 3.0);
        return rig.Take(name);
    }
    if (name == "music_off") {
        Rig rig;
        rig.music().Play(Music::Type::Main_1);
        rig.Run(SWITCH_AFTER);
        rig.music().SetEnabled(false, true);
        rig.Run(Music::OFF_SECONDS + 0.5);
        // No frame is stepped after this, so turning the music back on adds nothing to the piece.
        rig.music().SetEnabled(true, false);
        return rig.Take(name);
    }
    return {};
}

bool SoundRender::Run(const std::filesystem::path& dir, std::ostream& out) {
    std::error_code ec;
    // A failure here doesn't throw; it shows up when the first file cannot be written.
    std::filesystem::create_directories(dir, ec);
    for (const std::string& name : Names()) {
        Piece p = Render(name);
        int peak = 0;
        // Widened to int first, since the magnitude of -32768 doesn't fit in 16 bits.
        for (int16_t s : p.samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
        const std::filesystem::path file = dir / (name + ".wav");
        // Stops at the first failure; files already written stay.
        if (!engine::WavFile::Write(file, p.samples, p.rate)) {
            out << "cannot write " << file.string() << "\n";
            return false;
        }
        char line[200];
        // 96000 samples at a rate of 48000 print as 2.00 s, and a peak of 16384 as -6.02 dBFS.
        // Silence prints as -120, as zero has no logarithm, and a rate of 0 is divided as 1.
        std::snprintf(line, sizeof line, "%-36s %7.2f s  peak %6.2f dBFS\n", (name + ".wav").c_str(),
                      static_cast<double>(p.samples.size()) / std::max(1, p.rate),
                      peak > 0 ? 20 * std::log10(peak / 32767.0) : -120.0);
        out << line;
    }
    return true;
}
