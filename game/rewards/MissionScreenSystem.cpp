/*
 * Shows the daily missions in a fixed set of rows and passes claims on to DailyMissionsSystem,
 * which owns the missions and their rewards. Refresh copies the current state into the view at the
 * start, on each update, on opening and after a claim, so the rows hold nothing that must be kept
 * in step. A row's index is also the mission's index in CurrentMissions, and that link is what a
 * claim button relies on. Open and Close form a pair around the drawing switch.
 */
#include "game/rewards/MissionScreenSystem.h"

#include <chrono>
#include <functional>
#include <string>

#include "game/framework/Bootstrap.h"
#include "game/rewards/CoinsSpawner.h"
#include "game/rewards/DailyMissionsDB.h"
#include "game/rewards/DailyMissionsSystem.h"
#include "game/rewards/MoneyCounterSystem.h"

namespace Velkor {

namespace {

// Refresh calls this on each update, so SetActive is left out when the object already has the
// wanted state. An unset reference is ignored.
void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object && object->ActiveSelf() != shown) object->SetActive(shown);
}

// Only currency shows its amount; any other reward type gets the one label.
std::string RewardLabel(const MissionReward& reward) {
    if (reward.eRewardType == ERewardType::Currency) return std::to_string(reward.Ammount);
    return "SKIN";
}

}  // namespace

void MissionScreenSystem::OnInit() {
    if (!missions) missions = Bootstrap::GetSystem<DailyMissionsSystem>();
    // The screen's own buttons: a second entry must not answer a press twice.
    auto listen = [](engine::ui::Button* button, std::function<void()> action) {
        if (!button) return;
        button->onClick().RemoveAllListeners();
        button->onClick().AddListener(std::move(action));
    };
    listen(view.openButton.get(), [this] { Open(); });
    listen(view.closeButton.get(), [this] { Close(); });
    // Each button captures its own row index by value. The index stays right when missions move
    // up, because the rows stay in place and only their contents change.
    for (size_t i = 0; i < view.rows.size(); ++i)
        listen(view.rows[i].claimButton.get(), [this, i] { Claim(i); });
    SetShown(view.panel, false);
    Refresh();
}

void MissionScreenSystem::OnUpdate() { Refresh(); }

void MissionScreenSystem::LateUpdate() {
    if (IsOpen()) ShowBalance();
}

bool MissionScreenSystem::IsOpen() const { return view.panel && view.panel->ActiveSelf(); }

void MissionScreenSystem::Open() {
    // A second Open would store the false set below in canDrawBefore, and Close would then leave
    // drawing off.
    if (IsOpen()) return;
    canDrawBefore = game->Drawing.CanDraw();
    game->Drawing.SetCanDraw(false);
    // Over whatever the drawing screen gained since it was built.
    view.panel->transform().SetAsLastSibling();
    SetShown(view.panel, true);
    // Has to follow SetShown, since Refresh leaves the rows alone while the panel is closed.
    Refresh();
}

void MissionScreenSystem::Close() {
    // Without an open panel canDrawBefore may be out of date and must not be written back.
    if (!IsOpen()) return;
    SetShown(view.panel, false);
    game->Drawing.SetCanDraw(canDrawBefore);
}

void MissionScreenSystem::Claim(size_t row) {
    if (!IsOpen() || !missions) return;
    // Returns nothing when the mission is unfinished or the row has no mission. On success the
    // mission is already off the list and the game saved.
    const auto paid = missions->ClaimMission(row);
    if (!paid) return;
    if (paid->eRewardType == ERewardType::Currency && view.balanceIcon && row < view.rows.size() &&
        view.rows[row].claimButton) {
        // Spawned before Refresh, which may hide this row: after a claim in row 0 of three
        // missions, rows 0 and 1 show the former second and third, and row 2 disappears.
        CoinsSpawner::EezySpawnCoins(game->CoinPrefab(), &view.rows[row].claimButton->transform(),
                                     view.balanceIcon->Position());
    }
    Refresh();
}

void MissionScreenSystem::Refresh() {
    if (!missions) return;
    const int ready = missions->ClaimableCount();
    // The badge and its count come before the open check, so they stay current while the panel is
    // closed.
    SetShown(view.readyBadge, ready > 0);
    if (view.readyCount) view.readyCount->SetText(std::to_string(ready));
    if (!IsOpen()) return;
    std::vector<ActiveMission>& current = missions->CurrentMissions();
    for (size_t i = 0; i < view.rows.size(); ++i) {
        const bool used = i < current.size();
        SetShown(view.rows[i].root, used);
        if (used) ShowRow(view.rows[i], current[i]);
    }
    SetShown(view.emptyNote, current.empty());
    ShowBalance();
    ShowRenewal();
}

void MissionScreenSystem::ShowRow(MissionRowView& row, const ActiveMission& mission) {
    // Without a database or a matching definition the type falls back to 0, which picks the first
    // picture and colour.
    const auto type = [&]() -> size_t {
        const DailyMission* definition =
            missions->dailyMissionsDB
                ? missions->dailyMissionsDB->TryGetElementByKey(mission.missionKey)
                : nullptr;
        return definition ? static_cast<size_t>(definition->eDailtyMissionType) : 0;
    }();
    if (row.picture && type < view.typePictures.size())
        row.picture->SetSprite(view.typePictures[type]);
    if (row.badge && type < view.typeColors.size()) row.badge->SetColor(view.typeColors[type]);
    if (row.description) row.description->SetText(mission.Description());
    if (row.progressBar) row.progressBar->SetValueWithoutNotify(mission.Progress());
    if (row.progressText)
        row.progressText->SetText(std::to_string(mission.currentCnt) + "/" +
                                  std::to_string(mission.DesiredCnt));
    // A finished mission swaps its progress bar for the claim object, so the two are not shown
    // together.
    const bool done = mission.IsDone() && !mission.Claimed();
    if (row.progressBar)
        SetShown(engine::Ref<engine::GameObject>(row.progressBar->gameObject()), !done);
    SetShown(row.claim, done);
    if (row.back) row.back->SetColor(done ? view.doneColor : view.rowColor);
    if (const auto& reward = mission.Reward()) {
        if (row.rewardText) row.rewardText->SetText(RewardLabel(*reward));
        // The reward's Icon is preferred, with SpriteFill used when it is empty.
        if (row.rewardPicture && view.rewardPictureOf)
            row.rewardPicture->SetSprite(
                view.rewardPictureOf(reward->Icon.empty() ? reward->SpriteFill : reward->Icon));
    }
}

// The player's balance, as the coin counter of the screen beneath shows it: the element system
// writes every change there on the frame it happens.
void MissionScreenSystem::ShowBalance() {
    if (view.balanceText) view.balanceText->SetText(std::to_string(player->Currencies.money()));
}

void MissionScreenSystem::ShowRenewal() {
    if (!view.renewalText) return;
    const auto next = missions->NextRenewal();
    if (!next) {
        view.renewalText->SetText("");
        return;
    }
    using namespace std::chrono;
    // Uses the missions' own clock, the one that decides the renewal. The cast drops seconds, so
    // 125 minutes and 40 seconds read "2h 5m", and less than a minute already counts as due.
    const auto left = duration_cast<minutes>(*next - missions->clock());
    if (left.count() <= 0) {
        // The set is replaced in DailyMissionsSystem::OnInit and not here, so a period that has
        // run out waits for the next start.
        view.renewalText->SetText("New missions with the next level");
        return;
    }
    view.renewalText->SetText("New missions in " + std::to_string(left.count() / 60) + "h " +
                              std::to_string(left.count() % 60) + "m");
}

}  // namespace Velkor
