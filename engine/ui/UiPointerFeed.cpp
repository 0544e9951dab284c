/*
 * Collects scripted pointer changes until the next read, creating a pointer the first time its id
 * is used. A press and a release between two reads are reported together, with held already false.
 */
#include "engine/ui/UiPointerFeed.h"

#include <algorithm>

namespace engine::ui {

UiPointer& UiPointerFeed::Find(int id) {
    for (UiPointer& p : pointers_) {
        if (p.id == id) return p;
    }
    UiPointer p;
    p.id = id;
    p.touch = id >= 0;
    pointers_.push_back(p);
    return pointers_.back();
}

void UiPointerFeed::Move(glm::vec2 position, int id) { Find(id).position = position; }

void UiPointerFeed::Press(glm::vec2 position, int id) {
    UiPointer& p = Find(id);
    p.position = position;
    p.held = true;
    p.pressed = true;
}

void UiPointerFeed::Release(glm::vec2 position, int id) {
    UiPointer& p = Find(id);
    p.position = position;
    p.held = false;
    p.released = true;
}

void UiPointerFeed::ReadPointers(std::vector<UiPointer>& out) {
    // Copied before the cleanup, so a lifted finger is still reported once with its released flag.
    out = pointers_;
    std::erase_if(pointers_, [](const UiPointer& p) { return p.touch && !p.held; });
    for (UiPointer& p : pointers_) p.pressed = p.released = false;
}

}  // namespace engine::ui
