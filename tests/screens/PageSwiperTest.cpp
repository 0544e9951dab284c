/*
 * Builds a small shop tab on a test canvas and drives its page strip with simulated touches,
 * checking where the strip rests, which page counts as current and how the dots are coloured.
 * SetUp wires templates, viewport, dots and strip together; AddPages then fills the strip, and
 * Swipe or the fixture's single pointer steps move it. Each pointer step runs one engine frame, so
 * the glide is checked by counting frames from the release. Page n rests with the strip at local x
 * = -n * 1080, which ties the page number to the position in the checks.
 */
#include <string>

#include "ScreensFixture.h"
#include "engine/core/Log.h"
#include "engine/ui/RectMask.h"
#include "game/shop/PageSwiper.h"

namespace {

using engine::ui::Image;
using engine::ui::RectTransform;
using Velkor::PageSwiper;

constexpr float kWidth = 1080.0f;  // one page: the whole screen width
const glm::vec4 kActive(1.0f, 0.8f, 0.1f, 1.0f);

// A shop tab: a masked viewport one page wide, the strip inside it, pages hanging from the
// strip's left edge and dots in a row below. Every rectangle pivots on its right edge, so that a
// page's anchored position (one page per index, counted from one) and its local position (one
// page per index, from zero) agree.
class PageSwiperTest : public ScreensFixture {
protected:
    // Builds the whole tab before a test body runs. The strip is switched off while its swiper
    // gets its references and is switched on last, so the swiper's set-up finds every field filled
    // in, the viewport it measures included.
    void SetUp() override {
        engine::Transform* root = &MakeCanvas()->transform();
        RectTransform* viewport =
            Rect(root, {1, 0.5f}, {1, 0.5f}, {0, 0}, {kWidth, 900}, "Viewport");
        viewport->gameObject()->AddComponent<engine::ui::RectMask>();
        RectTransform* dots = Rect(root, {0.5f, 0}, {0.5f, 0}, {0, 200}, {300, 40}, "Dots");

        // The page and dot prefabs hang under a switched-off parent, so the originals are neither
        // drawn nor touched; only the copies the swiper makes are seen.
        templates = engine::GameObject::Create("Templates");
        templates->SetActive(false);
        RectTransform* page =
            Rect(&templates->transform(), {0, 0.5f}, {1, 0.5f}, {0, 0}, {kWidth, 900}, "Page");
        page->gameObject()->AddComponent<Image>()->SetColor(glm::vec4(0.0f));  // takes the finger
        RectTransform* dot =
            Rect(&templates->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {30, 30}, "Dot");
        dot->gameObject()->AddComponent<Image>();

        RectTransform* strip =
            Rect(&viewport->transform(), {1, 0.5f}, {1, 0.5f}, {0, 0}, {kWidth, 900}, "Strip");
        strip->gameObject()->SetActive(false);
        swiper = strip->gameObject()->AddComponent<PageSwiper>();
        swiper->PageIndexersParent = &dots->transform();
        swiper->PageIndexerPrefab = dot->gameObject();
        swiper->PagePlacesParent = &strip->transform();
        swiper->PagePlaceAndPagePrefab = page->gameObject();
        swiper->GetPageWithRectTransform = viewport;
        swiper->activePageColor = kActive;
        strip->gameObject()->SetActive(true);
    }

    // Adds n pages to those already there, then runs one frame so that the new objects have been
    // through an engine step before their bounds are read or a finger lands on them.
    void AddPages(int n) {
        for (int i = 0; i < n; ++i) swiper->AddAPage();
        engine.Frame();
    }
    // The strip's local x: 0 with page 0 in view, -1080 with page 1. It goes negative as later
    // pages come into view from the right.
    float StripX() const { return swiper->transform().LocalPosition().x; }
    /// Drags by `share` of the screen width (positive: to the left) across the page centre.
    void Swipe(float share) {
        // Start and end lie evenly about x = 540, which keeps both on the screen for shares from
        // -1 to 1. A share of 0.5 runs from 810 to 270, and -0.5 runs from 270 to 810.
        const glm::vec2 from(540.0f + share * kWidth * 0.5f, 960.0f);
        Drag(from, from - glm::vec2(share * kWidth, 0.0f));
    }

    engine::LogCapture log;  // from before the strip's creation
    engine::GameObject* templates = nullptr;
    PageSwiper* swiper = nullptr;
};

TEST_F(PageSwiperTest, MeasuresThePageAtCreationAndLaysPagesSideBySide) {
    EXPECT_FLOAT_EQ(swiper->pageWidth, kWidth);
    EXPECT_FLOAT_EQ(swiper->pageHeight, 900.0f);
    // The width is logged while SetUp switches the strip on, so the capture must already exist by
    // then; as a fixture member it does.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "1080  1080      Width of transform page"));
    log.Clear();
    AddPages(2);
    EXPECT_EQ(swiper->pagesNumber(), 2);
    // Each added page logs one warning, so two pages give exactly two. The Clear above keeps the
    // set-up's messages out of later checks.
    EXPECT_EQ(log.Texts(engine::LogLevel::Warning),
              (std::vector<std::string>{"Adding new page", "Adding new page"}));
    glm::vec2 min0, max0, min1, max1;
    swiper->Pages[0]->WorldBounds(min0, max0);
    swiper->Pages[1]->WorldBounds(min1, max1);
    EXPECT_FLOAT_EQ(min0.x, 0.0f) << "the first page fills the screen";
    EXPECT_FLOAT_EQ(max0.x, kWidth);
    EXPECT_FLOAT_EQ(min1.x, kWidth) << "the second waits to its right";
}

TEST_F(PageSwiperTest, ShortDragSpringsBackAndHalfADragMovesOnUnlessThereIsNoPageThatWay) {
    // With two pages both ends of the strip are reached: page 0 has nothing to its left and page 1
    // nothing to its right.
    AddPages(2);
    struct Case {
        const char* what;
        float share;
        int pageAfter;
        float restX;
    };
    // Played in order on the same strip.
    const Case cases[] = {
        {"30 % to the left springs back", 0.3f, 0, 0.0f},
        {"to the right on page 0 springs back", -0.5f, 0, 0.0f},
        {"50 % to the left on the first of two moves on", 0.5f, 1, -kWidth},
        {"50 % to the left on the last page springs back", 0.5f, 1, -kWidth},
        {"50 % to the right goes back", -0.5f, 0, 0.0f},
    };
    // Each case starts where the previous one came to rest, so reordering them changes the
    // expected pages. The frames run after each swipe cover the whole glide; without them the
    // strip would be read on its way.
    for (const Case& c : cases) {
        Swipe(c.share);
        RunSeconds(swiper->easing);
        EXPECT_EQ(swiper->curPageNumber, c.pageAfter) << c.what;
        EXPECT_FLOAT_EQ(StripX(), c.restX) << c.what;
        EXPECT_FLOAT_EQ(swiper->panelLocation.x, c.restX) << c.what;
    }
}

TEST_F(PageSwiperTest, TheStripFollowsTheFingerAndGlidesSmoothlyToItsRest) {
    AddPages(2);
    Press({900, 960});
    MoveTo({800, 960});
    // The finger ends at 900 - 324 = 576 and the strip is expected at -324, so the full distance
    // from the press counts, with nothing lost to the first move.
    MoveTo({900.0f - 0.3f * kWidth, 960});
    EXPECT_FLOAT_EQ(StripX(), -0.3f * kWidth) << "a drag over the whole screen moves one page";
    Release({900.0f - 0.3f * kWidth, 960});
    // The glide started on release: one frame of 0.5 s, smoothstep of 1/30.
    const float u = 1.0f / 60.0f / swiper->easing;
    // With an easing of 0.5 s, u is 1/30 and the smoothstep about 0.0033, which puts the strip
    // near -322.9 after the release frame.
    EXPECT_NEAR(StripX(), -0.3f * kWidth * (1.0f - (3 * u * u - 2 * u * u * u)), 0.01f);
    // Together with the release frame this makes 15 frames, or 0.25 s: u is 0.5, its smoothstep is
    // 0.5, and the strip is at -162.
    engine.RunFrames(14);  // half the time: smoothstep is half way too
    EXPECT_NEAR(StripX(), -0.15f * kWidth, 0.01f);
    RunSeconds(swiper->easing);
    EXPECT_EQ(StripX(), 0.0f) << "exactly at rest";
}

TEST_F(PageSwiperTest, DotsAreInvisibleWithOnePageAndShowTheCurrentPageWithMore) {
    AddPages(1);
    EXPECT_EQ(swiper->PageMenuImgs[0]->Color(), glm::vec4(0.0f));
    // Two more pages make three in all, and the first page's dot, invisible until now, takes the
    // active colour.
    AddPages(2);
    ASSERT_EQ(swiper->PageMenuImgs.size(), 3u);
    EXPECT_EQ(swiper->PageMenuImgs[0]->Color(), kActive);
    EXPECT_EQ(swiper->PageMenuImgs[1]->Color(), glm::vec4(1.0f));
    // The dots are read right after the release frame, without waiting for the glide: the colours
    // change when the page is chosen, not when the strip arrives.
    Swipe(0.5f);
    EXPECT_EQ(swiper->PageMenuImgs[0]->Color(), glm::vec4(1.0f));
    EXPECT_EQ(swiper->PageMenuImgs[1]->Color(), kActive);
    EXPECT_EQ(swiper->lastPageNumber, 1);
}

TEST_F(PageSwiperTest, TilesGoOnTheirPageAndClearingRemovesPagesAndDots) {
    AddPages(2);
    engine::GameObject* tile = engine::GameObject::Create("Tile", &templates->transform());
    // Makes three copies of the tile on the page with index 1; the last argument counts pages from
    // zero, so index 2 below is past the end of two pages.
    swiper->SetChildren(*tile, 3, 1);
    EXPECT_EQ(swiper->Pages[1]->transform().ChildCount(), 3u);
    EXPECT_EQ(swiper->Pages[0]->transform().ChildCount(), 0u);
    log.Clear();
    swiper->SetChildren(*tile, 1, 2);  // no such page: nothing made
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);

    Swipe(0.5f);
    RunSeconds(swiper->easing);
    // Taken before clearing, because the swiper's own lists are empty afterwards. The lists empty
    // at once, while the objects themselves are checked as gone only after the next frame.
    engine::Ref<RectTransform> page = swiper->Pages[0];
    engine::Ref<Image> dot = swiper->PageMenuImgs[0];
    swiper->ClearPanels();
    EXPECT_EQ(swiper->pagesNumber(), 0);
    EXPECT_TRUE(swiper->PageMenuImgs.empty());
    engine.Frame();
    EXPECT_FALSE(page);
    EXPECT_FALSE(dot);
    EXPECT_EQ(swiper->curPageNumber, 1) << "kept";
    EXPECT_FLOAT_EQ(swiper->panelLocation.x, -kWidth) << "kept";
}

}  // namespace
