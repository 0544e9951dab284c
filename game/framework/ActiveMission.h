#pragma once

#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "game/framework/MissionOverArgs.h"
#include "game/framework/MissionReward.h"

namespace Velkor {

/// One active daily mission. Only its key and counts are kept in the saved record; the rest is
/// rebuilt from the mission definitions at load. A mission built from a definition counts every
/// call of its progress slot and pays through its completion chain; a plain record (loaded, or
/// copied) counts nothing and pays nothing.
class ActiveMission {
public:
    /// Progress callback: each call adds its value to the mission it is bound to.
    using ProgressSlot = engine::Event<int>;
    /// Raised once by ClaimReward, with the mission as sender.
    using CompletionChain = engine::Event<const void*, MissionOverArgs&>;

    ActiveMission() = default;
    /// A plain record, as the saved file holds it.
    ActiveMission(std::string description, std::string key, int current, int desired)
        : missionKey(std::move(key)),
          currentCnt(current),
          DesiredCnt(desired),
          _description(std::move(description)) {}
    /// What a live mission is made of: its definition's key, description and target.
    struct Definition {
        std::string key;
        std::string description;
        int desiredCnt = 0;
    };
    /// A live mission of `definition`: its target is `additive` more than the definition's, the
    /// count starts at `start` (kept within 0 and the target) and `progressSlot` adds to it.
    ActiveMission(const Definition& definition, std::shared_ptr<ProgressSlot> progressSlot,
                  std::shared_ptr<CompletionChain> completionChain, int additive,
                  std::shared_ptr<MissionReward> reward, int start);
    // A copy is a plain record: only the moved-to mission stays bound to the slot and the chain,
    // so no copy can count twice or pay twice.
    ActiveMission(const ActiveMission& other);
    ActiveMission& operator=(const ActiveMission& other);
    ActiveMission(ActiveMission&& other) noexcept;
    ActiveMission& operator=(ActiveMission&& other) noexcept;
    ~ActiveMission();

    const std::string& Description() const { return _description; }
    /// The count over the target, 0 to 1 (the count stops at the target).
    float Progress() const;
    bool IsDone() const { return currentCnt >= DesiredCnt; }
    /// Whether the reward was paid by this mission (a mission pays once).
    bool Claimed() const { return _claimed; }
    /// Sets the count to the target.
    void ForceFinish() { currentCnt = DesiredCnt; }
    /// Once the target is reached and not yet claimed: raises the completion chain (the progress
    /// handler leaves its event, then the reward is granted). Otherwise nothing happens.
    void ClaimReward();
    /// The reward's picture (its SpriteFill); empty for a plain record.
    const std::string& Sprite() const;
    /// The reward paid on claim; null for a plain record.
    const std::shared_ptr<MissionReward>& Reward() const { return missionReward; }

    std::string missionKey;
    int currentCnt = 0;
    int DesiredCnt = 0;

private:
    void AddCnt(int toAdd);
    void Bind();
    void Unbind();
    void CopyRecord(const ActiveMission& other);
    void TakeLive(ActiveMission& other);

    std::string _description;  // not stored
    std::shared_ptr<ProgressSlot> _progressSlot;
    ProgressSlot::Id _progressId = 0;  // this mission's handler in the slot, 0 when unbound
    std::shared_ptr<CompletionChain> _onMissionComplete;
    std::shared_ptr<MissionReward> missionReward;
    bool _claimed = false;  // not stored: a claimed mission leaves the saved list
};

}  // namespace Velkor
