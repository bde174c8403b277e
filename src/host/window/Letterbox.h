// The device's screen within a window of any shape: as large as fits, centred, with bars beside it.
#pragma once

#include <algorithm>

#include "runtime/Device.h"

namespace tindravel {

struct Letterbox {
    /// The window may be measured in pixels or in points; the result is in the same unit.
    Letterbox(ScreenSize screen, ScreenSize window)
        : scale(std::min(std::max(window.width, 1) / static_cast<double>(screen.width),
                         std::max(window.height, 1) / static_cast<double>(screen.height))) {
        area.width = std::round(screen.width * scale);
        area.height = std::round(screen.height * scale);
        area.x = std::floor((window.width - area.width) / 2);
        area.y = std::floor((window.height - area.height) / 2);
    }

    Vec2 toScreen(Vec2 inWindow) const { return (inWindow - Vec2{area.x, area.y}) / scale; }

    double scale;
    Rect area;
};

} // namespace tindravel
