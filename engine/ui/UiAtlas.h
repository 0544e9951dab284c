#pragma once

#include <memory>
#include <vector>

#include "engine/ui/UiImage.h"

namespace engine::ui {

/// A pixel rectangle inside an image; (x, y) is its top-left corner, rows counted downwards.
struct UiPixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

/// A place reserved in an atlas page.
struct UiAtlasSlot {
    std::shared_ptr<UiImage> page;
    UiPixelRect rect;
};

/// Packs many small pictures (glyphs, generated sprites) into a few large UiImage pages, row by
/// row, so that most of the UI samples one texture. Pages live as long as anything shares them.
class UiAtlas {
public:
    explicit UiAtlas(int pageSize = 1024, int padding = 2);

    /// Reserves width x height pixels (with transparent padding around); a new page is opened
    /// when the current one is full. Pictures larger than a page get a page of their own.
    UiAtlasSlot Allocate(int width, int height);
    const std::vector<std::shared_ptr<UiImage>>& Pages() const { return pages_; }

    /// The atlas shared by the engine's generated sprites and glyphs.
    static UiAtlas& Shared();

private:
    void OpenPage(int width, int height);

    int pageSize_;
    int padding_;
    std::vector<std::shared_ptr<UiImage>> pages_;
    int shelfX_ = 0;
    int shelfY_ = 0;
    int shelfHeight_ = 0;
};

}  // namespace engine::ui
