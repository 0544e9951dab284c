#pragma once

#include <optional>

#include "game/framework/GameSystem.h"
#include "game/framework/IIniting.h"
#include "game/framework/IUpdating.h"
#include "game/rewards/MissionScreenView.h"

namespace Velkor {

class ActiveMission;
class DailyMissionsSystem;

/// The mission screen over the drawing screen: its button shows how many missions are ready,
/// opens a panel with each mission's picture, description, progress and reward, and a claim
/// button on each finished one whose coins fly to the balance. No drawing while it is open.
class MissionScreenSystem : public GameSystem, public IIniting, public IUpdating {
public:
    /// Real seconds from a claim until its coins reach the balance, then to count them in.
    static constexpr float kCoinsFlightSeconds = 2.0f;
    static constexpr float kCountUpSeconds = 0.8f;

    /// Hooks the buttons up (after the missions' own system has built the set).
    void OnInit() override;
    /// Keeps the button's count and, while open, the rows and the balance up to date.
    void OnUpdate() override;

    void Open();
    void Close();
    bool IsOpen() const;
    /// Claims the mission of row `row`, as its claim button does.
    void Claim(size_t row);

    MissionScreenView view;                   // scene-set
    DailyMissionsSystem* missions = nullptr;  // found at OnInit unless set

private:
    void Refresh();
    void ShowRow(MissionRowView& row, const ActiveMission& mission);
    void ShowBalance();
    void ShowRenewal();

    bool canDrawBefore = true;
    // The balance as shown waits for the coins of a claim, then counts up from this to the real.
    float countFrom = 0.0f;
    float claimedAt = -1.0f;  // real time of the last claim, -1 for none
};

}  // namespace Velkor
