/*
 * Turns a catalogue into tiles spread over swiped pages. InitPanel empties the swiper, works out
 * the page count and calls FillPage for one page after another; FillPage has the swiper copy the
 * template, gives each tile its entry and puts it where CellPosition says. Pages and cells are
 * filled in rising order, which is what keeps panelItems in catalogue order.
 */
#include "game/shop/ShopPanel.h"

#include <algorithm>

#include "engine/core/Api.h"
#include "engine/ui/RectTransform.h"

namespace Velkor {

void ShopPanel::InitPanel(const std::vector<ShopItemData>& shopItemDatas,
                          const std::string& dbKey) {
    // The key is stored and the old tiles are dropped even when the swiper or the template is
    // missing.
    key = dbKey;
    panelItems.clear();
    if (!pageSwiper || !panelUIItem) return;
    pageSwiper->ClearPanels();
    const int perPage = std::max(1, ItemsPerPage);
    const int count = static_cast<int>(shopItemDatas.size());
    // Rounds up: with 9 per page, 10 entries give (10 + 8) / 9 = 2 pages, and 0 entries give 0,
    // raised to 1.
    const int pages = std::max(1, (count + perPage - 1) / perPage);
    for (int page = 0; page < pages; ++page) FillPage(shopItemDatas, page, page * perPage);
    // A single page has no dots to show: the row's backing goes too.
    if (engine::Transform* dots = pageSwiper->PageIndexersParent.get())
        dots->gameObject()->SetActive(pages > 1);
}

void ShopPanel::FillPage(const std::vector<ShopItemData>& datas, int page, int firstEntry) {
    engine::Transform* pageT = pageSwiper->AddAPage();
    if (!pageT) return;
    // The last page gets the remainder: for 10 entries at 9 per page, page 1 starts at entry 9 and
    // gets 1 tile.
    const int onPage =
        std::clamp(static_cast<int>(datas.size()) - firstEntry, 0, std::max(1, ItemsPerPage));
    pageSwiper->SetChildren(*panelUIItem->gameObject(), onPage, page);
    for (int i = 0; i < pageT->ChildCount(); ++i) {
        auto* tile = pageT->GetChild(i)->gameObject()->GetComponent<PanelItem>();
        if (!tile) continue;
        const size_t entry = static_cast<size_t>(firstEntry + i);
        if (i >= onPage || entry >= datas.size()) {
            engine::Destroy(tile->gameObject());
            continue;
        }
        const ShopItemData& data = datas[entry];
        tile->SetItemData(data, findPicture ? findPicture(data.Icon()) : nullptr);
        tile->SetNotBought();
        if (auto* rect = tile->gameObject()->GetComponent<engine::ui::RectTransform>())
            rect->SetAnchoredPosition(CellPosition(i));
        panelItems.emplace_back(tile);
    }
}

// Rows fill from the top left; the grid is centred on the page.
glm::vec2 ShopPanel::CellPosition(int indexOnPage) const {
    const int cols = std::max(1, columns);
    const int rows = (std::max(1, ItemsPerPage) + cols - 1) / cols;
    // Offsets are counted in cells from the middle: with 9 tiles in 3 columns of 310 by 295, index
    // 0 lands at (-310, 295) and index 5 at (310, 0).
    const float col = static_cast<float>(indexOnPage % cols) - 0.5f * static_cast<float>(cols - 1);
    const float row = 0.5f * static_cast<float>(rows - 1) - static_cast<float>(indexOnPage / cols);
    return {col * cellSize.x, row * cellSize.y};
}

}  // namespace Velkor
