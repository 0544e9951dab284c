#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerHandlers.h"

using namespace engine::ui;
using Journal = std::vector<std::string>;

namespace {

// Writes every pointer event it takes as "<object>.<event>".
class Probe : public engine::Component,
              public IPointerEnterHandler,
              public IPointerExitHandler,
              public IPointerDownHandler,
              public IPointerUpHandler,
              public IPointerClickHandler,
              public IBeginDragHandler,
              public IDragHandler,
              public IEndDragHandler {
public:
    explicit Probe(Journal* journal, bool drags = true) : journal_(journal), drags_(drags) {}
    void OnPointerEnter(PointerEventData&) override { Note("enter"); }
    void OnPointerExit(PointerEventData&) override { Note("exit"); }
    void OnPointerDown(PointerEventData&) override { Note("down"); }
    void OnPointerUp(PointerEventData&) override { Note("up"); }
    void OnPointerClick(PointerEventData&) override { Note("click"); }
    void OnBeginDrag(PointerEventData& e) override {
        Note("beginDrag");
        press = e.pressPosition;
    }
    void OnDrag(PointerEventData& e) override {
        Note("drag");
        last = e.position;
    }
    void OnEndDrag(PointerEventData&) override { Note("endDrag"); }

    glm::vec2 press{0.0f}, last{0.0f};

private:
    void Note(const char* what) { journal_->push_back(gameObject()->Name() + "." + what); }
    Journal* journal_;
    bool drags_;
};

// Only drags: stands for a swipeable strip around buttons.
class DragOnly : public engine::Component,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler {
public:
    explicit DragOnly(Journal* journal) : journal_(journal) {}
    void OnBeginDrag(PointerEventData&) override { journal_->push_back("strip.beginDrag"); }
    void OnDrag(PointerEventData&) override { journal_->push_back("strip.drag"); }
    void OnEndDrag(PointerEventData&) override { journal_->push_back("strip.endDrag"); }

private:
    Journal* journal_;
};

class EventRouting : public UiFixture {
protected:
    Journal journal;
    UiPointerFeed& feed() { return events.Feed(); }
    Journal Take() { return std::exchange(journal, {}); }
    // Screen pixels of a point given in canvas units from the centre (scale 1 here).
    static glm::vec2 At(float x, float y) { return {540.0f + x, 960.0f + y}; }
};

TEST_F(EventRouting, EnterAndExitFollowTheTopmostOfTwoOverlappingElements) {
    Image* below = Box({-100, 0}, {300, 300}, "below");
    Image* above = Box({100, 0}, {300, 300}, "above");  // drawn later: on top where they overlap
    below->gameObject()->AddComponent<Probe>(&journal);
    above->gameObject()->AddComponent<Probe>(&journal);

    feed().Move(At(-200, 0));  // only the lower one
    engine.Frame();
    EXPECT_EQ(Take(), (Journal{"below.enter"}));
    feed().Move(At(0, 0));  // the overlap: the upper one takes the pointer
    engine.Frame();
    EXPECT_EQ(Take(), (Journal{"below.exit", "above.enter"}));
    feed().Move(At(10, 5));
    engine.Frame();
    EXPECT_TRUE(Take().empty());
    feed().Move(At(200, 0));  // still the upper one only
    engine.Frame();
    EXPECT_TRUE(Take().empty());
    feed().Move(At(400, 0));  // off both
    engine.Frame();
    EXPECT_EQ(Take(), (Journal{"above.exit"}));
    // A graphic that is not a raycast target lets the pointer through to the one below.
    above->SetRaycastTarget(false);
    feed().Move(At(0, 0));
    engine.Frame();
    EXPECT_EQ(Take(), (Journal{"below.enter"}));
}

TEST_F(EventRouting, EnterAndExitReachParentsUpToTheCommonOne) {
    Image* panel = Box({0, 0}, {600, 600}, "panel");
    Image* a = Box({-150, 0}, {200, 200}, "a", &panel->transform());
    Image* b = Box({150, 0}, {200, 200}, "b", &panel->transform());
    for (Image* i : {panel, a, b}) i->gameObject()->AddComponent<Probe>(&journal);
    feed().Move(At(-150, 0));
    engine.Frame();
    EXPECT_EQ(Take(), (Journal{"a.enter", "panel.enter"}));
    feed().Move(At(150, 0));  // the panel is common to both: it is neither left nor entered
    engine.Frame();
    EXPECT_EQ(Take(), (Journal{"a.exit", "b.enter"}));
}

TEST_F(EventRouting, ReleaseSendsUpThenClickThenEndOfDragWithPressAndCurrentPositions) {
    Image* item = Box({0, 0}, {200, 200}, "item");
    Probe* probe = item->gameObject()->AddComponent<Probe>(&journal);
    feed().Move(At(0, 0));
    engine.Frame();
    feed().Press(At(0, 0));
    engine.Frame();
    EXPECT_EQ(Take(), (Journal{"item.enter", "item.down"}));
    feed().Move(At(5, 0));  // under the drag threshold: no drag yet
    engine.Frame();
    EXPECT_TRUE(Take().empty());
    feed().Move(At(40, 0));
    engine.Frame();
    EXPECT_EQ(Take(), (Journal{"item.beginDrag", "item.drag"}));
    ExpectNear2(probe->press, At(0, 0));
    ExpectNear2(probe->last, At(40, 0));
    feed().Release(At(50, 0));  // still over the item, which takes both press and drag
    engine.Frame();
    EXPECT_EQ(Take(), (Journal{"item.up", "item.click", "item.endDrag"}));
}

TEST_F(EventRouting, DragStartedOnAButtonAndEndedElsewhereGivesNoClick) {
    Image* image = Box({0, 0}, {200, 100}, "button");
    auto* button = image->gameObject()->AddComponent<Button>();
    image->gameObject()->AddComponent<Probe>(&journal);
    int clicks = 0;
    button->onClick().AddListener([&] { ++clicks; });
    feed().Press(At(0, 0));
    engine.Frame();
    EXPECT_TRUE(button->IsPressed());
    EXPECT_NE(image->StateTint(), glm::vec4(1.0f));  // pressed tint
    feed().Move(At(400, 300));
    engine.Frame();
    feed().Release(At(400, 300));
    engine.Frame();
    EXPECT_EQ(clicks, 0);
    // Per frame: press, then hover changes, then dragging; the mouse pressed where it had not
    // hovered yet is pressed first and enters after.
    EXPECT_EQ(Take(), (Journal{"button.down", "button.enter", "button.exit", "button.beginDrag",
                               "button.drag", "button.up", "button.endDrag"}));
    EXPECT_EQ(image->StateTint(), button->normalColor);
    // The same button clicked in place does click.
    feed().Press(At(0, 0));
    engine.Frame();
    feed().Release(At(0, 0));
    engine.Frame();
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventRouting, DragOnAParentCancelsThePressOfTheButtonInside) {
    Image* strip = Box({0, 0}, {1000, 400}, "strip");
    strip->gameObject()->AddComponent<DragOnly>(&journal);
    Image* tile = Box({0, 0}, {200, 200}, "tile", &strip->transform());
    auto* button = tile->gameObject()->AddComponent<Button>();
    int clicks = 0;
    button->onClick().AddListener([&] { ++clicks; });
    feed().Press(At(0, 0));
    engine.Frame();
    feed().Move(At(30, 0));  // a swipe that stays over the tile
    engine.Frame();
    EXPECT_FALSE(button->IsPressed());  // let go as the strip's drag began
    feed().Release(At(30, 0));
    engine.Frame();
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(Take(), (Journal{"strip.beginDrag", "strip.drag", "strip.endDrag"}));
}

TEST_F(EventRouting, ButtonThatIsNotInteractableGivesNoClick) {
    Image* image = Box({0, 0}, {200, 100}, "button");
    auto* button = image->gameObject()->AddComponent<Button>();
    int clicks = 0;
    button->onClick().AddListener([&] { ++clicks; });
    button->SetInteractable(false);
    EXPECT_EQ(image->StateTint(), button->disabledColor);
    feed().Press(At(0, 0));
    engine.Frame();
    feed().Release(At(0, 0));
    engine.Frame();
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(image->StateTint(), button->disabledColor);
    button->SetInteractable(true);
    feed().Press(At(0, 0));
    engine.Frame();
    feed().Release(At(0, 0));
    engine.Frame();
    EXPECT_EQ(clicks, 1);
    // A copied button starts without listeners: they belong to the original's owners.
    auto* copy = engine::Instantiate(*button, Root());
    EXPECT_EQ(copy->onClick().ListenerCount(), 0u);
    EXPECT_TRUE(copy->Interactable());
    copy->gameObject()->SetActive(false);
    // Listeners removed all at once.
    button->onClick().RemoveAllListeners();
    feed().Press(At(0, 0));
    engine.Frame();
    feed().Release(At(0, 0));
    engine.Frame();
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventRouting, FingersAreTrackedApartAndLeaveOnRelease) {
    Image* left = Box({-300, 0}, {200, 200}, "left");
    Image* right = Box({300, 0}, {200, 200}, "right");
    left->gameObject()->AddComponent<Probe>(&journal);
    right->gameObject()->AddComponent<Probe>(&journal);
    feed().Press(At(-300, 0), 0);
    feed().Press(At(300, 0), 1);
    engine.Frame();
    EXPECT_EQ(Take(), (Journal{"left.enter", "left.down", "right.enter", "right.down"}));
    EXPECT_TRUE(events.IsPointerOverUi(0));
    feed().Release(At(300, 0), 1);
    engine.Frame();
    EXPECT_EQ(Take(), (Journal{"right.up", "right.click", "right.exit"}));
    EXPECT_EQ(events.Pointer(1), nullptr);
    EXPECT_NE(events.Pointer(0), nullptr);
}

TEST_F(EventRouting, InactiveOrDestroyedElementsTakeNoEvents) {
    Image* a = Box({0, 0}, {200, 200}, "a");
    Image* b = Box({0, 0}, {200, 200}, "b");
    a->gameObject()->AddComponent<Probe>(&journal);
    b->gameObject()->AddComponent<Probe>(&journal);
    b->gameObject()->SetActive(false);
    feed().Move(At(0, 0));
    engine.Frame();
    EXPECT_EQ(Take(), (Journal{"a.enter"}));
    engine::Destroy(a->gameObject());
    engine.Frame();
    feed().Move(At(1, 0));
    engine.Frame();  // the hovered object is gone: nothing is called on it
    EXPECT_TRUE(Take().empty());
    EXPECT_FALSE(events.IsPointerOverUi());
}

}  // namespace
