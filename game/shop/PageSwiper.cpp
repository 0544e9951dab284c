/*
 * Slides one transform, the strip, sideways to bring a page into view. OnDrag offsets it from
 * panelLocation; OnEndDrag moves curPageNumber and panelLocation by one page or leaves them, and
 * StartMove then runs Move to glide to the rest position. Distances are multiples or shares of
 * pageWidth, which Awake measures, so the reference rectangle must be set before that.
 */
#include "game/shop/PageSwiper.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Api.h"
#include "engine/ui/UiSystem.h"

namespace Velkor {

void PageSwiper::Awake() {
    curPageNumber = 0;
    UpdateIndicator();
    // The strip's starting position becomes the rest position of page 0, and page changes step
    // from it by one width.
    panelLocation = transform().LocalPosition();
    MeasurePage();
    engine::Log::Info(engine::Format("{0}", pageWidth) +
                      engine::Format("  {0}      Width of transform page", pageWidth));
}

void PageSwiper::MeasurePage() {
    // Without a reference rectangle both sizes keep the values already in the fields.
    if (!GetPageWithRectTransform) return;
    // The reference's own rectangle, or its first descendant's.
    auto* page =
        GetPageWithRectTransform->gameObject()->GetComponentInChildren<engine::ui::RectTransform>(
            true);
    const auto corners = page->LocalCorners();  // bottom left, top left, top right, bottom right
    pageHeight = corners[1].y - corners[0].y;
    pageWidth = corners[2].x - corners[1].x;
}

void PageSwiper::OnEnable() {
    for (std::size_t i = 0; i < Pages.size(); ++i) {
        // With a page width of 800, pages 0, 1 and 2 are placed at x 0, 800 and 1600.
        if (Pages[i])
            Pages[i]->transform().SetLocalPosition({pageWidth * static_cast<float>(i), 0.0f, 0.0f});
    }
}

void PageSwiper::UpdateIndicator() {
    lastPageNumber = curPageNumber;
    const bool visible = Pages.size() >= 2;  // one page: the row of dots is invisible
    for (std::size_t i = 0; i < PageMenuImgs.size(); ++i) {
        if (!PageMenuImgs[i]) continue;
        glm::vec4 color(0.0f);
        if (visible)
            color = static_cast<int>(i) == curPageNumber ? activePageColor : glm::vec4(1.0f);
        PageMenuImgs[i]->SetColor(color);
    }
}

engine::Transform* PageSwiper::AddAPage() {
    if (PageIndexerPrefab) {
        engine::GameObject* dot = engine::Instantiate(*PageIndexerPrefab, PageIndexersParent.get());
        dot->transform().SetLocalScale(glm::vec3(1.0f));
        dot->transform().SetLocalPosition(glm::vec3(0.0f));
        PageMenuImgs.emplace_back(dot->GetComponent<engine::ui::Image>());
    }
    engine::Log::Warning("Adding new page");
    // Stays null when there is no page prefab, so a caller has to check the result.
    engine::Transform* result = nullptr;
    if (PagePlaceAndPagePrefab) {
        engine::GameObject* page =
            engine::Instantiate(*PagePlaceAndPagePrefab, PagePlacesParent.get());
        page->transform().SetLocalScale(glm::vec3(1.0f));
        auto* rect = page->GetComponent<engine::ui::RectTransform>();
        if (!rect) rect = page->AddComponent<engine::ui::RectTransform>();
        Pages.emplace_back(rect);
        rect->SetAnchoredPosition({pageWidth * static_cast<float>(Pages.size()), 0.0f});
        result = &page->transform();
    }
    UpdateIndicator();
    return result;
}

void PageSwiper::SetChildren(const engine::GameObject& panelUIItem, int count, int pageIndex) {
    if (pageIndex < 0 || pageIndex >= pagesNumber() || !Pages[pageIndex]) {
        engine::Log::Warning(engine::Format("No page {0} to put tiles on", pageIndex));
        return;
    }
    for (int i = 0; i < count; ++i)
        engine::Instantiate(panelUIItem, &Pages[pageIndex]->transform());
}

void PageSwiper::ClearPanels() {
    const std::size_t pages = Pages.size();
    for (auto& page : Pages) {
        if (page) engine::Destroy(page->gameObject());
    }
    for (std::size_t i = 0; i < std::min(pages, PageMenuImgs.size()); ++i) {
        if (PageMenuImgs[i]) engine::Destroy(PageMenuImgs[i]->gameObject());
    }
    Pages.clear();
    PageMenuImgs.clear();
}

float PageSwiper::DragShare(const engine::ui::PointerEventData& e) {
    const int width = engine::Engine::Current().Module<engine::ui::UiSystem>().ScreenWidth();
    if (width <= 0) return 0.0f;
    // Pressed at x 900 and now at 400 on a screen 1000 wide gives 0.5; the way back gives -0.5.
    return (e.pressPosition.x - e.position.x) / static_cast<float>(width);
}

void PageSwiper::OnDrag(engine::ui::PointerEventData& e) {
    const float d = DragShare(e);
    // Counted from the rest position, not from the previous event, so repeated events do not add
    // up: a share of 0.5 and a width of 800 put a strip resting at 0 at -400.
    transform().SetLocalPosition(
        {panelLocation.x - pageWidth * d, panelLocation.y, panelLocation.z});
}

void PageSwiper::OnEndDrag(engine::ui::PointerEventData& e) {
    const float d = DragShare(e);
    if (std::fabs(d) >= percentThreshold) {
        const float x = transform().LocalPosition().x;
        const int pages = pagesNumber();
        bool chosen = false;
        float targetX = panelLocation.x;
        // With three pages 800 wide, resting at 0 on page 0, a share of 0.5 puts x at -400. That
        // is above -2400 and page 0 is below 2, so page 1 is chosen with target -800. On the last
        // page the number check fails and the strip glides back.
        if (d > 0 && x > -(pageWidth * static_cast<float>(pages)) && curPageNumber < pages - 1) {
            ++curPageNumber;
            targetX = panelLocation.x - pageWidth;
            chosen = true;
        } else if (d < 0 && x < 0 && curPageNumber > 0) {
            --curPageNumber;
            targetX = panelLocation.x + pageWidth;
            chosen = true;
        }
        if (chosen) {
            const glm::vec3 target(targetX, panelLocation.y, panelLocation.z);
            StartMove(target);
            // The rest position changes at once, not when the glide ends, so the next drag is
            // counted from the new page.
            panelLocation = target;
            UpdateIndicator();
            return;
        }
    }
    StartMove(panelLocation);
}

void PageSwiper::StartMove(glm::vec3 end) {
    StopAllCoroutines();  // the strip runs no routine but its glide
    StartCoroutine(Move(transform().LocalPosition(), end, easing));
}

engine::Routine PageSwiper::Move(glm::vec3 start, glm::vec3 end, float seconds) {
    float t = 0.0f;
    bool arrived = false;
    while (!arrived) {
        // The share of the glide done: with 0.5 seconds and a frame of 0.1 it grows by 0.2. A time
        // of zero or less gives 1 at once and avoids the division.
        t = seconds > 0.0f ? t + engine::Time::DeltaTime() / seconds : 1.0f;
        arrived = t >= 1.0f;
        if (arrived) {
            transform().SetLocalPosition(end);  // exactly, whatever the rounding on the way
        } else {
            const float u = std::clamp(t, 0.0f, 1.0f);
            // Slow at both ends: u 0.25 gives 0.1875 - 0.03125, about 0.156, and u 0.5 gives 0.5.
            const float s = std::clamp(3.0f * u * u - 2.0f * u * u * u, 0.0f, 1.0f);
            transform().SetLocalPosition(start + (end - start) * s);
        }
        co_await engine::NextFrame();
    }
}

}  // namespace Velkor
