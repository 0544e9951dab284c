/*
 * Moves, turns and switches the gravity of a whole machine for the systems that steer it. Moving
 * and turning first gather the parts into groups by shared physics body and then act once per
 * group; otherwise a welded hull would move once for every ball in it. Groups with a body are
 * moved through that body, lone parts through their transform. The pilot's pose is read by the
 * same preference, so it agrees with moves just asked for.
 */
#include "game/battle/PlaneFlight.h"

#include <algorithm>

#include "engine/physics/Rigidbody.h"
#include "game/machine/PlaneComponent.h"

namespace Velkor {

namespace {

constexpr glm::vec3 kWorldUp{0.0f, 1.0f, 0.0f};
constexpr glm::vec3 kWorldRight{1.0f, 0.0f, 0.0f};
constexpr glm::vec3 kWorldForward{0.0f, 0.0f, 1.0f};

// The parts of one machine gathered by what physics moves as one: a welded group (a Box2D body
// shared by its members) or a part without a body, on its own.
class Groups {
public:
    // The list belongs to the thread, not to the object: a second Groups made while one is in use
    // would wipe the first. Clearing keeps the memory for the next gathering.
    Groups() { groups_.clear(); }
    Groups(const Groups&) = delete;
    Groups& operator=(const Groups&) = delete;

    struct Group {
        // The address of the shared body, or of the transform for a lone part; only compared.
        const void* key;
        engine::Rigidbody* rb;  // a member with a Box2D body, or null
        // The first part added; used only when there is no body.
        engine::Transform* transform;
        glm::vec3 offset;
    };

    /// Part `transform` (with its rigid body, if any) is to move by `offset`; a later part of the
    /// same group overrides an earlier one.
    void Add(engine::Transform& transform, engine::Rigidbody* rb, const glm::vec3& offset = {}) {
        // A rigid body whose Box2D body does not exist counts as none, so the part moves by its
        // transform.
        if (rb && !rb->Body()) rb = nullptr;
        const void* key = rb ? static_cast<const void*>(rb->Body()) : &transform;
        auto it = std::find_if(groups_.begin(), groups_.end(),
                               [key](const Group& g) { return g.key == key; });
        if (it != groups_.end()) {
            // Offsets are replaced, not added: (0, 0.1) followed by (0.2, 0) for the same body
            // moves it by (0.2, 0), without the climb.
            it->offset = offset;
            return;
        }
        groups_.push_back({key, rb, &transform, offset});
    }
    const std::vector<Group>& All() const { return groups_; }

private:
    // One list reused by every gathering (they never overlap), so that flight allocates nothing
    // frame after frame.
    static thread_local inline std::vector<Group> groups_;
};

glm::vec3 Offset(bool vertical, bool horizontal, float up, float right) {
    return (vertical ? kWorldUp * up : glm::vec3(0.0f)) +
           (horizontal ? kWorldRight * right : glm::vec3(0.0f));
}

// The pilot's body: the pilot is one of the machine's scene objects, which keep theirs.
engine::Rigidbody* PilotBody(const PlaneComponent& plane) {
    const CharacterComponent* pilot = plane.characterComponent.get();
    if (!pilot) return nullptr;
    for (const auto& object : plane.spawningObjectComponents) {
        // Matched by game object, since the list holds the pilot as a scene object and not as a
        // character.
        if (object && object->gameObject() == pilot->gameObject()) return object->Rb();
    }
    return pilot->GetComponent<engine::Rigidbody>();
}

}  // namespace

void PlaneFlight::Move(PlaneComponent& plane, float up, float right) {
    Groups groups;
    for (const auto& ball : plane.ballsComponents) {
        StructureOfBall* structure = ball ? ball->structureOfBall() : nullptr;
        if (!structure) continue;
        const bool vertical = structure->wasCheckedVertical;
        const bool horizontal = structure->wasCheckedHorisontal;
        if (vertical || horizontal)
            groups.Add(ball->transform(), ball->Rb(), Offset(vertical, horizontal, up, right));
    }
    for (const auto& object : plane.spawningObjectComponents) {
        if (!object) continue;
        const bool vertical = object->wasCheckedVertical;
        const bool horizontal = object->wasCheckedHorisontal;
        if (vertical || horizontal)
            groups.Add(object->transform(), object->Rb(), Offset(vertical, horizontal, up, right));
    }
    // Applied only once all parts are gathered, because a later part can still change its group's
    // offset.
    for (const Groups::Group& g : groups.All()) {
        if (!g.rb) {
            g.transform->Translate(g.offset);
        } else if (g.offset == glm::vec3(0.0f)) {
            g.rb->WakeUp();  // steered, if standing still: it stays awake as a moved one would
        } else {
            g.rb->MoveGroupBy(g.offset);
        }
    }
}

void PlaneFlight::Turn(PlaneComponent& plane, const glm::vec3& pivot, float degrees) {
    if (degrees == 0.0f) return;
    Groups groups;
    for (const auto& ball : plane.ballsComponents) {
        if (ball) groups.Add(ball->transform(), ball->Rb());
    }
    for (const auto& object : plane.spawningObjectComponents) {
        if (object) groups.Add(object->transform(), object->Rb());
    }
    // The pilot may already be gathered as a scene object; its body then gives the same key, so it
    // is not turned twice.
    if (CharacterComponent* pilot = plane.characterComponent.get())
        groups.Add(pilot->transform(), PilotBody(plane));
    const glm::quat turn = glm::angleAxis(glm::radians(degrees), kWorldForward);
    for (const Groups::Group& g : groups.All()) {
        if (g.rb) {
            g.rb->TurnGroupAround(pivot, degrees);
            continue;
        }
        engine::Transform& t = *g.transform;
        // Position swings around the pivot and the turn is applied in world space, after the
        // part's own rotation. With pivot (2, 0) and 90 degrees, a part at (3, 0) goes to (2, 1).
        t.SetPositionAndRotation(pivot + turn * (t.Position() - pivot), turn * t.Rotation());
    }
}

glm::vec3 PlaneFlight::PilotPosition(const PlaneComponent& plane) {
    if (!plane.characterComponent) return glm::vec3(0.0f);
    const engine::Rigidbody* rb = PilotBody(plane);
    // A pilot without a body is moved through its transform directly, so there the transform is
    // already up to date.
    return rb && rb->Body() ? rb->Position() : plane.characterComponent->transform().Position();
}

glm::quat PlaneFlight::PilotRotation(const PlaneComponent& plane) {
    // GLM's constructor takes w first, so this is the identity.
    if (!plane.characterComponent) return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    const engine::Rigidbody* rb = PilotBody(plane);
    return rb && rb->Body() ? rb->Rotation() : plane.characterComponent->transform().Rotation();
}

void PlaneFlight::SwitchOnGravity(PlaneComponent& plane) {
    for (const auto& ball : plane.ballsComponents) {
        if (ball && ball->Rb()) ball->SwitchOnGravity();
    }
    for (const auto& object : plane.spawningObjectComponents) {
        if (object) object->SwitchOnGravity();
    }
}

void PlaneFlight::SwitchOffGravity(PlaneComponent& plane) {
    for (const auto& ball : plane.ballsComponents) {
        StructureOfBall* structure = ball ? ball->structureOfBall() : nullptr;
        // Only the vertically reached part is taken off gravity, while SwitchOnGravity covers the
        // whole machine; a part whose mark changes in between still gets its gravity back.
        if (structure && ball->Rb() && structure->wasCheckedVertical) ball->SwitchOffGravity();
    }
    for (const auto& object : plane.spawningObjectComponents) {
        if (object && object->Rb() && object->wasCheckedVertical) object->SwitchOffGravity();
    }
}

float PlaneFlight::Channel(const std::vector<float>& channel, int planeIndex) {
    // A missing channel reads as no steering, so its machine is left where it is.
    if (planeIndex < 0 || static_cast<size_t>(planeIndex) >= channel.size()) return 0.0f;
    return channel[static_cast<size_t>(planeIndex)];
}

void PlaneFlight::SetChannel(std::vector<float>& channel, int planeIndex, float value) {
    // The value is dropped and the list does not grow.
    if (planeIndex < 0 || static_cast<size_t>(planeIndex) >= channel.size()) return;
    channel[static_cast<size_t>(planeIndex)] = value;
}

}  // namespace Velkor
