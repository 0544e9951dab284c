#pragma once

#include <cstdint>
#include <optional>

#include <glm/glm.hpp>

#include "engine/core/Ref.h"
#include "engine/input/ScriptedInputSource.h"
#include "game/shop/PanelItem.h"

namespace Velkor {

class ShopLoaderSystem;

/// One visit of the bot to the shop between levels, through taps and swipes alone: it opens the
/// shop from the menu, picks the cheapest skin it can afford (from the tab whose skins it owns
/// fewer of, so that ball and pilot skins alternate), swipes to its page, taps it, buys it with
/// the dialog's yes, and closes the shop. It reads what the shop shows: the balance, the prices,
/// the tiles' looks, the buttons shown.
class ShopShopper {
public:
    /// Schedules the next gesture into `script` (whose earlier events have all played); true
    /// once the visit is over (the shop closed again, or no shop to open).
    bool Visit(std::uint64_t frame, engine::ScriptedInputSource& script);
    /// The skin bought on this visit, if any ("" otherwise).
    const std::string& Bought() const { return bought_; }

private:
    enum class Step {
        Open,
        WaitOpen,
        Choose,
        ChooseTab,
        Swipe,
        TapTile,
        TapBuy,
        Agree,
        Close,
        Done
    };
    struct Target {
        engine::Ref<PanelItem> tile;
        int tab = 0;
        int page = 0;
    };

    void Open(std::uint64_t frame, engine::ScriptedInputSource& script);
    void WaitOpen(std::uint64_t frame);
    void Choose(std::uint64_t frame, engine::ScriptedInputSource& script);
    void Swipe(std::uint64_t frame, engine::ScriptedInputSource& script);
    void TapBuy(std::uint64_t frame, engine::ScriptedInputSource& script);
    void Agree(std::uint64_t frame, engine::ScriptedInputSource& script);
    void Close(std::uint64_t frame, engine::ScriptedInputSource& script);
    /// The cheapest skin for sale within `money`, from the tab the bot owns fewer skins of.
    std::optional<Target> Cheapest(const ShopLoaderSystem& shop, int money) const;
    /// Waits `frames` from the first call of a step; true once they have passed.
    bool Waited(std::uint64_t frame, std::uint64_t frames);
    void Next(Step step) {
        step_ = step;
        since_ = 0;
    }
    static void Tap(std::uint64_t frame, engine::ScriptedInputSource& script, glm::vec2 at);

    Step step_ = Step::Open;
    std::uint64_t since_ = 0;
    std::optional<Target> target_;
    int swipes_ = 0;
    int closeTaps_ = 0;
    std::string bought_;
};

}  // namespace Velkor
