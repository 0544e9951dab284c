#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

namespace Velkor {

/// One mission's row of the mission screen.
struct MissionRowView {
    engine::Ref<engine::GameObject> root;
    engine::Ref<engine::ui::Image> back;     // the row's card, tinted once the mission is done
    engine::Ref<engine::ui::Image> badge;    // the round backing of the picture, tinted per type
    engine::Ref<engine::ui::Image> picture;  // what the mission counts
    engine::Ref<engine::ui::Text> description;
    engine::Ref<engine::ui::Slider> progressBar;
    engine::Ref<engine::ui::Text> progressText;  // "12/30"
    engine::Ref<engine::GameObject> reward;      // the reward's picture and amount
    engine::Ref<engine::ui::Image> rewardPicture;
    engine::Ref<engine::ui::Text> rewardText;
    engine::Ref<engine::GameObject> claim;        // the claim button, in the bar's place once done
    engine::Ref<engine::ui::Button> claimButton;  // on its face
};

/// The mission screen's widgets: the button on the drawing screen that opens it, with the count
/// of missions ready to claim, and the panel over the drawing screen with a row per mission.
struct MissionScreenView {
    engine::Ref<engine::ui::Button> openButton;
    engine::Ref<engine::GameObject> readyBadge;  // shown while a mission waits for its claim
    engine::Ref<engine::ui::Text> readyCount;
    engine::Ref<engine::GameObject> panel;  // the whole overlay; hidden while closed
    engine::Ref<engine::ui::Button> closeButton;
    engine::Ref<engine::ui::Text> balanceText;  // the player's coins, where claimed coins fly
    engine::Ref<engine::Transform> balanceIcon;
    engine::Ref<engine::ui::Text> renewalText;  // "New missions in 5h 12m"
    engine::Ref<engine::GameObject> emptyNote;  // shown when no mission is left
    std::vector<MissionRowView> rows;
    // Per mission type, in the order of its values: the picture and the colour of its backing.
    std::array<engine::ui::SpriteRef, 4> typePictures;
    std::array<glm::vec4, 4> typeColors{};
    glm::vec4 rowColor{1.0f};   // a row's card while its mission is under way
    glm::vec4 doneColor{1.0f};  // and once it is done
    // The picture a reward names (coins or a skin), at the row's size.
    std::function<engine::ui::SpriteRef(const std::string&)> rewardPictureOf;
};

}  // namespace Velkor
