/*
 * Swings an arrow about z between plus and minus the largest zone bound and turns the angle it
 * rests at into a multiplier. Awake places the labels and sets maxAngleAbs, which Swing reads, so
 * it has to run before Launch. Launch starts the Swing coroutine and StopMoving ends it without
 * touching the rotation. GetCurMult and ShowMult then read that rotation, as the angle is kept
 * nowhere but in the transform.
 */
#include "game/rewards/MultiplyerArrow.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include <glm/gtc/quaternion.hpp>

#include "engine/anim/Tween.h"
#include "engine/core/Api.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace Velkor {

namespace {

glm::quat AboutZ(float degrees) {
    return glm::angleAxis(glm::radians(degrees), glm::vec3(0, 0, 1));
}

// The local angle about z in [0, 360).
float AngleOf(const engine::Transform& t) {
    // fmod keeps the sign of its input, so -30 stays -30 and needs the extra turn to become 330,
    // while 390 becomes 30.
    const float z = std::fmod(t.LocalEulerAngles().z, 360.0f);
    return z < 0.0f ? z + 360.0f : z;
}

}  // namespace

std::string MultiplierText(float multiplier) {
    char text[32];
    std::snprintf(text, sizeof text, "x%.7g", static_cast<double>(multiplier));
    return text;
}

void MultiplyerArrow::Awake() {
    if (!angles.empty() && !multiplyeers.empty()) {
        SpawnLabel(0.0f, multiplyeers[0]);
        // Zone 0 spans both sides of the rest direction and has its one label at 0; each later
        // zone gets a mirrored pair at its middle. Bounds 10, 30, 60 put labels at 0, ±20 and ±45.
        for (size_t i = 1; i < std::min(angles.size(), multiplyeers.size()); ++i) {
            const float m = (angles[i] + angles[i - 1]) * 0.5f;
            SpawnLabel(m, multiplyeers[i]);
            SpawnLabel(-m, multiplyeers[i]);
        }
    }
    HideMult();
    maxAngleAbs = angles.empty() ? 0.0f : *std::max_element(angles.begin(), angles.end());
    SetAngle(maxAngleAbs);
}

void MultiplyerArrow::SpawnLabel(float angle, float multiplier) {
    if (!multDispPrefab || !arrowIndexer || !arrowTransformForRot || !multDispTextsParent) return;
    // Turning the tip's local position gives the spot the tip reaches at that angle.
    // TransformPoint also applies the arrow's current rotation, so labels must be made before
    // Awake turns the arrow with SetAngle.
    const glm::vec3 local = AboutZ(angle) * arrowIndexer->LocalPosition();
    const glm::vec3 world = arrowTransformForRot->TransformPoint(local);
    engine::GameObject* label = engine::Instantiate(*multDispPrefab, multDispTextsParent.get());
    label->SetActive(true);
    label->transform().SetPosition(world);
    label->transform().SetLocalRotation(AboutZ(angle));
    if (auto* text = label->GetComponentInChildren<engine::ui::Text>())
        text->SetText(MultiplierText(multiplier));
    spawnedTexts.emplace_back(label);
}

void MultiplyerArrow::SetAngle(float degrees) {
    if (arrowTransformForRot) arrowTransformForRot->SetLocalRotation(AboutZ(degrees));
}

void MultiplyerArrow::Launch() {
    // A restart must end the running Swing first, or two routines would set the angle in turn.
    StopMoving();
    HideMult();  // what it showed when it stopped no longer holds once it swings
    const float z = arrowTransformForRot ? AngleOf(*arrowTransformForRot) : 0.0f;
    moving_ = true;
    // Angles above 180 are the negative side: 330 stands for -30, so the swing starts at
    // -maxAngleAbs. An arrow at exactly 0 starts from the positive end.
    StartCoroutine(Swing(z > 180.0f));
}

void MultiplyerArrow::StopMoving() {
    if (arrowTransformForRot) engine::Tween::KillAll(arrowTransformForRot->gameObject());
    StopAllCoroutines();
    moving_ = false;
}

// Quarter moves of a quarter period each, slow at the ends and fastest through the centre.
engine::Routine MultiplyerArrow::Swing(bool fromNegative) {
    const float p = easingPowerToCenter;
    const float quarter = std::max(arrowPeriod / 4.0f, 1e-3f);
    struct Move {
        float from, to, exponent;
    };
    // Each move starts where the one before ended. With p = 2 and a bound of 60, half of the first
    // quarter covers only 0.25 of the way (angle 45), while half of the second covers about 0.71
    // (angle -42.4).
    const Move moves[4] = {{maxAngleAbs, 0.0f, p},
                           {0.0f, -maxAngleAbs, 1.0f / p},
                           {-maxAngleAbs, 0.0f, p},
                           {0.0f, maxAngleAbs, 1.0f / p}};
    for (int i = fromNegative ? 2 : 0;; i = (i + 1) % 4) {
        const Move& move = moves[i];
        float t = 0.0f;
        while (t < 1.0f) {
            SetAngle(move.from +
                     (move.to - move.from) * std::clamp(std::pow(t, move.exponent), 0.0f, 1.0f));
            t += engine::Time::DeltaTime() / quarter;
            if (t < 1.0f) co_await engine::NextFrame{};
        }
    }
}

float MultiplyerArrow::GetCurMult() const {
    const float z = arrowTransformForRot ? AngleOf(*arrowTransformForRot) : 0.0f;
    // Folds the negative side onto the positive one, 330 to 30, so a single list of bounds serves
    // both.
    const float a = z > 180.0f ? 360.0f - z : z;
    engine::Log::InfoF("cur signed angle: {0}", a);
    // The first bound that holds the angle wins, which is why the bounds must ascend: with 10, 30,
    // 60 an angle of 30 gives the second multiplier.
    for (size_t i = 0; i < multiplyeers.size() && i < angles.size(); ++i) {
        if (a <= angles[i]) {
            engine::Log::InfoF("{0}  >  {1}", angles[i], a);
            return multiplyeers[i];
        }
    }
    return multiplyeers.empty() ? 1.0f : multiplyeers[0];
}

void MultiplyerArrow::HideMult() {
    if (!textOfMultGO) return;
    engine::Tween::KillAll(textOfMultGO.get());
    textOfMultGO->SetActive(false);
}

void MultiplyerArrow::ShowMult(float punchScale, float timeToPunch, float timeToNormal) {
    if (textOfMult) textOfMult->SetText(MultiplierText(GetCurMult()));
    if (!textOfMultGO) return;
    engine::Transform& text = textOfMultGO->transform();
    // Ends an earlier pop, so that two tweens never scale the text at once.
    engine::Tween::KillAll(textOfMultGO.get());
    textOfMultGO->SetActive(true);
    if (arrowIndexer) text.SetPosition(arrowIndexer->Position());
    text.SetLocalScale(glm::vec3(0.0f));
    if (arrowTransformForRot) text.SetRotation(arrowTransformForRot->Rotation());
    engine::GameObject* go = textOfMultGO.get();
    // Both tweens carry the text object as target, which is how KillAll here and in HideMult finds
    // them.
    engine::Tween::Scale(text, glm::vec3(punchScale), timeToPunch)
        .SetTarget(go)
        .OnComplete([go, timeToNormal] {
            engine::Tween::Scale(go->transform(), glm::vec3(1.0f), timeToNormal).SetTarget(go);
        });
}

}  // namespace Velkor
