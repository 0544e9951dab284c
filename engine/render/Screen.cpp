#include "engine/render/Screen.h"

namespace engine {

namespace {
int g_width = 540;
int g_height = 960;
}  // namespace

int Screen::Width() { return g_width; }
int Screen::Height() { return g_height; }
void Screen::SetSize(int width, int height) {
    if (width > 0) g_width = width;
    if (height > 0) g_height = height;
}

}  // namespace engine
