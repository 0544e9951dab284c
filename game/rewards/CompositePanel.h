#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"

namespace Velkor {

class GameData;
class PlayerData;

/// A panel of the reward chain under the win panel. Each panel knows its child panels and which
/// one is current; ActivateNext shows the current child, hides the others and moves on once that
/// child has nothing more to show. The top panel raises OnTryActivateNextIfNoneLeft when its
/// last child has been shown.
class CompositePanel : public engine::Component {
public:
    using PanelEvent = engine::Event<const CompositePanel*>;

    /// A panel of this class builds its hierarchy and hides itself (and everything under it).
    /// Derived panels run their own creation steps instead.
    void Awake() override;

    /// Stores both records here and in every panel below, so the chain reads and changes them.
    void InsertVelkroData(std::shared_ptr<PlayerData> playerData, std::shared_ptr<GameData> game);
    /// Shows one more leaf panel of the chain.
    void ActivateNext();
    /// Shows the panel; derived panels add what they show.
    virtual void Activate();
    /// Hides the panel and every panel below it.
    void Deactivate();

    PanelEvent& OnActivate() { return onActivate_; }
    PanelEvent& OnTryActivateNextIfNoneLeft() { return onTryActivateNextIfNoneLeft_; }

    /// The parent panel, or this one (with a log line) when it has none.
    CompositePanel& getTopParent();
    bool isParent() const { return !parentComposite; }
    bool HasNext() const { return curActiveIndex < static_cast<int>(childrenComposites.size()); }
    int CurActiveIndex() const { return curActiveIndex; }
    const std::vector<engine::Ref<CompositePanel>>& Children() const { return childrenComposites; }

    // Set in the scene.
    engine::Ref<engine::Transform> childrenParent;  // empty: the panel's own object
    // A top panel: a press anywhere on it moves the chain on. Read when the panel is created.
    bool addEventTriggerOnMain = false;
    float delayRepeatInvokeIfCalledBeforeInitComplete = 0.2f;
    engine::Ref<engine::ui::Button> NextBtn;

    bool isNextAllowed = true;

protected:
    /// Builds the hierarchy and hides everything below; later calls return at once.
    void Init();
    static void Show(engine::ui::Button* button, bool on);
    static void Show(engine::GameObject* object, bool on);

    std::shared_ptr<PlayerData> _playerData;
    std::shared_ptr<GameData> _game;

private:
    engine::Routine RepeatActivateNext(float delay);
    void AddPressTrigger();

    std::vector<engine::Ref<CompositePanel>> childrenComposites;
    PanelEvent onActivate_;
    PanelEvent onTryActivateNextIfNoneLeft_;
    engine::Ref<CompositePanel> parentComposite;
    int curActiveIndex = 0;
    bool isInit = false;
    bool initComplete = false;
};

}  // namespace Velkor
