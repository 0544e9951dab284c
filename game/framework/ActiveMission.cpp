/*
 * Counts progress towards a mission's target and pays its reward on claim. A live mission puts a
 * handler holding its own address into a shared progress slot, and calls of that slot raise the
 * count until the target. ClaimReward then raises the completion chain. Because of that address, a
 * move unbinds the source and binds the target anew, and the destructor unbinds; copies take the
 * record alone.
 */
#include "game/framework/ActiveMission.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace Velkor {

namespace {

// A description says its target where it writes "{0}" ("Pop {0} balls"), as the target grows.
std::string WithTarget(std::string text, int target) {
    const std::string mark = "{0}", value = std::to_string(target);
    // The search resumes behind the inserted number, so replaced text is not scanned again. With
    // target 12, "Pop {0} balls" becomes "Pop 12 balls".
    for (size_t at = text.find(mark); at != std::string::npos;
         at = text.find(mark, at + value.size()))
        text.replace(at, mark.size(), value);
    return text;
}

}  // namespace

// DesiredCnt is declared before _description, so it is already set when WithTarget reads it. A
// definition of 10 with `additive` 5 gives a target of 15, and the text says 15.
ActiveMission::ActiveMission(const Definition& definition,
                             std::shared_ptr<ProgressSlot> progressSlot,
                             std::shared_ptr<CompletionChain> completionChain, int additive,
                             std::shared_ptr<MissionReward> reward, int start)
    : missionKey(definition.key),
      currentCnt(start),
      DesiredCnt(additive + definition.desiredCnt),
      _description(WithTarget(definition.description, DesiredCnt)),
      _progressSlot(std::move(progressSlot)),
      _onMissionComplete(std::move(completionChain)),
      missionReward(std::move(reward)) {
    // A saved count below zero or past the target comes from an edited or damaged record.
    const int kept = std::clamp(currentCnt, 0, std::max(DesiredCnt, 0));
    // A start of 20 with target 15 is kept as 15. A negative target gives the range 0..0, since
    // std::clamp needs its upper bound not below the lower.
    if (kept != currentCnt) {
        engine::Log::WarningF("Progress {0} of mission {1} is out of 0..{2}; it is read as {3}",
                              currentCnt, missionKey, DesiredCnt, kept);
        currentCnt = kept;
    }
    Bind();
}

ActiveMission::ActiveMission(const ActiveMission& other) { CopyRecord(other); }

ActiveMission& ActiveMission::operator=(const ActiveMission& other) {
    if (this != &other) {
        // Must precede the reset: removing the handler needs the slot pointer, and a handler left
        // in a shared slot would keep calling this object.
        Unbind();
        _progressSlot.reset();
        _onMissionComplete.reset();
        CopyRecord(other);
    }
    return *this;
}

ActiveMission::ActiveMission(ActiveMission&& other) noexcept { TakeLive(other); }

ActiveMission& ActiveMission::operator=(ActiveMission&& other) noexcept {
    if (this != &other) {
        Unbind();
        TakeLive(other);
    }
    return *this;
}

ActiveMission::~ActiveMission() { Unbind(); }

float ActiveMission::Progress() const {
    // A target of zero or less counts as full and avoids the division by zero.
    if (DesiredCnt <= 0) return 1.0f;
    return std::min(1.0f, static_cast<float>(currentCnt) / static_cast<float>(DesiredCnt));
}

void ActiveMission::ClaimReward() {
    if (!IsDone() || _claimed || !_onMissionComplete) return;
    // Set before the chain is raised, so a handler that calls ClaimReward again returns at the
    // check above.
    _claimed = true;
    MissionOverArgs args;
    if (missionReward) args.Reward = *missionReward;
    // The chain is kept alive through its own raise, whatever its handlers do to this mission.
    const std::shared_ptr<CompletionChain> chain = _onMissionComplete;
    chain->Invoke(this, args);
}

const std::string& ActiveMission::Sprite() const {
    // Static, so the returned reference stays valid after the call.
    static const std::string kNone;
    return missionReward ? missionReward->SpriteFill : kNone;
}

// Counting stops at the target: a mission reached is only waiting for its claim.
void ActiveMission::AddCnt(int toAdd) {
    if (_claimed || currentCnt >= DesiredCnt) return;
    // A count of 8 plus 5 with target 10 ends at 10.
    currentCnt = std::min(currentCnt + toAdd, DesiredCnt);
    engine::Log::Info("SHOULD INCREMENT PROGRESS");
}

void ActiveMission::Bind() {
    if (_progressSlot) _progressId = _progressSlot->Add([this](int toAdd) { AddCnt(toAdd); });
}

void ActiveMission::Unbind() {
    // Id 0 means no handler, which makes a second call harmless.
    if (_progressSlot && _progressId != 0) _progressSlot->Remove(_progressId);
    _progressId = 0;
}

void ActiveMission::CopyRecord(const ActiveMission& other) {
    missionKey = other.missionKey;
    currentCnt = other.currentCnt;
    DesiredCnt = other.DesiredCnt;
    _description = other._description;
    missionReward = other.missionReward;
    _claimed = other._claimed;
}

void ActiveMission::TakeLive(ActiveMission& other) {
    CopyRecord(other);
    // `other` must unbind while it still holds the slot, since its handler points at its own
    // address. Bind then registers this object's address.
    other.Unbind();
    _progressSlot = std::move(other._progressSlot);
    _onMissionComplete = std::move(other._onMissionComplete);
    Bind();
}

}  // namespace Velkor
