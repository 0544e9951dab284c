#pragma once

namespace engine {

/// Easing curves of tweens and keyframes: the usual In/Out/InOut families plus Linear.
// clang-format off
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};
// clang-format on

/// The ease a tween gets unless told otherwise.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

/// The eased progress for linear progress `t`; t is clamped to [0, 1], the result is 0 at 0 and
/// 1 at 1 (Back and Elastic overshoot in between).
float EaseValue(Ease ease, float t);

}  // namespace engine
