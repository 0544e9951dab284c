/*
 * Start fills a new record from the stored text before sharing that one object with Bootstrap, and
 * Save later writes the same object back whenever Bootstrap's save event fires.
 */
#include "game/framework/PlayerDataInstaller.h"

#include "engine/core/Ref.h"
#include "game/framework/Bootstrap.h"
#include "game/framework/SaveExtension.h"

namespace Velkor {

void PlayerDataInstaller::Start() {
    data = std::make_shared<PlayerData>();
    SaveExtension::Override(kSaveKey, *data);
    Bootstrap::itemsToInject.push_back(data);
    engine::Ref<PlayerDataInstaller> self(this);
    Bootstrap::OnSaveEvent.Add(
        [self] {
            if (self) self->Save();
        },
        this);
}

void PlayerDataInstaller::Save() {
    if (data) SaveExtension::Save(*data, kSaveKey);
}

}  // namespace Velkor
