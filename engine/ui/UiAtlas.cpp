#include "engine/ui/UiAtlas.h"

#include <algorithm>

namespace engine::ui {

UiAtlas::UiAtlas(int pageSize, int padding) : pageSize_(pageSize), padding_(padding) {}

UiAtlas& UiAtlas::Shared() {
    static UiAtlas atlas(1024, 2);
    return atlas;
}

void UiAtlas::OpenPage(int width, int height) {
    pages_.push_back(std::make_shared<UiImage>(width, height));
    shelfX_ = 0;
    shelfY_ = 0;
    shelfHeight_ = 0;
}

UiAtlasSlot UiAtlas::Allocate(int width, int height) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    const int w = width + 2 * padding_;
    const int h = height + 2 * padding_;
    if (w > pageSize_ || h > pageSize_) {
        // Oversized: a page of its own, kept out of the shelf packing of the current page.
        auto page = std::make_shared<UiImage>(width, height);
        pages_.insert(pages_.empty() ? pages_.end() : pages_.end() - 1, page);
        return {page, {0, 0, width, height}};
    }
    if (pages_.empty()) OpenPage(pageSize_, pageSize_);
    if (shelfX_ + w > pageSize_) {
        shelfY_ += shelfHeight_;
        shelfX_ = 0;
        shelfHeight_ = 0;
    }
    if (shelfY_ + h > pageSize_) OpenPage(pageSize_, pageSize_);
    UiAtlasSlot slot{pages_.back(), {shelfX_ + padding_, shelfY_ + padding_, width, height}};
    shelfX_ += w;
    shelfHeight_ = std::max(shelfHeight_, h);
    return slot;
}

}  // namespace engine::ui
