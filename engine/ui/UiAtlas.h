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
/// Each page is cut into shelves (rows as tall as the picture that opened them); a picture goes
/// onto the open shelf that wastes the least height, and opens a shelf of its own where every
/// open one would waste more than half of its height again: few pages, fewer texels to upload.
class UiAtlas {
public:
    explicit UiAtlas(int pageSize = 1024, int padding = 2);

    /// Reserves width x height pixels (with transparent padding around); a new page is opened
    /// when no page has room. Pictures larger than a page get a page of their own.
    UiAtlasSlot Allocate(int width, int height);
    const std::vector<std::shared_ptr<UiImage>>& Pages() const { return pages_; }
    /// Starts painting every page's pending pictures on the picture workers (UiImage::PaintSoon).
    void PaintSoon();

    /// The atlas shared by the engine's generated sprites and glyphs.
    static UiAtlas& Shared();

private:
    struct Shelf {
        std::shared_ptr<UiImage> page;
        int y = 0, height = 0;
        int x = 0;  // the next free column
    };
    struct PageRoom {
        std::shared_ptr<UiImage> page;
        int top = 0;  // the first row under the page's shelves
    };
    /// The open shelf with room for w x h (padded) that wastes the least height; null if none.
    Shelf* BestShelf(int w, int h);
    /// A new shelf h tall on the first page with the rows for it (a new page when none has).
    Shelf& OpenShelf(int h);
    UiAtlasSlot Place(Shelf& shelf, int width, int height);

    int pageSize_;
    int padding_;
    std::vector<std::shared_ptr<UiImage>> pages_;
    std::vector<PageRoom> rooms_;  // the packed pages, oldest first
    std::vector<Shelf> shelves_;
};

}  // namespace engine::ui
