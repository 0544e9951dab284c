#pragma once

#include "engine/core/Transform.h"
#include "game/rewards/MissionScreenView.h"

// The mission screen: a round button at the top left of the drawing screen with the count of
// missions ready to claim, and the panel it opens over the drawing screen: the title, the
// balance, a row per mission (picture, description, progress bar and count, reward or claim
// button), the time left until the next set and a close button.
namespace Velkor::Screens {

/// Builds the button and the (hidden) panel under `drawingContent`, with `rows` mission rows;
/// the view's reward pictures are left for the scene to name.
MissionScreenView BuildMissionScreen(engine::Transform* drawingContent, int rows);

}  // namespace Velkor::Screens
