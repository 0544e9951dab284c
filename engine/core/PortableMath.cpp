// The float functions of the C library whose last bit differs between the desktop's glibc and
// the browser's musl (sinf, cosf, tanf, asinf, acosf, atanf, atan2f, measured over two million
// arguments): the game's own, through the double functions, which agree on both. The game's
// logic and Box2D's (its rotations) call them, so a run replays to the same state in a browser.
// Linked into the game's program itself, where they take the place of the library's.
#include <cmath>

extern "C" {
float sinf(float x) { return static_cast<float>(std::sin(static_cast<double>(x))); }
float cosf(float x) { return static_cast<float>(std::cos(static_cast<double>(x))); }
float tanf(float x) { return static_cast<float>(std::tan(static_cast<double>(x))); }
float asinf(float x) { return static_cast<float>(std::asin(static_cast<double>(x))); }
float acosf(float x) { return static_cast<float>(std::acos(static_cast<double>(x))); }
float atanf(float x) { return static_cast<float>(std::atan(static_cast<double>(x))); }
float atan2f(float y, float x) {
    return static_cast<float>(std::atan2(static_cast<double>(y), static_cast<double>(x)));
}
}
