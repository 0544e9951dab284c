/*
 * Serves names from one built-in table in two ways. Awake copies the table into a working list,
 * from which Names draws at random and may take entries out. ForLevel bypasses that list and turns
 * a level number into a table entry through its own generator, so it needs no instance.
 */
#include "game/battle/PlayersNames.h"

#include <cstdint>

#include "engine/core/RandomSource.h"

namespace Velkor {

const std::vector<std::string>& PlayersNames::BuiltIn() {
    static const std::vector<std::string> names = {
        "SkyPickle",     "BoltyMcBolt",   "CaptainGiggle",  "RustyWing",   "PuffinPilot",
        "MangoRocket",   "ZigZagZoe",     "NimbusNed",      "TurboTofu",   "CloudHopper",
        "SirWobble",     "BubbleBaron",   "PropellerPam",   "FizzyFalcon", "DizzyDrake",
        "WaffleAce",     "ToastyTom",     "LoopDeLuna",     "GizmoGus",    "MuffinMarauder",
        "SparkySue",     "HoverHank",     "JellyJet",       "PepperPlume", "NoodleNova",
        "CometCarl",     "BreezyBea",     "TwirlyTess",     "RocketRoo",   "PickleParrot",
        "BeanieBlitz",   "SprocketSam",   "FluffyFlak",     "GadgetGwen",  "ZoomZebra",
        "CocoCyclone",   "WobbleWren",    "SkipperSkye",    "DoodleDash",  "BiscuitBomber",
        "ChirpyCharge",  "GustyGordo",    "MarbleMaverick", "TinkerTilly", "PopcornPilot",
        "SquiggleSquid", "HonkyHawk",     "WhirlyWalt",     "PuddingPuff", "KiteKnight",
        "FidgetFinch",   "BumbleBolt",    "SunnySpinner",   "ChuckleChop", "CogsworthJr",
        "BlinkyBlimp",   "PretzelPrince", "MopTopMax",      "QuirkyQuill", "JumboJuniper",
        "SnickerSnap",   "TumbleTurbo",   "BoomerangBea",   "DaisyDrone"};
    return names;
}

// The number is the seed, so the result repeats only while the table keeps its order and length;
// two levels may share a name. A negative number wraps to a large seed.
std::string PlayersNames::ForLevel(int number) {
    engine::RandomSource draw(static_cast<std::uint64_t>(number));
    return BuiltIn()[static_cast<size_t>(draw.Range(0, static_cast<int>(BuiltIn().size())))];
}

void PlayersNames::Awake() {
    Singleton<PlayersNames>::Awake();
    // Assigning a copy restores names taken earlier and keeps later erasures away from the static
    // table.
    NamesList = BuiltIn();
}

std::string PlayersNames::Names(bool Remove) {
    // An empty list has no valid index to draw.
    if (NamesList.empty()) return {};
    const auto index =
        static_cast<size_t>(engine::Random::Range(0, static_cast<int>(NamesList.size())));
    // Copied before the erase, which would invalidate a reference into the list.
    std::string name = NamesList[index];
    if (Remove) NamesList.erase(NamesList.begin() + static_cast<std::ptrdiff_t>(index));
    return name;
}

}  // namespace Velkor
