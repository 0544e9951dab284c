#include "engine/ui/UiAtlas.h"

#include <algorithm>

namespace engine::ui {

UiAtlas::UiAtlas(int pageSize, int padding) : pageSize_(pageSize), padding_(padding) {}

UiAtlas& UiAtlas::Shared() {
    static UiAtlas atlas(1024, 2);
    return atlas;
}

UiAtlas::Shelf* UiAtlas::BestShelf(int w, int h) {
    Shelf* best = nullptr;
    for (Shelf& shelf : shelves_) {
        if (shelf.height < h || shelf.x + w > pageSize_) continue;
        if (!best || shelf.height < best->height) best = &shelf;
    }
    return best;
}

UiAtlas::Shelf& UiAtlas::OpenShelf(int h) {
    auto room = std::find_if(rooms_.begin(), rooms_.end(),
                             [&](const PageRoom& r) { return r.top + h <= pageSize_; });
    if (room == rooms_.end()) {
        auto page = std::make_shared<UiImage>(pageSize_, pageSize_);
        pages_.push_back(page);
        rooms_.push_back({page, 0});
        room = rooms_.end() - 1;
    }
    shelves_.push_back({room->page, room->top, h, 0});
    room->top += h;
    return shelves_.back();
}

UiAtlasSlot UiAtlas::Place(Shelf& shelf, int width, int height) {
    UiAtlasSlot slot{shelf.page, {shelf.x + padding_, shelf.y + padding_, width, height}};
    shelf.x += width + 2 * padding_;
    return slot;
}

void UiAtlas::PaintSoon() {
    for (const auto& page : pages_) page->PaintSoon();
}

UiAtlasSlot UiAtlas::Allocate(int width, int height) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    const int w = width + 2 * padding_;
    const int h = height + 2 * padding_;
    if (w > pageSize_ || h > pageSize_) {
        // Oversized: a page of its own, outside the shelves.
        auto page = std::make_shared<UiImage>(width, height);
        pages_.push_back(page);
        return {page, {0, 0, width, height}};
    }
    Shelf* best = BestShelf(w, h);
    // A shelf far taller than the picture wastes the rows under it: open a closer one if there
    // are rows left for it anywhere, and use the tall one only when there are none.
    const bool wasteful = best && best->height > h + h / 2;
    const bool rowsLeft = std::any_of(rooms_.begin(), rooms_.end(),
                                      [&](const PageRoom& r) { return r.top + h <= pageSize_; });
    if (!best || (wasteful && rowsLeft)) best = &OpenShelf(h);
    return Place(*best, width, height);
}

}  // namespace engine::ui
