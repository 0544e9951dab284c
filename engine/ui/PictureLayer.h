#pragma once

#include <functional>
#include <type_traits>
#include <utility>

#include <glm/glm.hpp>

namespace engine::ui {

/// Outside this box (picture pixels) a shape covers nothing: its distance is at least half a
/// pixel there. Pixels whose centres lie outside are never asked for. Declared outside the layer
/// so that its default values are complete where the layer's constructor uses them.
struct PictureReach {
    glm::vec2 min{-1e30f};
    glm::vec2 max{1e30f};
};

/// One shape of a picture drawn in code, with its colour: the shape's signed distance (pixels,
/// negative inside, origin at the picture's bottom-left corner) taken a row of pixels at a time,
/// so that the shape is inlined into the row's loop, and the box it can be seen in.
struct PictureLayer {
    /// Distances at the centres of `count` pixels of one row: out[i] at first + (i, 0).
    using Row = std::function<void(glm::vec2 first, int count, float* out)>;
    using Reach = PictureReach;

    /// A shape `float(glm::vec2)`, seen wherever `reach` says (everywhere by default).
    template <class Shape>
    requires std::is_invocable_r_v<float, const Shape&, glm::vec2> PictureLayer(
        Shape shape, glm::vec4 layerColor, Reach layerReach = {})
        : row(RowOf(std::move(shape))), color(layerColor), reach(layerReach) {}

    /// The reach of a shape that lies inside `centre` +- `half`: that box, a pixel larger.
    static Reach Around(glm::vec2 centre, glm::vec2 half) {
        return {centre - half - glm::vec2(1.0f), centre + half + glm::vec2(1.0f)};
    }

    Row row;
    glm::vec4 color;
    Reach reach;

private:
    template <class Shape>
    static Row RowOf(Shape shape) {
        return [shape = std::move(shape)](glm::vec2 first, int count, float* out) {
            for (int i = 0; i < count; ++i)
                out[i] = shape(glm::vec2(first.x + static_cast<float>(i), first.y));
        };
    }
};

}  // namespace engine::ui
