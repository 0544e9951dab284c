#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include <signal.h>

#if defined(__EMSCRIPTEN__)
#include <emscripten.h>
#endif

#include "app/OutputFile.h"
#include "app/PageOptions.h"
#include "app/ReplaySession.h"
#include "app/SceneList.h"
#include "engine/core/Api.h"
#include "engine/input/InputModule.h"
#include "engine/platform/Application.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/ProcessMemory.h"
#include "engine/platform/ProgramFolder.h"
#include "engine/platform/SdlHaptics.h"
#include "game/ads/MediationSdk.h"
#include "game/autoplay/AutoplayBot.h"
#include "game/autoplay/AutoplayLevels.h"
#include "game/battle/CameraFramingMeter.h"
#include "game/battle/StartGameSystem.h"
#include "game/battle/WaveVFXComponent.h"
#include "game/catalogue/ShopCatalogue.h"
#include "game/framework/Bootstrap.h"
#include "game/scene/BattleViewData.h"
#include "game/scene/GameIcon.h"
#include "game/shop/ApplyEquippedSkinsSystem.h"

namespace {

const char* kUsage = R"(Usage: game [options]
  --help              this text
  --headless          no window and no video at all (simulated clock); runs --frames frames (600 by default)
  --frames N          stop after N frames
  --seed N            seed of the game's random numbers (0 by default)
  --save-dir DIR      folder of the player's data (default: the per-user folder SDL offers;
                      demos and galleries keep theirs in memory unless given one)
  --width W           window width in pixels (540 by default)
  --height H          window height in pixels (960 by default)
  --fullscreen        fill the screen
  --screenshot FILE   render --frames frames (30 by default) offscreen and write the last one as a PNG
  --stats             print frame time (median, worst), draw calls and triangles every few seconds
  --startup-time      print the time from the start of the program to its first frame
  --scene NAME        scene to start: game (default); diagnostics: render-demo,
                      pipeline-demo, effects, ads (the simulated ads; ads-video,
                      -interstitial, -banner start one),
                      ui-gallery (touring its pages),
                      ui-gallery-drawing, -game, -result, -shop, -widgets, -settings
                      (one page)
  --assets DIR        folder of the game's data (default: $GAME_ASSETS, else the installed copy
                      beside the program, else the source tree's)
  --autoplay          the bot plays in place of the mouse or finger, through the same pointer events;
                      its record stays in memory (the player's save is untouched) unless
                      --save-dir names a folder
  --bot SKILL         the bot plays (as --autoplay) at SKILL: expert (the default), casual (reacts
                      a quarter second late, aims and dodges roughly) or idle (presses FIGHT!,
                      never steers)
  --levels N          with --autoplay: play N levels in a row, then stop, printing one line per level
                      (headless: as fast as the machine allows; in a window: at real speed)
  --shop              with --autoplay: before each level the bot buys and wears the cheapest skin
                      it can afford, through the shop
  --export-waves FILE write the explosion's wave texture, as the scene's data sets it, as a PNG
                      and exit (a tool for artists; the game makes the texture itself)
  --export-icon FILE  write the game's icon (256 x 256) as a PNG and exit (the install does)
  --save-machine FILE when start is pressed, write the drawn machine to FILE as an enemy machine
                      file (list it in assets/enemies/enemies.json to fight it)
  --ads POLICY        who answers the simulated ads: watch (always watched to the end), close
                      (always closed early), none (no ad ready), mixed (each of these in turn,
                      mostly watched), player (the ad's close button);
                      player in a window, watch with --headless or --autoplay by default
  --record FILE       write the run's seed, options, starting record and every pointer event
                      (the bot's too) to FILE, a small text file; runs on the simulated clock
  --replay FILE       play a recorded run again (headless or in a window), from its record
                      and options, with the player's data in memory; checks the state hash
                      (with --screenshot: at full speed, the last frame written as a PNG)
  --start-time S      the game's calendar starts at S seconds since 1970 (UTC) and runs on the
                      game's clock (daily missions renew by it); a recording keeps it;
                      at most 9214646399 (the end of 2261)
  --hash              print a hash of the state at the end (bodies, machines, player record)
  --equip KEY         own and wear the skin KEY (a ball or pilot skin of assets/shop/) from the
                      first level on, written into the player's record; may be repeated
Every other option that takes a value is given at most once.
)";

// --assets, else the GAME_ASSETS environment variable, else the copy installed beside the
// program (`cmake --install`), else the assets of the source tree the program was built from.
std::filesystem::path AssetsFolder(const std::string& option) {
    if (!option.empty()) return option;
    if (const char* env = std::getenv("GAME_ASSETS"); env && *env) return env;
    if (const std::filesystem::path program = engine::ProgramFolder::Get(); !program.empty()) {
        const std::filesystem::path installed = program / GAME_INSTALLED_ASSETS_DIR;
        std::error_code error;
        if (std::filesystem::is_directory(installed, error)) return installed.lexically_normal();
    }
    return GAME_DEFAULT_ASSETS_DIR;
}

// A whole number in decimal; nothing for other text, or one beyond what a long long holds
// (which strtoll would take as its largest value).
std::optional<long long> ParseNumber(const char* text) {
    char* end = nullptr;
    errno = 0;
    const long long v = std::strtoll(text, &end, 10);
    if (!end || *end != '\0' || end == text || errno == ERANGE) return std::nullopt;
    return v;
}

struct Options {
    engine::AppOptions app;
    engine::EngineConfig engine;
    std::optional<std::string> saveDir;
    std::string assets;
    std::string scene = Velkor::SceneList::kDefault;
    bool autoplay = false;
    bool shop = false;  // the bot shops before each level
    Velkor::AutoplayBot::Skill skill = Velkor::AutoplayBot::Skill::Expert;
    int levels = 0;           // levels the bot plays before the run stops (0: no count)
    std::string exportWaves;  // a PNG file to write the wave texture into
    std::string exportIcon;   // a PNG file to write the game's icon into
    std::optional<Orvane::EAdsPolicy> ads;
    bool startupTime = false;  // print the time to the first frame
    ReplaySession replay;
    std::set<std::string> given;     // every option on the command line
    std::vector<std::string> equip;  // skins owned and worn from the start
};

// The program's start, as near as the program can see it: its static initialisation, after the
// system loaded it and its libraries.
const std::chrono::steady_clock::time_point kProgramStart = std::chrono::steady_clock::now();

double SinceStart() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - kProgramStart).count();
}

// A headless run has no window to close: SIGTERM, SIGINT and SIGHUP end it after the frame in
// progress, through the same ending as its last frame (so the player's record is saved). The
// handler only notes the signal; a second one ends the process at once. A signal ignored when
// the run starts (nohup) stays ignored.
volatile std::sig_atomic_t stopSignal = 0;

extern "C" void NoteStopSignal(int signal) { stopSignal = signal; }

void StopOnSignals() {
    struct sigaction action {};
    action.sa_handler = NoteStopSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESETHAND | SA_RESTART;
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
        struct sigaction current {};
        if (sigaction(signal, nullptr, &current) == 0 && current.sa_handler == SIG_IGN) continue;
        sigaction(signal, &action, nullptr);
    }
}

// Simulated seconds a level may last before the run gives it up as unfinished.
constexpr double kLevelTimeLimit = 600.0;

// Returns the exit code when the program should stop right away.
std::optional<int> Parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool again = !o.given.insert(arg).second;
        auto value = [&](const char* what) -> const char* {
            // Of two values, one would be dropped without a word.
            if (again && arg != "--equip") {
                std::fprintf(stderr, "%s is given twice; give it once\n", arg.c_str());
                return nullptr;
            }
            if (i + 1 >= argc) {
                std::fprintf(stderr, "%s needs %s\n", arg.c_str(), what);
                return nullptr;
            }
            return argv[++i];
        };
        auto number = [&](long long min, long long max) -> std::optional<long long> {
            const char* text = value("a number");
            if (!text) return std::nullopt;
            auto n = ParseNumber(text);
            if (!n || *n < min || *n > max) {
                std::fprintf(stderr, "%s: '%s' is not a number from %lld to %lld\n", arg.c_str(),
                             text, min, max);
                return std::nullopt;
            }
            return n;
        };
        if (arg == "--help" || arg == "-h") {
            std::printf("%s", kUsage);
            return 0;
        } else if (arg == "--headless") {
            o.app.headless = true;
        } else if (arg == "--fullscreen") {
            o.app.window.fullscreen = true;
        } else if (arg == "--autoplay") {
            o.autoplay = true;
        } else if (arg == "--bot") {
            const char* name = value("expert, casual or idle");
            if (!name) return 2;
            const auto skill = Velkor::AutoplayBot::ParseSkill(name);
            if (!skill) {
                std::fprintf(stderr, "--bot: '%s' is not one of expert, casual, idle\n", name);
                return 2;
            }
            o.autoplay = true;
            o.skill = *skill;
        } else if (arg == "--shop") {
            o.shop = true;
        } else if (arg == "--levels") {
            auto n = number(1, 1000000);
            if (!n) return 2;
            o.levels = static_cast<int>(*n);
        } else if (arg == "--stats") {
            o.app.stats = true;
        } else if (arg == "--startup-time") {
            o.startupTime = true;
        } else if (arg == "--frames") {
            auto n = number(1, 100000000);
            if (!n) return 2;
            o.app.frames = static_cast<int>(*n);
        } else if (arg == "--seed") {
            auto n = number(0, 0x7fffffffffffffffLL);
            if (!n) return 2;
            o.engine.seed = static_cast<std::uint64_t>(*n);
        } else if (arg == "--width" || arg == "--height") {
            auto n = number(64, 16384);
            if (!n) return 2;
            (arg == "--width" ? o.app.window.width : o.app.window.height) = static_cast<int>(*n);
        } else if (arg == "--save-dir") {
            const char* dir = value("a folder");
            if (!dir) return 2;
            o.saveDir = dir;
        } else if (arg == "--screenshot") {
            const char* file = value("a file name");
            if (!file) return 2;
            o.app.screenshot = file;
        } else if (arg == "--save-machine") {
            const char* file = value("a file name");
            if (!file) return 2;
            Velkor::StartGameSystem::machineFile = file;
        } else if (arg == "--assets") {
            const char* dir = value("a folder");
            if (!dir) return 2;
            o.assets = dir;
        } else if (arg == "--export-waves") {
            const char* file = value("a file name");
            if (!file) return 2;
            o.exportWaves = file;
        } else if (arg == "--export-icon") {
            const char* file = value("a file name");
            if (!file) return 2;
            o.exportIcon = file;
        } else if (arg == "--ads") {
            const char* policy = value("watch, close, none, mixed or player");
            if (!policy) return 2;
            o.ads = Orvane::ParseAdsPolicy(policy);
            if (!o.ads) {
                std::fprintf(stderr,
                             "--ads: '%s' is not one of watch, close, none, mixed, player\n",
                             policy);
                return 2;
            }
        } else if (arg == "--record" || arg == "--replay") {
            const char* file = value("a file name");
            if (!file) return 2;
            (arg == "--record" ? o.replay.recordFile : o.replay.replayFile) = file;
        } else if (arg == "--start-time") {
            auto n = number(0, engine::Time::kLatestStartTime);
            if (!n) return 2;
            o.engine.startTime = *n;
        } else if (arg == "--hash") {
            o.replay.printHash = true;
        } else if (arg == "--equip") {
            const char* key = value("a skin's key");
            if (!key) return 2;
            o.equip.emplace_back(key);
        } else if (arg == "--scene") {
            const char* name = value("a scene name");
            if (!name) return 2;
            o.scene = name;
        } else {
            std::fprintf(stderr, "unknown option %s\n%s", arg.c_str(), kUsage);
            return 2;
        }
    }
    if (!Velkor::SceneList::Find(o.scene)) {
        std::fprintf(stderr, "unknown scene '%s'; known scenes:", o.scene.c_str());
        for (const auto& [name, entry] : Velkor::SceneList::All())
            std::fprintf(stderr, " %s", name.c_str());
        std::fprintf(stderr, "\n");
        return 2;
    }
    if (o.app.headless && !o.app.screenshot.empty()) {
        std::fprintf(
            stderr,
            "--screenshot needs rendering; leave out --headless (it works without a display)\n");
        return 2;
    }
    if (o.levels > 0 && !o.autoplay) {
        std::fprintf(stderr, "--levels needs --autoplay\n");
        return 2;
    }
    if (o.shop && !o.autoplay) {
        std::fprintf(stderr, "--shop needs --autoplay\n");
        return 2;
    }
    if (o.app.headless && o.app.frames < 0 && o.levels == 0) o.app.frames = 600;
    if (o.replay.Replaying()) {
        // A replay takes these from its file; given again they could only disagree with it.
        for (const char* fixed : {"--record", "--seed", "--scene", "--ads", "--autoplay", "--bot",
                                  "--levels", "--frames", "--save-dir", "--start-time"}) {
            if (o.given.count(fixed)) {
                std::fprintf(stderr, "--replay takes no %s: the replay file fixes the run\n",
                             fixed);
                return 2;
            }
        }
    }
    return std::nullopt;
}

// The game's data folder must be there before anything reads from it: a wrong --assets would
// otherwise be told as the first file missing in it.
std::optional<int> CheckAssetsFolder(const Options& o) {
    const std::filesystem::path folder = AssetsFolder(o.assets);
    std::error_code error;
    if (std::filesystem::is_directory(folder, error)) return std::nullopt;
    const char* problem =
        std::filesystem::exists(folder, error) ? "is not a folder" : "does not exist";
    std::fprintf(stderr, "%sthe game's data folder '%s' %s\n",
                 o.assets.empty() ? "" : "--assets: ", folder.string().c_str(), problem);
    return 2;
}

// The files a run writes on its way or at its end, checked before it starts: a screenshot into
// a missing folder would otherwise be told only after every frame was drawn.
std::optional<int> CheckOutputFiles(const Options& o) {
    const std::pair<const char*, std::filesystem::path> outputs[] = {
        {"--screenshot", o.app.screenshot},
        {"--save-machine", Velkor::StartGameSystem::machineFile},
    };
    for (const auto& [option, file] : outputs) {
        if (file.empty()) continue;
        if (auto problem = OutputFile::Problem(file)) {
            std::fprintf(stderr, "%s: '%s' cannot be written: %s\n", option, file.string().c_str(),
                         problem->c_str());
            return 2;
        }
    }
    return std::nullopt;
}

// The player answers the ads in a window; headless, or with the bot as the finger (it never
// presses an ad's close button), every ad is watched to its end.
Orvane::EAdsPolicy AdsPolicy(const Options& o) {
    const bool nobodyCloses = o.app.headless || o.autoplay;
    return o.ads.value_or(nobodyCloses ? Orvane::EAdsPolicy::Watch : Orvane::EAdsPolicy::Player);
}

// The options a recording keeps: those that change what the run does.
ReplaySession::Options RecordedOptions(const Options& o) {
    return {{"scene", o.scene},
            {"ads", std::string(Orvane::AdsPolicyName(AdsPolicy(o)))},
            {"autoplay", o.autoplay ? "on" : "off"},
            {"levels", std::to_string(o.levels)}};
}

// Takes a replay's options into the run. The bot is not run again: its finger is in the events.
std::optional<int> ApplyRecorded(const ReplaySession::Options& recorded, Options& o) {
    for (const auto& [name, value] : recorded) {
        if (name == "scene") {
            if (!Velkor::SceneList::Find(value)) {
                std::fprintf(stderr, "the replay names the unknown scene '%s'\n", value.c_str());
                return 2;
            }
            o.scene = value;
        } else if (name == "ads") {
            o.ads = Orvane::ParseAdsPolicy(value);
            if (!o.ads) {
                std::fprintf(stderr, "the replay names the unknown ads policy '%s'\n",
                             value.c_str());
                return 2;
            }
        } else if (name != "autoplay" && name != "levels") {
            std::fprintf(stderr, "the replay has the unknown option '%s'\n", name.c_str());
            return 2;
        }
    }
    return std::nullopt;
}

// Picks the player's data folder and checks it before anything runs: a folder that cannot hold
// the save would otherwise show only at the first save, with progress kept in memory only. The
// bot plays on a record of its own, in memory unless --save-dir names a folder: its levels are
// not the player's progress.
std::optional<int> CheckDataFolder(const Velkor::SceneEntry& scene, Options& o) {
    std::optional<std::filesystem::path> asked;
    if (o.saveDir) asked = *o.saveDir;
    if (o.autoplay && !asked)
        o.engine.dataFolder.clear();
    else
        o.engine.dataFolder = Velkor::SceneList::DataFolder(
            scene, asked, [] { return engine::DataFolder::Default(); });
    // No folder to check: a diagnostic scene or the bot keeps its data in memory, or SDL offers
    // no per-user folder.
    if (!o.saveDir && o.engine.dataFolder.empty()) return std::nullopt;
    if (auto problem = engine::DataFolder::Check(o.engine.dataFolder)) {
        std::fprintf(stderr, "the data folder '%s' cannot be used: %s\n",
                     o.engine.dataFolder.string().c_str(), problem->c_str());
        return 2;
    }
    return std::nullopt;
}

// Writes the wave of the scene's data into `file`; the exit code.
int ExportWaves(const Options& o) {
    const Velkor::BattleViewData data = Velkor::BattleViewData::Load(AssetsFolder(o.assets));
    const Velkor::BattleViewData::Wave& wave = data.wave;
    const auto texture = Velkor::WaveVFXComponent::Generate(wave.widthOfTexture, wave.holeSize,
                                                            0.0f, 360.0f, wave.color);
    if (!Velkor::WaveVFXComponent::WritePNG(*texture, o.exportWaves)) {
        std::fprintf(stderr, "could not write '%s'\n", o.exportWaves.c_str());
        return 1;
    }
    std::printf("wave texture %dx%d written to %s\n", texture->Width(), texture->Height(),
                o.exportWaves.c_str());
    return 0;
}

// Writes the game's icon into `file`; the exit code.
int ExportIcon(const std::string& file) {
    constexpr int kSize = 256;
    if (!Velkor::GameIcon::WritePNG(kSize, file)) {
        std::fprintf(stderr, "could not write '%s'\n", file.c_str());
        return 1;
    }
    std::printf("icon %dx%d written to %s\n", kSize, kSize, file.c_str());
    return 0;
}

// The bot's levels in a row: one line each as it ends, and the run stops after the last.
class LevelsRun {
public:
    void Watch(engine::Engine& engine, int levels) {
        levels_ = &engine.InstallModule(std::make_unique<Velkor::AutoplayLevels>(
            levels, kLevelTimeLimit, [](const Velkor::AutoplayLevels::Level& level) {
                // The process's memory after each level, for long runs that watch for growth.
                const double megabytes =
                    static_cast<double>(engine::ProcessMemory::ResidentBytes()) / (1024.0 * 1024.0);
                std::printf("%s  memory %.1f MB\n", Velkor::AutoplayLevels::Line(level).c_str(),
                            megabytes);
                std::printf("%s\n",
                            Velkor::CameraFramingMeter::Line(level.level, level.framing).c_str());
                std::fflush(stdout);
            }));
    }
    bool Finished() const { return levels_ && levels_->Finished(); }
    /// The summary line; false when a level ran out of time.
    bool Summarise() const {
        if (!levels_) return true;
        int wins = 0, unfinished = 0;
        for (const auto& level : levels_->Levels()) {
            wins += level.outcome == "win";
            unfinished += level.outcome == "unfinished";
        }
        const int played = static_cast<int>(levels_->Levels().size());
        std::printf("played %d levels: %d won, %d lost, %d unfinished\n", played, wins,
                    played - wins - unfinished, unfinished);
        return unfinished == 0;
    }

private:
    Velkor::AutoplayLevels* levels_ = nullptr;
};

}  // namespace

// Each --equip key must name a skin of the catalogue; the level then starts wearing it.
std::optional<int> EquipOnStart(const Options& o) {
    if (o.equip.empty()) return std::nullopt;
    const Velkor::ShopCatalogue catalogue = Velkor::ShopCatalogue::Load(AssetsFolder(o.assets));
    for (const std::string& key : o.equip) {
        if (!catalogue.FindItem(key)) {
            std::fprintf(stderr, "--equip: no skin with key '%s'\n", key.c_str());
            return 2;
        }
        Velkor::ApplyEquippedSkinsSystem::RequestEquipOnStart(key);
    }
    return std::nullopt;
}

// One run of the game: what the frame loop needs kept until the run ends (in the browser, long
// after main has returned).
struct Session {
    Options o;
    LevelsRun levels;
    ReplaySession::Options recorded;
    std::unique_ptr<engine::Application> app;
    // Vibration through SDL's haptic device when there is one (a phone, a rumble pad); the
    // backend goes before SDL does.
    struct HapticsScope {
        void Open() {
            engine::Haptics::SetBackend(std::make_unique<engine::SdlHaptics>());
            open = true;
        }
        ~HapticsScope() {
            if (open) engine::Haptics::SetBackend(nullptr);
        }
        bool open = false;
    } haptics;
};

// Parses the options and opens the application; an exit code when the run stops before its
// first frame.
std::optional<int> Start(int argc, char** argv, Session& s) {
    Options& o = s.o;
    if (auto code = Parse(argc, argv, o)) return *code;
    if (auto code = CheckOutputFiles(o)) return *code;
    if (!o.exportIcon.empty()) return ExportIcon(o.exportIcon);
    if (auto code = CheckAssetsFolder(o)) return *code;
    if (!o.exportWaves.empty()) return ExportWaves(o);
    LevelsRun& levels = s.levels;
    o.app.stopWhen = [&levels] { return stopSignal != 0 || levels.Finished(); };
    if (o.app.headless) StopOnSignals();
    if (o.app.stats) {
        // The state beside the frame figures, so that a phase's (the fight's) can be told apart.
        o.app.stopWhen = [stop = o.app.stopWhen, last = -1]() mutable {
            const int state = static_cast<int>(Velkor::Bootstrap::GetCurrentGamestate());
            if (state != last) {
                std::printf("game state %d\n", state);
                last = state;
            }
            return stop && stop();
        };
    }
    // With --startup-time the way to the first frame is told in steps, to see where it goes.
    const auto startupStep = [&o](const char* step) {
        if (!o.startupTime) return;
        std::printf("%s after %.1f ms\n", step, SinceStart() * 1000.0);
        std::fflush(stdout);
    };
    if (o.startupTime) o.app.firstFrame = [startupStep] { startupStep("first frame"); };
    s.recorded = RecordedOptions(o);
    ReplaySession::Options& recorded = s.recorded;
    if (auto code = o.replay.Prepare(o.app, o.engine, recorded)) return *code;
    if (o.replay.Replaying()) {
        if (auto code = ApplyRecorded(recorded, o)) return *code;
    }
    o.app.window.title = "Ball Machines";
    o.app.frameAspect = 9.0f / 16.0f;  // a portrait phone game, in any window
    const Velkor::SceneEntry& scene = *Velkor::SceneList::Find(o.scene);
    if (!o.replay.Replaying()) {
        if (auto code = CheckDataFolder(scene, o)) return *code;
    }
    const std::filesystem::path assets = AssetsFolder(o.assets);

    // The scene is built while the window opens; what it needs of the window comes after.
    std::optional<int> stopped;
    const auto build = [&](engine::Engine& engine) {
        if (o.autoplay) {
            Velkor::AutoplayBot::Settings bot = Velkor::AutoplayBot::WholeLevels(o.skill);
            bot.shop = o.shop;
            engine.Module<engine::InputModule>().SetSource(
                std::make_shared<Velkor::AutoplayBot>(bot));
        }
        if (o.levels > 0) levels.Watch(engine, o.levels);
        // Nobody can press an ad's close button in a run without a window.
        engine.InstallModule(std::make_unique<Orvane::MediationSdk>(AdsPolicy(o)));
        if ((stopped = EquipOnStart(o))) return;
        if ((stopped = o.replay.Start(engine, recorded))) return;
        scene.registration(engine.Scenes(), 0, assets);
        engine.LoadSceneNow(0);
        startupStep("scene built");
    };
    s.app = engine::Application::Create(o.app, o.engine, build);
    if (!s.app) {
        std::fprintf(stderr, "could not open a window; --headless runs without one\n");
        return 1;
    }
    if (stopped) return *stopped;
    if (!o.app.headless) startupStep("window open");
    s.app->SetWindowIcon(*Velkor::GameIcon::Draw(64));
    if (!o.app.headless) s.haptics.Open();
    return std::nullopt;
}

// After the last frame: the replay's check and the levels' summary; the exit code.
int End(Session& s, int code) {
    engine::Engine& engine = s.app->GetEngine();
    if (s.o.app.headless) {
        std::printf("ran %llu frames headless\n",
                    static_cast<unsigned long long>(engine.GetClock().FrameCount()));
    }
    const int replayCode = s.o.replay.Finish(engine);
    if (stopSignal != 0) {
        // Ended as asked; the exit status says by which signal, as a shell expects.
        std::fprintf(stderr, "stopped by signal %d\n", static_cast<int>(stopSignal));
        s.levels.Summarise();
        return 128 + static_cast<int>(stopSignal);
    }
    if (!s.levels.Summarise() && code == 0) return 1;
    return code != 0 ? code : replayCode;
}

int Run(int argc, char** argv) {
    auto session = std::make_unique<Session>();
    if (auto code = Start(argc, argv, *session)) return *code;
#if defined(__EMSCRIPTEN__)
    // The page's frames run the game after main returns: the session lives as long as the page.
    Session& s = *session.release();
    s.app->RunInBrowser([&s](int code) {
        const int exitCode = End(s, code);
        std::printf("the game ended with exit code %d\n", exitCode);
        std::fflush(stdout);
    });
    return 0;
#else
    return End(*session, session->app->Run());
#endif
}

#if defined(__EMSCRIPTEN__)
/// For the page and its tests: the game's current state (EGamestate's number).
extern "C" EMSCRIPTEN_KEEPALIVE int game_current_state() {
    return static_cast<int>(Velkor::Bootstrap::GetCurrentGamestate());
}

// In the browser the arguments are the page address's options.
int main() {
    const PageOptions::Result page =
        PageOptions::ToArguments(emscripten_run_script_string("location.search"));
    for (const std::string& problem : page.problems) std::fprintf(stderr, "%s\n", problem.c_str());
    std::vector<std::string> arguments = {"game"};
    arguments.insert(arguments.end(), page.arguments.begin(), page.arguments.end());
    std::vector<char*> pointers;
    for (std::string& argument : arguments) pointers.push_back(argument.data());
    pointers.push_back(nullptr);
    char** argv = pointers.data();
    const int argc = static_cast<int>(arguments.size());
#else
int main(int argc, char** argv) {
#endif
    // A configuration error of the scene (a missing or duplicate key, a bad asset) stops start-up
    // with its message instead of a crash.
    try {
        return Run(argc, argv);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "game: %s\n", e.what());
        return 1;
    }
}
