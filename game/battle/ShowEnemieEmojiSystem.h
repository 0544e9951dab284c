#pragma once

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "game/framework/GameSystem.h"
#include "game/framework/IIniting.h"

namespace Velkor {

/// On the result, a speech bubble over the main enemy's pilot shows how it feels: a face from
/// the losing set when the player won, from the winning set when the player lost.
class ShowEnemieEmojiSystem : public GameSystem, public IIniting {
public:
    using Sprite = std::shared_ptr<engine::Texture2D>;

    void OnInit() override;

    // Set in the scene. The bubble template's picture is a renderer below its first child's
    // first child.
    engine::Ref<engine::GameObject> _emojePrefab;
    std::vector<Sprite> _enemieLoseEmojis;
    std::vector<Sprite> _enemieWinEmojis;

private:
    engine::MeshRenderer* SpawnEmoji(engine::Transform& pilot);
    static void SetEmoji(engine::MeshRenderer& renderer, const std::vector<Sprite>& sprites);
};

}  // namespace Velkor
