/*
 * Walks through one visit to the shop as a chain of steps, with Visit running a single step per
 * call and telling whether the last one was reached. The path leads from opening the shop through
 * choosing a tile, its tab and its page to buying, agreeing and closing; a step that finds nothing
 * to press moves on or cuts the visit short. Each step looks its screens up afresh, while the
 * target, the start of the current wait and the counters carry over between calls. Input goes out
 * only through the script.
 */
#include "game/autoplay/ShopShopper.h"

#include <string>

#include "engine/core/Api.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "game/framework/Bootstrap.h"
#include "game/framework/MenuUIScreen.h"
#include "game/framework/ShopUIScreen.h"
#include "game/shop/ShopLoaderSystem.h"

namespace Velkor {

namespace {

// Frames given to what a tap or a swipe sets off, and the most a step waits for the shop.
constexpr std::uint64_t kSettleFrames = 8;
constexpr std::uint64_t kGlideFrames = 45;   // a page's glide, with room
constexpr std::uint64_t kDialogFrames = 40;  // the dialog's opening, after which it answers
constexpr std::uint64_t kTimeoutFrames = 240;
constexpr int kMostSwipes = 6;
constexpr int kMostCloseTaps = 5;
constexpr int kSwipeFrames = 10;

std::optional<glm::vec2> CentreOf(const engine::Component* what) {
    if (!what || !what->gameObject()->ActiveInHierarchy()) return std::nullopt;
    auto* rect = what->gameObject()->GetComponent<engine::ui::RectTransform>();
    if (!rect) return std::nullopt;
    glm::vec2 low, high;
    rect->WorldBounds(low, high);
    return 0.5f * (low + high);
}

bool InShop() {
    return Bootstrap::currentState && Bootstrap::currentState->Type() == EGamestate::Shop;
}

// A missing label, text that does not start with a number and a number too large for int all count
// as 0.
int Number(const engine::ui::Text* label) {
    if (!label) return 0;
    try {
        return std::stoi(label->GetText());
    } catch (const std::exception&) {
        return 0;
    }
}

bool Owned(const PanelItem& tile) {
    return tile.Status() == EEquipmentStatus::Bought || tile.Status() == EEquipmentStatus::Equipped;
}

}  // namespace

bool ShopShopper::Visit(std::uint64_t frame, engine::ScriptedInputSource& script) {
    switch (step_) {
        case Step::Open: Open(frame, script); break;
        case Step::WaitOpen: WaitOpen(frame); break;
        case Step::Choose: Choose(frame, script); break;
        case Step::ChooseTab:
            if (Waited(frame, kSettleFrames)) Next(Step::Swipe);
            break;
        case Step::Swipe: Swipe(frame, script); break;
        case Step::TapTile:
            // Choose lets the visit come this far only with a target set, which is why target_ is
            // read unchecked here, in Swipe and in Agree.
            if (!Waited(frame, kSettleFrames)) break;
            if (auto at = CentreOf(target_->tile.get())) Tap(frame, script, *at);
            Next(Step::TapBuy);
            break;
        case Step::TapBuy: TapBuy(frame, script); break;
        case Step::Agree: Agree(frame, script); break;
        case Step::Close: Close(frame, script); break;
        case Step::Done: break;
    }
    return step_ == Step::Done;
}

// A zero since_ marks a wait that has not begun, and the first call stamps it. Asked first at
// frame 50 for 8 frames, it turns true at 58.
bool ShopShopper::Waited(std::uint64_t frame, std::uint64_t frames) {
    if (since_ == 0) since_ = frame;
    return frame >= since_ + frames;
}

void ShopShopper::Tap(std::uint64_t frame, engine::ScriptedInputSource& script, glm::vec2 at) {
    script.Press(frame, at).Release(frame + 2, at);
}

void ShopShopper::Open(std::uint64_t frame, engine::ScriptedInputSource& script) {
    auto* menu = engine::FindObjectOfType<MenuUIScreen>();
    const auto at = CentreOf(menu ? menu->OpenShopButton() : nullptr);
    if (!at || !engine::FindObjectOfType<ShopLoaderSystem>()) {
        Next(Step::Done);  // no shop in this scene
        return;
    }
    Tap(frame, script, *at);
    Next(Step::WaitOpen);
}

void ShopShopper::WaitOpen(std::uint64_t frame) {
    // Both waits measure from the same since_, so one clock serves the settling and the timeout.
    if (InShop() && Waited(frame, kSettleFrames)) {
        Next(Step::Choose);
    } else if (Waited(frame, kTimeoutFrames)) {
        engine::Log::Warning("Autoplay: the shop did not open");
        Next(Step::Done);
    }
}

// Settles on a tab before it compares prices: the cheapest affordable tile of the preferred tab
// wins even when another tab has a cheaper one. The other tabs are searched only if that one has
// nothing to offer.
std::optional<ShopShopper::Target> ShopShopper::Cheapest(const ShopLoaderSystem& shop,
                                                         int money) const {
    const auto& panels = shop.ShopPanels();
    std::vector<int> owned(panels.size(), 0);
    for (size_t tab = 0; tab < panels.size(); ++tab)
        for (const auto& tile : panels[tab]->GetUIItems()) owned[tab] += Owned(*tile) ? 1 : 0;
    // Favours the second tab only when fewer of its tiles are owned than of the first: 3 and 1
    // owned start at tab 1, 2 and 2 at tab 0.
    const int preferred = owned.size() > 1 && owned[1] < owned[0] ? 1 : 0;
    for (int pass = 0; pass < static_cast<int>(panels.size()); ++pass) {
        // The remainder wraps the search round: with two tabs and tab 1 preferred, the passes look
        // at tabs 1 and 0.
        const int tab = (preferred + pass) % static_cast<int>(panels.size());
        const ShopPanel& panel = *panels[static_cast<size_t>(tab)];
        std::optional<Target> best;
        int bestPrice = 0;
        const auto& tiles = panel.GetUIItems();
        for (size_t i = 0; i < tiles.size(); ++i) {
            const int price = Number(tiles[i]->priceText.get());
            if (tiles[i]->Status() != EEquipmentStatus::NotBought || price > money) continue;
            // On equal prices the earlier tile stays.
            if (best && price >= bestPrice) continue;
            // Whole division turns the index into a page counted from 0: with 9 tiles to a page,
            // index 10 lies on page 1. The maximum keeps a page size of 0 from dividing by zero.
            best = Target{tiles[i], tab, static_cast<int>(i) / std::max(1, panel.ItemsPerPage)};
            bestPrice = price;
        }
        if (best) return best;
    }
    return std::nullopt;
}

void ShopShopper::Choose(std::uint64_t frame, engine::ScriptedInputSource& script) {
    const auto* shop = engine::FindObjectOfType<ShopLoaderSystem>();
    const int money = Number(shop ? shop->balanceText.get() : nullptr);
    target_ = shop ? Cheapest(*shop, money) : std::nullopt;
    if (!target_) {
        Next(Step::Close);
        return;
    }
    const ChoosePanelBtn* tab = shop->ChoosePanelBtns().at(static_cast<size_t>(target_->tab)).get();
    if (!tab->IsChosen()) {
        if (auto at = CentreOf(tab)) Tap(frame, script, *at);
    }
    Next(Step::ChooseTab);
}

// A swipe of 60% of the screen's width over the strip, towards the page of the target.
void ShopShopper::Swipe(std::uint64_t frame, engine::ScriptedInputSource& script) {
    const auto* shop = engine::FindObjectOfType<ShopLoaderSystem>();
    const PageSwiper* swiper =
        shop ? shop->ShopPanels().at(static_cast<size_t>(target_->tab))->pageSwiper.get() : nullptr;
    // Running out of swipes leads on to the tile as well, so a page that is never reached cannot
    // hold the visit up.
    if (!swiper || swiper->curPageNumber == target_->page || swipes_ >= kMostSwipes) {
        Next(Step::TapTile);
        return;
    }
    // The first swipe has no glide before it to wait for; each later one lets the previous glide
    // finish, so that curPageNumber is read after it.
    if (!Waited(frame, swipes_ == 0 ? 0 : kGlideFrames)) return;
    const auto centre = CentreOf(swiper);
    if (!centre) {
        Next(Step::TapTile);
        return;
    }
    const float width =
        static_cast<float>(engine::Engine::Current().Module<engine::ui::UiSystem>().ScreenWidth());
    // The sign is the finger's direction: a higher page needs a move to the left. On a screen 1000
    // wide that runs from 300 right of the centre to 300 left of it.
    const float way = swiper->curPageNumber < target_->page ? -1.0f : 1.0f;
    const glm::vec2 from = *centre - glm::vec2(0.3f * width * way, 0.0f);
    const glm::vec2 to = *centre + glm::vec2(0.3f * width * way, 0.0f);
    script.Press(frame, from);
    // A press at frame 100 is followed by moves at 101 to 110, the last already at the end point,
    // and the release at 111.
    for (int i = 1; i <= kSwipeFrames; ++i)
        script.Move(frame + static_cast<std::uint64_t>(i),
                    glm::mix(from, to, static_cast<float>(i) / kSwipeFrames));
    script.Release(frame + kSwipeFrames + 1, to);
    ++swipes_;
    since_ = frame + kSwipeFrames + 1;  // the glide starts at the release
}

void ShopShopper::TapBuy(std::uint64_t frame, engine::ScriptedInputSource& script) {
    if (!Waited(frame, kSettleFrames)) return;
    const auto* screen = engine::FindObjectOfType<ShopUIScreen>();
    const auto at = CentreOf(screen ? screen->BuyButton() : nullptr);
    if (!at) {
        Next(Step::Close);  // it could not be afforded after all
        return;
    }
    Tap(frame, script, *at);
    Next(Step::Agree);
}

void ShopShopper::Agree(std::uint64_t frame, engine::ScriptedInputSource& script) {
    if (!Waited(frame, kDialogFrames)) return;
    const auto* shop = engine::FindObjectOfType<ShopLoaderSystem>();
    const ConfirmPanel* dialog = shop ? shop->confirmPanel.get() : nullptr;
    // Without a dialog on screen nothing is tapped or noted as bought, and the visit goes on to
    // close the shop.
    if (const auto at = CentreOf(dialog ? dialog->agreeBtn.get() : nullptr)) {
        Tap(frame, script, *at);
        bought_ = target_->tile->ItemKey();
    }
    Next(Step::Close);
}

void ShopShopper::Close(std::uint64_t frame, engine::ScriptedInputSource& script) {
    if (!InShop()) {
        Next(Step::Done);
        return;
    }
    if (!Waited(frame, kSettleFrames)) return;
    const auto* screen = engine::FindObjectOfType<ShopUIScreen>();
    if (const auto at = CentreOf(screen ? screen->CloseButton() : nullptr)) Tap(frame, script, *at);
    since_ = frame;  // tapped again only if the shop is still up after the settling frames
    // Each try counts, even one that found no button to tap, so the visit ends at the sixth try at
    // the latest instead of waiting for ever.
    if (++closeTaps_ > kMostCloseTaps) {
        engine::Log::Warning("Autoplay: the shop did not close");
        Next(Step::Done);
    }
}

}  // namespace Velkor
