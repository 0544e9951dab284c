/*
 * Creates one emoji bubble under the main enemy's pilot and gives its picture a random texture
 * from the set that the outcome selects. Without a game, a pilot or a bubble template nothing is
 * created.
 */
#include "game/battle/ShowEnemieEmojiSystem.h"

#include "engine/core/Api.h"
#include "engine/core/Log.h"
#include "engine/core/RandomSource.h"
#include "game/battle/PlanePilots.h"

namespace Velkor {

void ShowEnemieEmojiSystem::OnInit() {
    CharacterComponent* enemie = game ? PlanePilots::Enemie(*game, 0) : nullptr;
    if (!enemie || !_emojePrefab) return;
    if (engine::MeshRenderer* renderer = SpawnEmoji(enemie->transform()))
        SetEmoji(*renderer, game->win ? _enemieLoseEmojis : _enemieWinEmojis);
}

engine::MeshRenderer* ShowEnemieEmojiSystem::SpawnEmoji(engine::Transform& pilot) {
    engine::GameObject* bubble = engine::Instantiate(*_emojePrefab, &pilot, false);
    engine::Transform& root = bubble->transform();
    // Both levels are tested before the chained GetChild calls below rely on them. A bubble
    // lacking either stays in the scene with its picture unset.
    if (root.ChildCount() == 0 || root.GetChild(0)->ChildCount() == 0) {
        engine::Log::Warning("The emoji bubble has no picture below its first child");
        return nullptr;
    }
    return root.GetChild(0)
        ->GetChild(0)
        ->gameObject()
        ->GetComponentInChildren<engine::MeshRenderer>();
}

void ShowEnemieEmojiSystem::SetEmoji(engine::MeshRenderer& renderer,
                                     const std::vector<Sprite>& sprites) {
    if (sprites.empty()) return;
    // The upper bound has to be exclusive for `pick` to be a valid index: 3 sprites allow 0 to 2.
    const int pick = engine::Random::Range(0, static_cast<int>(sprites.size()));
    renderer.material()->SetMainTexture(sprites[static_cast<size_t>(pick)]);
}

}  // namespace Velkor
