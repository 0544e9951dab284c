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
    /// Hooks the buttons up (after the missions' own system has built the set).
    void OnInit() override;
    /// Keeps the button's count and, while open, the rows and the balance up to date.
    void OnUpdate() override;
    /// While open, the balance again: after the frame's timed routines, which is when the coin
    /// counter beneath takes in arrived coins.
    void LateUpdate() override;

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
};

}  // namespace Velkor
