/*
 * Turns pointer positions and press flags into handler calls on game objects. Process lays the UI
 * out once, then takes each pointer through ProcessPointer: Raycast finds the object under it,
 * ProcessPress handles press and release, and ProcessMove and ProcessDrag follow. What a pointer
 * hovers, presses and drags is kept in states_ under its id, so one frame's press can be matched
 * with a later frame's release. Handlers are looked up from the hit object towards the root of its
 * hierarchy, and HandleExitAndEnter keeps the hover chain in step.
 */
#include "engine/ui/UiEventSystem.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {

namespace {

constexpr float kDoubleClickSeconds = 0.3f;

// Every active and enabled component of `go` that implements H, gathered before any call so
// that a handler changing the object does not upset the walk.
template <class H>
std::vector<Ref<Component>> HandlersOn(GameObject& go) {
    std::vector<Ref<Component>> out;
    if (!go.ActiveInHierarchy()) return out;
    go.ForEachComponent<Component>([&out](Component& c) {
        if (c.IsActiveAndEnabled() && ComponentCast<H>(&c)) out.emplace_back(&c);
    });
    return out;
}

// Whether `go` has an active and enabled component that implements H.
template <class H>
bool HasHandler(const GameObject& go) {
    if (!go.ActiveInHierarchy()) return false;
    bool found = false;
    go.ForEachComponent<Component>([&found](Component& c) {
        found = found || (c.IsActiveAndEnabled() && ComponentCast<H>(&c));
    });
    return found;
}

// Calls every handler found on this one object, without going on to its parents. The result tells
// whether any were found, even if an earlier call switched the later ones off.
template <class H, class Fn>
bool Execute(GameObject* go, Fn call) {
    if (!go) return false;
    const auto handlers = HandlersOn<H>(*go);
    for (const Ref<Component>& c : handlers) {
        // Checked again because a handler called just before may have disabled or destroyed this
        // component.
        if (Component* live = c.get(); live && live->IsActiveAndEnabled())
            call(*ComponentCast<H>(live));
    }
    return !handlers.empty();
}

// The nearest object from `go` upwards that handles H, `go` included: a hit on a label inside a
// button gives the button when the label has no such handler.
template <class H>
GameObject* GetEventHandler(GameObject* go) {
    for (Transform* t = go ? &go->transform() : nullptr; t; t = t->Parent()) {
        if (HasHandler<H>(*t->gameObject())) return t->gameObject();
    }
    return nullptr;
}

// Sends the event to the nearest handling object and stops there; ancestors beyond it hear
// nothing. Returns that object, or null when none handles H.
template <class H, class Fn>
GameObject* ExecuteHierarchy(GameObject* go, Fn call) {
    GameObject* target = GetEventHandler<H>(go);
    if (target) Execute<H>(target, call);
    return target;
}

// Compares squares, which needs no root: with a threshold of 10, a move of (6, 8) gives 36 + 64 =
// 100 and starts the drag, while (6, 7) gives 85 and does not.
bool ShouldStartDrag(glm::vec2 press, glm::vec2 now, float threshold, bool useThreshold) {
    if (!useThreshold) return true;
    const glm::vec2 d = now - press;
    return d.x * d.x + d.y * d.y >= threshold * threshold;
}

// The nearest object that is an ancestor of both, where an object counts as its own ancestor: for
// a panel and its child it is the panel. Null when the two share no root.
GameObject* CommonRoot(GameObject* a, GameObject* b) {
    if (!a || !b) return nullptr;
    for (Transform* ta = &a->transform(); ta; ta = ta->Parent()) {
        for (Transform* tb = &b->transform(); tb; tb = tb->Parent()) {
            if (ta == tb) return ta->gameObject();
        }
    }
    return nullptr;
}

}  // namespace

GameObject* UiEventSystem::Raycast(glm::vec2 screen) {
    UiSystem& ui = Engine::Current().Module<UiSystem>();
    // Off the screen (say over the bars around the game's frame) the pointer is over nothing.
    if (screen.x < 0.0f || screen.y < 0.0f || screen.x > static_cast<float>(ui.ScreenWidth()) ||
        screen.y > static_cast<float>(ui.ScreenHeight())) {
        return nullptr;
    }
    // Process has already laid out for its own pointers; a call from elsewhere must do it here, or
    // it would test old rectangles.
    if (!layoutFresh_) ui.UpdateLayout();
    const auto& drawn = ui.Drawn();
    const auto& clips = ui.ClipRects();
    // Walks backwards because what is drawn last lies on top. The first match wins even if its
    // object handles no events, so it shields what is behind it.
    for (auto it = drawn.rbegin(); it != drawn.rend(); ++it) {
        Graphic* g = it->graphic.get();
        // A handler run for an earlier pointer may have removed or disabled this graphic since the
        // layout pass.
        if (!g || !g->RaycastTarget() || !g->IsActiveAndEnabled()) continue;
        if (it->clip >= 0 && !clips[static_cast<size_t>(it->clip)].Contains(screen)) continue;
        if (g->rectTransform().ContainsScreenPoint(screen)) return g->gameObject();
    }
    return nullptr;
}

bool UiEventSystem::IsPointerOverUi(int id) const {
    const PointerEventData* p = Pointer(id);
    return p && p->pointerEnter;
}

// The pointer returned leads into the map entry, so it holds until that entry is erased, on a
// touch release or when the source stops listing the id.
const PointerEventData* UiEventSystem::Pointer(int id) const {
    auto it = states_.find(id);
    return it == states_.end() ? nullptr : &it->second.data;
}

void UiEventSystem::Process() {
    IUiPointerSource& source = source_ ? *source_ : feed_;
    pointers_.clear();
    source.ReadPointers(pointers_);
    // With no pointers but some states left, the work goes on, so that lost pointers still get
    // their exit events below.
    if (pointers_.empty() && states_.empty()) return;
    Engine::Current().Module<UiSystem>().UpdateLayout();
    layoutFresh_ = true;  // one layout pass serves every pointer of this frame
    for (const UiPointer& p : pointers_) ProcessPointer(p);
    layoutFresh_ = false;
    // A finger no longer listed was lost without a release: let go of what it held.
    for (auto it = states_.begin(); it != states_.end();) {
        const bool listed = std::any_of(pointers_.begin(), pointers_.end(),
                                        [&](const UiPointer& p) { return p.id == it->first; });
        if (!listed) {
            HandleExitAndEnter(it->second, nullptr);
            it = states_.erase(it);
        } else {
            ++it;
        }
    }
}

void UiEventSystem::ProcessPointer(const UiPointer& p) {
    PointerState& s = states_[p.id];
    PointerEventData& d = s.data;
    d.pointerId = p.id;
    // Must come before the position is overwritten. A pointer seen for the first time has no
    // earlier position, so its delta is zero instead of a jump from the origin.
    d.delta = s.known ? p.position - d.position : glm::vec2(0.0f);
    d.position = p.position;
    s.known = true;
    GameObject* hit = Raycast(p.position);
    d.pointerCurrentRaycast = hit;
    ProcessPress(s, hit, p.pressed, p.released, p.touch);
    // A lifted finger hovers over nothing, and ProcessPress has already sent its exits. The erase
    // leaves `s` and `d` dangling, hence the return at once.
    if (p.touch && p.released) {
        states_.erase(p.id);
        return;
    }
    ProcessMove(s, hit);
    ProcessDrag(s);
}

// Press is handled before release, so a tap that begins and ends within one frame still gets both,
// and can click.
void UiEventSystem::ProcessPress(PointerState& s, GameObject* hit, bool pressed, bool released,
                                 bool touch) {
    PointerEventData& d = s.data;
    if (pressed) {
        d.eligibleForClick = true;
        d.delta = glm::vec2(0.0f);
        d.dragging = false;
        d.useDragThreshold = true;
        d.pressPosition = d.position;
        d.pointerPressRaycast = hit;
        // A finger had no hover before it landed, so enter is sent ahead of down.
        if (touch && d.pointerEnter.get() != hit) HandleExitAndEnter(s, hit);
        GameObject* pressedGo = ExecuteHierarchy<IPointerDownHandler>(
            hit, [&](IPointerDownHandler& h) { h.OnPointerDown(d); });
        // An object that handles clicks but not presses must still be remembered, or the release
        // could not match it.
        if (!pressedGo) pressedGo = GetEventHandler<IPointerClickHandler>(hit);
        const float now = Time::UnscaledTime();
        if (pressedGo && pressedGo == d.pointerPress.get() &&
            now - d.clickTime < kDoubleClickSeconds) {
            ++d.clickCount;
        } else {
            d.clickCount = 1;
        }
        d.clickTime = now;
        d.pointerPress = pressedGo;
        d.rawPointerPress = hit;
        // Looked up apart from the pressed object: pressing a button inside a draggable list
        // presses the button but makes the list the drag target.
        d.pointerDrag = GetEventHandler<IDragHandler>(hit);
        Execute<IInitializePotentialDragHandler>(
            d.pointerDrag.get(),
            [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(d); });
    }
    if (released) {
        Execute<IPointerUpHandler>(d.pointerPress.get(),
                                   [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
        // Pressing on A and releasing on B sends up to A and no click, since the handler under the
        // release is not the pressed one.
        GameObject* clickHandler = GetEventHandler<IPointerClickHandler>(hit);
        if (d.pointerPress && d.pointerPress.get() == clickHandler && d.eligibleForClick) {
            Execute<IPointerClickHandler>(clickHandler,
                                          [&](IPointerClickHandler& h) { h.OnPointerClick(d); });
        } else if (d.pointerDrag && d.dragging) {
            // Drop comes before the end of the drag, while pointerDrag still names the dragged
            // object for the handler.
            ExecuteHierarchy<IDropHandler>(hit, [&](IDropHandler& h) { h.OnDrop(d); });
        }
        d.eligibleForClick = false;
        d.pointerPress = nullptr;
        d.rawPointerPress = nullptr;
        if (d.pointerDrag && d.dragging) {
            Execute<IEndDragHandler>(d.pointerDrag.get(),
                                     [&](IEndDragHandler& h) { h.OnEndDrag(d); });
        }
        d.dragging = false;
        d.pointerDrag = nullptr;
        if (touch) {
            HandleExitAndEnter(s, nullptr);
        } else if (hit != d.pointerEnter.get()) {
            // Leaves the whole old chain and enters the whole new one, so parents common to both
            // get an exit and an enter here, unlike in a plain move.
            HandleExitAndEnter(s, nullptr);
            HandleExitAndEnter(s, hit);
        }
    }
}

void UiEventSystem::ProcessMove(PointerState& s, GameObject* hit) { HandleExitAndEnter(s, hit); }

void UiEventSystem::ProcessDrag(PointerState& s) {
    PointerEventData& d = s.data;
    if (!d.IsPointerMoving() || !d.pointerDrag) return;
    if (!d.dragging &&
        ShouldStartDrag(d.pressPosition, d.position, dragThreshold_, d.useDragThreshold)) {
        Execute<IBeginDragHandler>(d.pointerDrag.get(),
                                   [&](IBeginDragHandler& h) { h.OnBeginDrag(d); });
        d.dragging = true;
    }
    // Tested again because the begin-drag handler may have destroyed the drag target.
    if (!d.dragging || !d.pointerDrag) return;
    if (d.pointerPress.get() != d.pointerDrag.get()) {
        // The drag takes over: the pressed object is let go and will not be clicked.
        Execute<IPointerUpHandler>(d.pointerPress.get(),
                                   [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
        d.eligibleForClick = false;
        d.pointerPress = nullptr;
        d.rawPointerPress = nullptr;
    }
    Execute<IDragHandler>(d.pointerDrag.get(), [&](IDragHandler& h) { h.OnDrag(d); });
}

// Exit goes to the old hover chain up to the common parent, enter to the new one from the hit up.
void UiEventSystem::HandleExitAndEnter(PointerState& s, GameObject* target) {
    PointerEventData& d = s.data;
    // With no target, everything hovered is left. With a target but no pointerEnter, the hovered
    // object may have gone, and its surviving parents still need their exit.
    if (!target || !d.pointerEnter) {
        const auto hovered = std::move(s.hovered);
        s.hovered.clear();
        for (const Ref<GameObject>& h : hovered) {
            Execute<IPointerExitHandler>(h.get(),
                                         [&](IPointerExitHandler& x) { x.OnPointerExit(d); });
        }
        if (!target) {
            d.pointerEnter = nullptr;
            return;
        }
    }
    if (d.pointerEnter.get() == target) return;
    // Moving from an icon in A to B, both in one panel, exits the icon and A and enters B; the
    // panel, as common root, hears nothing. Without a common root both chains run to the top.
    GameObject* root = CommonRoot(d.pointerEnter.get(), target);
    if (GameObject* old = d.pointerEnter.get()) {
        for (Transform* t = &old->transform(); t; t = t->Parent()) {
            if (root && t == &root->transform()) break;
            GameObject* go = t->gameObject();
            Execute<IPointerExitHandler>(go, [&](IPointerExitHandler& x) { x.OnPointerExit(d); });
            std::erase_if(s.hovered,
                          [go](const Ref<GameObject>& h) { return !h || h.get() == go; });
        }
    }
    d.pointerEnter = target;
    for (Transform* t = &target->transform(); t; t = t->Parent()) {
        if (root && t == &root->transform()) break;
        Execute<IPointerEnterHandler>(t->gameObject(),
                                      [&](IPointerEnterHandler& x) { x.OnPointerEnter(d); });
        // Recorded whether or not it has an enter handler, so a later exit can reach it.
        s.hovered.emplace_back(t->gameObject());
    }
}

}  // namespace engine::ui
