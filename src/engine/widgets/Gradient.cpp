/*
 * Blends a gradient's colours by height and reads them from a setting.
 */
#include "engine/widgets/Gradient.h"

#include "engine/content/Settings.h"

namespace Tervallo::inline Engine {

Color Gradient::At(float y, Rect shape) const {
    // Heights beyond the shape take the nearer end: from 10 to 30, y = 35 gives the top colour.
    return Lerp(bottom, top, std::clamp((y - shape.position.y) / shape.size.y, 0.0F, 1.0F));
}

void Read(const Setting& setting, Gradient& gradient) {
    const Json::Array& colors = setting.Elements();
    setting.Expect(colors.size() == 2, "a gradient is [top, bottom]");
    Read(setting.Inner(colors[0]), gradient.top);
    Read(setting.Inner(colors[1]), gradient.bottom);
}

} // namespace Tervallo::inline Engine
