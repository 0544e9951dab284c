#include <gtest/gtest.h>

#include "engine/render/Texture2D.h"

// A texture painted in code waits, unpainted, until it is first read; a resize drops what was never
// painted.
TEST(PaintLater, ATextureIsPaintedWhenFirstReadAndAResizeDropsThePainter) {
    engine::Texture2D texture(4, 4);
    int runs = 0;
    const auto red = [&runs](engine::Texture2D& t) {
        ++runs;
        t.SetPixel(1, 1, engine::Color(1.0f, 0.0f, 0.0f, 1.0f));
    };
    texture.PaintLater(red);
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(texture.GetPixel(1, 1), engine::Color(1.0f, 0.0f, 0.0f, 1.0f));
    (void)texture.RawData();
    EXPECT_EQ(runs, 1);
    texture.PaintLater(red);
    texture.Resize(4, 4);
    EXPECT_EQ(texture.GetPixel(1, 1), engine::Color(0.0f, 0.0f, 0.0f, 0.0f));
    EXPECT_EQ(runs, 1);
}
