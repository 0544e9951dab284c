#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"

namespace Velkor {

/// A horizontal strip of equally wide pages (this object) that follows the finger while dragged
/// and, on release, glides to the neighbouring page or back, with a row of page dots. Build it
/// switched off and switch it on once its fields are set: the page size is measured at its
/// creation step.
class PageSwiper : public engine::Component,
                   public engine::ui::IDragHandler,
                   public engine::ui::IEndDragHandler {
public:
    void Awake() override;
    void OnEnable() override;

    /// Appends a page and its dot; returns the new page, under which tiles are placed.
    engine::Transform* AddAPage();
    /// Puts `count` copies of `panelUIItem` under page `pageIndex`.
    void SetChildren(const engine::GameObject& panelUIItem, int count, int pageIndex);
    /// Destroys every page and dot (at the end of the frame) and forgets them; the current page
    /// number and the rest position stay.
    void ClearPanels();
    int pagesNumber() const { return static_cast<int>(Pages.size()); }

    void OnDrag(engine::ui::PointerEventData& e) override;
    void OnEndDrag(engine::ui::PointerEventData& e) override;

    glm::vec3 panelLocation{0.0f};  // the strip's local position at rest on the current page
    float percentThreshold = 0.4f;  // share of the screen width a drag must cover
    float easing = 0.5f;            // seconds of the glide to the rest position
    engine::Ref<engine::GameObject> PageExample;  // not used
    float pageWidth = 0.0f;
    float pageHeight = 0.0f;
    int curPageNumber = 0;
    std::vector<engine::Ref<engine::ui::RectTransform>> Pages;
    std::vector<engine::Ref<engine::ui::Image>> PageMenuImgs;
    engine::Ref<engine::Transform> PageIndexersParent;
    engine::Ref<engine::GameObject> PageIndexerPrefab;
    engine::Ref<engine::Transform> PagePlacesParent;
    engine::Ref<engine::GameObject> PagePlaceAndPagePrefab;
    engine::Ref<engine::ui::RectTransform> GetPageWithRectTransform;
    glm::vec4 activePageColor{1.0f};
    int lastPageNumber = 1;

private:
    void UpdateIndicator();
    void MeasurePage();
    /// Share of the screen width the finger moved to the left since the press.
    static float DragShare(const engine::ui::PointerEventData& e);
    void StartMove(glm::vec3 end);
    engine::Routine Move(glm::vec3 start, glm::vec3 end, float seconds);
};

}  // namespace Velkor
