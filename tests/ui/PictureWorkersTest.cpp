#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/PictureWorkers.h"
#include "engine/ui/SpriteFactory.h"
#include "engine/ui/UiImage.h"

using namespace engine::ui;

namespace {

glm::vec4 CentreOf(const SpriteRef& s) {
    return s->texture->GetPixel(s->rect.x + s->rect.width / 2, s->rect.y + s->rect.height / 2);
}

}  // namespace

// Pictures are painted on worker threads once their page is read: the read must wait for every
// one of them, small and banded alike, and no picture may spill into its neighbour's place.
TEST(PictureWorkers, EveryPictureIsCompleteOnceItsPageIsRead) {
    std::vector<SpriteRef> sprites;
    std::vector<glm::vec4> colours;
    const int sizes[] = {6, 40, 300, 130, 12, 500};  // 300 and 500 are drawn in bands
    for (int i = 0; i < 24; ++i) {
        const int size = sizes[i % 6];
        const glm::vec4 colour(static_cast<float>(i) / 23.0f, 1.0f - static_cast<float>(i) / 23.0f,
                               0.5f, 1.0f);
        sprites.push_back(SpriteFactory::Draw("square", size, size,
                                              {{[](glm::vec2) { return -10.0f; }, colour}}));
        colours.push_back(colour);
    }
    for (size_t i = 0; i < sprites.size(); ++i) {
        const SpriteRef& s = sprites[i];
        const glm::vec4 centre = CentreOf(s);
        for (int c = 0; c < 4; ++c) EXPECT_NEAR(centre[c], colours[i][c], 1.0f / 255.0f) << i;
        // The last row of the picture (the last band's) is drawn too.
        const glm::vec4 corner =
            s->texture->GetPixel(s->rect.x + s->rect.width - 1, s->rect.y + s->rect.height - 1);
        EXPECT_NEAR(corner.a, 1.0f, 1.0f / 255.0f) << i;
        // The padding just outside stays clear.
        EXPECT_EQ(s->texture->GetPixel(s->rect.x - 1, s->rect.y).a, 0.0f) << i;
    }
    // The raw bytes agree with what GetPixel saw.
    const SpriteRef& big = sprites.back();
    const std::vector<std::uint8_t>& px = big->texture->Pixels();
    const size_t at = (static_cast<size_t>(big->rect.y + big->rect.height - 1) *
                           static_cast<size_t>(big->texture->Width()) +
                       static_cast<size_t>(big->rect.x)) *
                      4;
    EXPECT_EQ(px[at + 3], 255);
}

// A picture waits, unpainted, until its page is read; a read while the workers are held (a
// window opening) paints it all the same rather than wait for ever on the hold.
TEST(PictureWorkers, PicturesArePaintedWhenTheirPageIsReadHeldOrNot) {
    const auto square = [&](glm::vec4 colour) {
        return SpriteFactory::Draw("held", 64, 64, {{[](glm::vec2) { return -10.0f; }, colour}});
    };
    const SpriteRef released = square(glm::vec4(1.0f, 0.0f, 0.0f, 1.0f));
    EXPECT_GT(released->texture->PendingPaints(), 0u);
    EXPECT_NEAR(CentreOf(released).r, 1.0f, 1.0f / 255.0f);
    EXPECT_EQ(released->texture->PendingPaints(), 0u);

    PictureWorkers::Hold();
    const SpriteRef read = square(glm::vec4(0.0f, 0.0f, 1.0f, 1.0f));
    EXPECT_NEAR(CentreOf(read).b, 1.0f, 1.0f / 255.0f);
    PictureWorkers::Release();
}
