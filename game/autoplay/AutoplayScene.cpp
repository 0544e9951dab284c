/*
 * Reads the running scene and hands the bot plain positions, flags and press points. The camera,
 * the player's machine and the drawing screen are held by reference and searched for again when
 * the held one no longer serves; other lookups search at each call. For the drawing, check points,
 * balls and slots are gathered into fresh lists, and a View answers many screen questions from one
 * search. For the fight, FindFight collects the machines and bullets once, and Fight turns those
 * parts into the planner's Situation at each call.
 */
#include "game/autoplay/AutoplayScene.h"

#include <algorithm>
#include <map>

#include "engine/core/Api.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "game/ads/MediationSdk.h"
#include "game/assembly/BackPropellerItemComponent.h"
#include "game/assembly/CheckConnectionUIComponent.h"
#include "game/assembly/GunItemComponent.h"
#include "game/assembly/ItemDragHandlerComponent.h"
#include "game/assembly/TopPropellerItemComponent.h"
#include "game/battle/BulletComponent.h"
#include "game/battle/CheckDistanceSystem.h"
#include "game/framework/Bootstrap.h"
#include "game/framework/DrawingUIScreen.h"
#include "game/machine/BallComponent.h"
#include "game/machine/PlaneComponent.h"
#include "game/machine/SpawningObjectComponent.h"

namespace Velkor {

namespace {

// Pixels a slot's menu is widened by: a drop on its rim still counts as on the menu.
constexpr float kMenuRim = 40.0f;

// The connected flag of each marker, by the check point it stands over.
std::map<const engine::Transform*, bool> MarkerStates() {
    std::map<const engine::Transform*, bool> states;
    // Built anew for each call, since the flags change as the hull grows. If two markers share a
    // check point, the later one found wins.
    for (auto* marker : engine::FindObjectsOfType<CheckConnectionUIComponent>())
        states[marker->checkPoint.get()] = marker->IsConnected();
    return states;
}

template <class T>
bool HasAny(const DetailList<T>& details) {
    // A list can hold null entries, so its length alone does not prove that the machine has such a
    // detail.
    return std::any_of(details.begin(), details.end(), [](const T* d) { return d != nullptr; });
}

engine::ui::RectTransform* MenuOf(const ItemDragHandlerComponent& handler) {
    // Relies on the hierarchy: the handler's parent is its slot and the slot's parent is the menu.
    // If either is absent, or the menu has no RectTransform, the result is null.
    const engine::Transform* slot = handler.transform().Parent();
    const engine::Transform* menu = slot ? slot->Parent() : nullptr;
    return menu ? menu->gameObject()->GetComponent<engine::ui::RectTransform>() : nullptr;
}

}  // namespace

// Held while it is still what Camera::Main looks for.
engine::Camera* AutoplayScene::MainCamera() const {
    const engine::Camera* held = camera_.get();
    const bool still = held && held->Enabled() && held->gameObject()->ActiveInHierarchy() &&
                       held->gameObject()->Tag() == "MainCamera";
    // When nothing is found the reference stays empty, so the next call searches again.
    if (!still) camera_ = engine::Camera::Main();
    return camera_.get();
}

PlaneComponent* AutoplayScene::PlayerPlane() {
    for (auto* plane : engine::FindObjectsOfType<PlaneComponent>()) {
        // Index 0 marks the player's machine; one without spawning objects is passed over, as it
        // has no check points to offer.
        if (plane->planeIndex == 0 && !plane->spawningObjectComponents.empty()) return plane;
    }
    return nullptr;
}

// Held while it is still what PlayerPlane looks for.
PlaneComponent* AutoplayScene::HeldPlayerPlane() const {
    const PlaneComponent* held = player_.get();
    // These conditions must stay in step with PlayerPlane. The active test is added here because a
    // search without the `true` argument leaves out hidden objects, while a held reference can
    // point to one that was hidden since.
    const bool still = held && held->gameObject()->ActiveInHierarchy() && held->planeIndex == 0 &&
                       !held->spawningObjectComponents.empty();
    if (!still) player_ = PlayerPlane();
    return player_.get();
}

PlaneComponent* AutoplayScene::MainEnemyPlane() {
    for (auto* plane : engine::FindObjectsOfType<PlaneComponent>()) {
        if (plane->planeIndex == 1) return plane;
    }
    return nullptr;
}

bool AutoplayScene::Ready() const {
    const PlaneComponent* plane = HeldPlayerPlane();
    // Both are needed before a stroke can be planned: the camera to turn world points into finger
    // positions, the machine for the points themselves.
    if (!MainCamera() || !plane) return false;
    // A check point is all it takes; their markers need not be read.
    return std::any_of(plane->spawningObjectComponents.begin(),
                       plane->spawningObjectComponents.end(), [](const auto& object) {
                           return object && std::any_of(object->pointToCheckConnections.begin(),
                                                        object->pointToCheckConnections.end(),
                                                        [](const auto& p) { return bool(p); });
                       });
}

std::vector<AutoplayScene::CheckPoint> AutoplayScene::CheckPoints() const {
    std::vector<CheckPoint> points;
    PlaneComponent* plane = HeldPlayerPlane();
    if (!plane) return points;
    const auto markers = MarkerStates();
    for (const auto& object : plane->spawningObjectComponents) {
        if (!object) continue;
        // The zones run parallel to the points by index. Where that list is shorter, the point
        // keeps the default half size of CheckPoint.
        for (size_t k = 0; k < object->pointToCheckConnections.size(); ++k) {
            const engine::Transform* point = object->pointToCheckConnections[k].get();
            if (!point) continue;
            CheckPoint view;
            view.world = point->Position();
            if (k < object->zoneToCheckConnections.size())
                view.halfSize = object->zoneToCheckConnections[k];
            const auto marker = markers.find(point);
            // A point without a marker counts as not connected.
            view.connected = marker != markers.end() && marker->second;
            points.push_back(view);
        }
    }
    return points;
}

bool AutoplayScene::AllConnected() const {
    // An empty list yields true, so without a player machine this says "all connected"; Ready has
    // to hold first for the answer to mean anything.
    for (const CheckPoint& point : CheckPoints()) {
        if (!point.connected) return false;
    }
    return true;
}

std::vector<glm::vec3> AutoplayScene::Balls() const {
    std::vector<glm::vec3> balls;
    if (PlaneComponent* plane = HeldPlayerPlane()) {
        for (const auto& ball : plane->ballsComponents) {
            // Hidden balls are left out, so the count reflects what is shown on the hull rather
            // than the length of the machine's list.
            if (ball && ball->gameObject()->ActiveInHierarchy())
                balls.push_back(ball->transform().Position());
        }
    }
    return balls;
}

std::optional<glm::vec3> AutoplayScene::Pilot() const {
    PlaneComponent* plane = HeldPlayerPlane();
    if (!plane || !plane->characterComponent) return std::nullopt;
    return plane->characterComponent->transform().Position();
}

float AutoplayScene::BallSize(float fallback) const {
    // The pool's idle balls count too: the size is known before the first stroke.
    for (auto* ball : engine::FindObjectsOfType<BallComponent>(true)) {
        // The scale includes that of the parents, and x stands for all axes. The first ball of the
        // player found decides.
        if (ball->planeIndex() == 0) return ball->transform().LossyScale().x;
    }
    return fallback;
}

std::vector<AutoplayScene::Slot> AutoplayScene::Slots() const {
    std::vector<Slot> slots;
    for (auto* handler : engine::FindObjectsOfType<ItemDragHandlerComponent>()) {
        // A handler without an item has nothing to drag.
        if (!handler->Item) continue;
        auto* rect = handler->GetComponent<engine::ui::RectTransform>();
        if (!rect) continue;
        glm::vec2 min, max;
        rect->WorldBounds(min, max);
        // The cast yields null for details other than guns, which then report direction 0.
        const auto* gun = dynamic_cast<const GunItemComponent*>(handler->Item);
        slots.push_back(
            {handler, (min + max) * 0.5f, handler->IsLocked(), gun ? gun->direction : 0.0f});
    }
    return slots;
}

// Each call searches for the menus again; a caller with many points to test should take one View
// from Look and ask that.
bool AutoplayScene::OnMenu(glm::vec2 screen) const { return Look().OnMenu(screen); }

// The menu bounds are those at the time of the call, so a View should not be kept while the menu
// moves or changes.
AutoplayScene::View AutoplayScene::Look() const {
    View view;
    view.camera_ = MainCamera();
    for (auto* handler : engine::FindObjectsOfType<ItemDragHandlerComponent>()) {
        engine::ui::RectTransform* menu = MenuOf(*handler);
        if (!menu) continue;
        glm::vec2 min, max;
        menu->WorldBounds(min, max);
        // A menu from 100 to 300 is stored as 60 to 340 on that axis. Several handlers of one menu
        // store the same bounds repeatedly, which does not alter the test.
        view.menus_.emplace_back(min - kMenuRim, max + kMenuRim);
    }
    return view;
}

bool AutoplayScene::View::OnMenu(glm::vec2 screen) const {
    return std::any_of(menus_.begin(), menus_.end(), [screen](const auto& bounds) {
        return glm::all(glm::greaterThanEqual(screen, bounds.first)) &&
               glm::all(glm::lessThanEqual(screen, bounds.second));
    });
}

std::optional<glm::vec2> AutoplayScene::View::ScreenOf(glm::vec3 world) const {
    if (!camera_) return std::nullopt;
    // The depth is dropped, and the position may lie outside the screen; OnScreen tests that
    // separately.
    return glm::vec2(camera_->WorldToScreenPoint(world));
}

bool AutoplayScene::OnScreen(glm::vec2 screen, float margin) {
    // The edges count as inside: on a screen 1080 wide with a margin of 40, x may run from 40 to
    // 1040.
    return screen.x >= margin && screen.y >= margin &&
           screen.x <= static_cast<float>(engine::Screen::Width()) - margin &&
           screen.y <= static_cast<float>(engine::Screen::Height()) - margin;
}

std::optional<glm::vec2> AutoplayScene::ScreenOf(glm::vec3 world) const {
    // Filled by hand rather than through Look, which would search for the menus for nothing.
    View view;
    view.camera_ = MainCamera();
    return view.ScreenOf(world);
}

namespace {

const CheckDistanceSystem* DistanceRules() {
    // Null when no such system is registered, which the callers pass on as an empty result so that
    // the bot can use its own fallbacks.
    for (const auto& system : Bootstrap::systems) {
        if (const auto* rules = dynamic_cast<const CheckDistanceSystem*>(system.get()))
            return rules;
    }
    return nullptr;
}

}  // namespace

std::optional<float> AutoplayScene::GroundHeight() {
    const CheckDistanceSystem* rules = DistanceRules();
    if (!rules || !rules->groundPoint) return std::nullopt;
    return rules->groundPoint->Position().y;
}

std::optional<glm::vec2> AutoplayScene::FallingDistances() {
    const CheckDistanceSystem* rules = DistanceRules();
    if (!rules) return std::nullopt;
    // x holds the distance between the pilots, y the one between the player and the ground.
    return glm::vec2(rules->tuning.distanceBetweenCharactersToSwitchGravity,
                     rules->tuning.distanceBetweenPlayerAndGroundToSwitchGravity);
}

std::optional<glm::vec2> AutoplayScene::StartButton() const {
    // Hidden screens are searched too, so the reference can be taken before the screen opens;
    // whether it shows is tested at each call.
    if (!drawing_) drawing_ = engine::FindObjectOfType<DrawingUIScreen>(true);
    const DrawingUIScreen* screen = drawing_.get();
    if (!screen || !screen->gameObject()->ActiveInHierarchy()) return std::nullopt;
    const engine::ui::Button* button = screen->StartGameButton();
    return button ? PressPoint(*button) : std::nullopt;
}

std::optional<glm::vec2> AutoplayScene::PressPoint(const engine::ui::Button& button) {
    // An empty result means "not pressable now", so callers can simply ask again in a later frame.
    if (!button.gameObject()->ActiveInHierarchy() || !button.Interactable()) return std::nullopt;
    auto* rect = button.GetComponent<engine::ui::RectTransform>();
    if (!rect) return std::nullopt;
    glm::vec2 min, max;
    rect->WorldBounds(min, max);
    return (min + max) * 0.5f;
}

bool AutoplayScene::Fighting() {
    // The state pointer is tested first because there may be no current state yet.
    return Bootstrap::currentState && Bootstrap::currentState->Type() == EGamestate::Game;
}

bool AutoplayScene::AdShowing() {
    auto* ads = engine::Engine::Current().FindModule<Orvane::MediationSdk>();
    return ads && ads->AdOnScreen();
}

bool AutoplayScene::MatchDecided() {
    return Bootstrap::currentState && Bootstrap::currentState->Type() == EGamestate::Result;
}

std::optional<AutoplayScene::FightParts> AutoplayScene::FindFight() {
    PlaneComponent* player = PlayerPlane();
    PlaneComponent* enemy = MainEnemyPlane();
    // Both pilots are required, since their positions are what Fight reports for the two sides.
    if (!player || !enemy || !player->characterComponent || !enemy->characterComponent)
        return std::nullopt;
    // The ground height is read once here and stays the same for the whole fight; it is empty when
    // the scene names no ground point.
    FightParts parts{player, enemy, {}, GroundHeight()};
    // The pool is filled once at the start of the fight; idle bullets are hidden.
    for (auto* bullet : engine::FindObjectsOfType<BulletComponent>(true))
        parts.bullets.emplace_back(bullet);
    return parts;
}

std::optional<FlightPlanner::Situation> AutoplayScene::Fight(const FightParts& parts,
                                                             float fallbackGround) {
    const PlaneComponent* player = parts.player.get();
    const PlaneComponent* enemy = parts.enemy.get();
    // Tested again although FindFight did so, because a machine or pilot can vanish between the
    // two calls. The empty result tells the caller that these parts no longer serve.
    if (!player || !enemy || !player->characterComponent || !enemy->characterComponent)
        return std::nullopt;
    FlightPlanner::Situation fight;
    fight.player = player->characterComponent->transform().Position();
    fight.enemy = enemy->characterComponent->transform().Position();
    for (GunItemComponent* gun : player->Details<GunItemComponent>()) {
        if (!gun || !gun->gameObject()->ActiveInHierarchy()) continue;
        // A gun whose ball broke keeps firing where it lies, but no longer moves with the machine.
        const engine::Transform* ball = gun->transform().Parent();
        if (!ball || !ball->gameObject()->GetComponent<BallComponent>()) continue;
        const engine::Transform* muzzle = gun->shootingPoint.get();
        // A gun without a shooting point is taken to fire from its own position.
        fight.guns.push_back(
            {muzzle ? muzzle->Position() : gun->transform().Position(), gun->ShotDirection()});
    }
    for (const auto& ref : parts.bullets) {
        const BulletComponent* bullet = ref.get();
        // A bullet that hit something flies on a moment with its collider off: harmless.
        if (!bullet || !bullet->gameObject()->ActiveInHierarchy() || bullet->planeIndex == 0 ||
            !bullet->collider || !bullet->collider->Enabled())
            continue;
        // Stored as position and velocity: speed 20 along (-1, 0, 0) gives (-20, 0, 0) per second.
        fight.shots.push_back(
            {bullet->transform().Position(), bullet->speed * bullet->speedDirection});
    }
    // Worked out at each call, so a propeller that leaves the machine's details changes what the
    // planner may attempt.
    fight.canClimb = HasAny(player->Details<TopPropellerItemComponent>());
    fight.canStrafe = HasAny(player->Details<BackPropellerItemComponent>());
    fight.groundHeight = parts.ground.value_or(fallbackGround);
    return fight;
}

}  // namespace Velkor
