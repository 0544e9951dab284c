#include "game/assembly/ShowUsedBallsSystem.h"

#include "game/framework/EventManager.h"

namespace Velkor {

void ShowUsedBallsSystem::OnInit() {
    EventManager::Instance()->OnSpawnInk.Add([this] { UpdateSlider(); }, this);
}

void ShowUsedBallsSystem::OnDispose() {
    if (EventManager* hub = EventManager::Instance()) hub->OnSpawnInk.RemoveOwner(this);
}

void ShowUsedBallsSystem::OnDestroy() { OnDispose(); }

void ShowUsedBallsSystem::UpdateSlider() {
    engine::ui::Slider* slider = screen ? screen->BallCountSlider() : nullptr;
    if (!slider) return;
    // A level without a budget shows an empty slider rather than dividing by zero.
    const float budget = static_cast<float>(game->availableBallsCount);
    const float value =
        budget > 0.0f ? 1.0f - static_cast<float>(game->inkWillPaint) / budget : 0.0f;
    slider->SetValue(value);
}

}  // namespace Velkor
