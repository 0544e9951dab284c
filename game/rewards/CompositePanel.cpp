/*
 * Walks a tree of reward panels one leaf at a time. Init links a panel once with its direct
 * children and parent, and hides it. ActivateNext then shows the panel, passes the call down to
 * its current child and hides the siblings. A next button re-enters the chain through the parent's
 * ActivateNext, which does nothing while isNextAllowed is off one level up, or on the panel itself
 * at the top.
 */
#include "game/rewards/CompositePanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "game/framework/GameData.h"
#include "game/framework/PlayerData.h"
#include "game/rewards/PanelPressTrigger.h"

namespace Velkor {

void CompositePanel::Awake() {
    Init();
    Show(NextBtn.get(), false);
}

void CompositePanel::Init() {
    if (isInit) return;
    // Set before the work, because Deactivate below calls Init on a panel whose flag is still off.
    isInit = true;
    engine::Transform& parent = childrenParent ? *childrenParent : transform();
    childrenComposites.clear();
    for (int i = 0; i < parent.ChildCount(); ++i) {
        if (auto* child = parent.GetChild(i)->gameObject()->GetComponent<CompositePanel>())
            childrenComposites.emplace_back(child);
    }
    // The screen's own root is no panel of the chain, even when it carries one.
    engine::Transform* up = transform().Parent();
    parentComposite =
        up && up->Parent() ? up->gameObject()->GetComponent<CompositePanel>() : nullptr;
    curActiveIndex = 0;
    if (isParent() && addEventTriggerOnMain) AddPressTrigger();
    Deactivate();
    if (NextBtn) NextBtn->onClick().AddListener([this] { getTopParent().ActivateNext(); });
}

// A see-through image over the whole panel takes the presses that miss its buttons; a panel that
// already draws an image over itself only has to take them.
void CompositePanel::AddPressTrigger() {
    auto* catcher = gameObject()->GetComponent<engine::ui::Image>();
    if (!catcher) {
        catcher = gameObject()->AddComponent<engine::ui::Image>();
        catcher->SetColor(glm::vec4(0.0f));
    }
    catcher->SetRaycastTarget(true);
    gameObject()->AddComponent<PanelPressTrigger>()->panel = this;
}

void CompositePanel::InsertVelkroData(std::shared_ptr<PlayerData> playerData,
                                      std::shared_ptr<GameData> game) {
    _playerData = playerData;
    _game = game;
    Init();  // the children are known from here on
    for (const auto& child : childrenComposites)
        if (child) child->InsertVelkroData(playerData, game);
}

// Goes up one level only: with A above B above C, the next button of C advances B, not A.
CompositePanel& CompositePanel::getTopParent() {
    if (parentComposite) return *parentComposite;
    engine::Log::Info("who called me the great top parent??");
    return *this;
}

void CompositePanel::Deactivate() {
    if (!isInit) Init();
    for (const auto& child : childrenComposites)
        if (child) child->Deactivate();
    gameObject()->SetActive(false);
    // ActivateNext waits for this flag and retries after a delay until it is set.
    initComplete = true;
}

void CompositePanel::Activate() {
    gameObject()->SetActive(true);
    onActivate_.Invoke(this);
    engine::Log::Info(gameObject()->Name() + " has been activated");
}

void CompositePanel::ActivateNext() {
    if (isParent()) engine::Log::Warning("activate next method called  on top parent");
    if (!getTopParent().isNextAllowed) return;
    if (!initComplete || !isInit) {
        StartCoroutine(RepeatActivateNext(delayRepeatInvokeIfCalledBeforeInitComplete));
        return;
    }
    Activate();
    // A top panel with nothing left keeps its last child on screen; a nested one hides its
    // children.
    const bool topWithoutNext = isParent() && !HasNext();
    for (int i = 0; i < static_cast<int>(childrenComposites.size()); ++i) {
        CompositePanel* child = childrenComposites[static_cast<size_t>(i)].get();
        if (!child) continue;
        if (i == curActiveIndex)
            child->ActivateNext();
        else if (!topWithoutNext)
            child->Deactivate();
    }
    // With two leaf children, the first call shows child 0 and moves the index to 1, the second
    // shows child 1 and moves it to 2, and the third raises the event. A child with two leaves of
    // its own holds the index for two calls.
    if (HasNext()) {
        if (!childrenComposites[static_cast<size_t>(curActiveIndex)]->HasNext()) ++curActiveIndex;
    } else {
        onTryActivateNextIfNoneLeft_.Invoke(this);
    }
}

engine::Routine CompositePanel::RepeatActivateNext(float delay) {
    co_await engine::WaitForSeconds(delay);
    ActivateNext();
}

// Null is skipped, so a panel with no button set in the scene can call this too.
void CompositePanel::Show(engine::ui::Button* button, bool on) {
    if (button) button->gameObject()->SetActive(on);
}

void CompositePanel::Show(engine::GameObject* object, bool on) {
    if (object) object->SetActive(on);
}

}  // namespace Velkor
