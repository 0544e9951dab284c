#pragma once

#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Sprite.h"
#include "game/catalogue/ShopItemData.h"
#include "game/shop/PageSwiper.h"
#include "game/shop/PanelItem.h"

namespace Velkor {

/// One shop tab: the catalogue's tiles on swiped pages of `ItemsPerPage`.
class ShopPanel : public engine::Component {
public:
    using PictureFinder = std::function<engine::ui::SpriteRef(const std::string& name)>;

    /// Replaces the pages with tiles for `shopItemDatas` in order, each shown for sale; there
    /// is always one page, an empty one for an empty catalogue.
    void InitPanel(const std::vector<ShopItemData>& shopItemDatas, const std::string& dbKey);
    /// The tiles in catalogue order.
    const std::vector<engine::Ref<PanelItem>>& GetUIItems() const { return panelItems; }
    const std::string& Key() const { return key; }

    engine::Ref<PageSwiper> pageSwiper;
    engine::Ref<PanelItem> panelUIItem;  // the tile template
    int ItemsPerPage = 9;
    int columns = 3;                     // tiles per row of a page
    glm::vec2 cellSize{310.0f, 295.0f};  // distance between neighbouring tiles
    PictureFinder findPicture;           // a tile's picture from the entry's name

private:
    void FillPage(const std::vector<ShopItemData>& datas, int page, int firstEntry);
    glm::vec2 CellPosition(int indexOnPage) const;

    std::vector<engine::Ref<PanelItem>> panelItems;
    std::string key;
};

}  // namespace Velkor
