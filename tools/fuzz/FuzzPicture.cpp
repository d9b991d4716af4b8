// The input is a picture's markup. A picture that the check lets through is drawn, as the game would draw it.
#include "engine/render/Sprite.h"
#include "fuzz/Fuzzing.h"

#include <stdexcept>

namespace Tervallo::Fuzzing {

void TryInput(std::string_view in_text) {
    std::unique_ptr<Sprite> sprite;
    try {
        sprite = std::make_unique<Sprite>(std::string(in_text));
    } catch (const std::runtime_error&) {
        return;
    }
    Require(sprite->Size().x > 0 && sprite->Size().y > 0, "a picture that passes has a size");
    try {
        const Sprite::Pixels pixels = sprite->Rasterize(16 / std::max(sprite->Size().x, sprite->Size().y));
        Require(pixels.rgba.size() == std::size_t{4} * pixels.size.x * pixels.size.y, "four bytes a pixel");
    } catch (const std::runtime_error&) {
        // The picture library may still refuse what it cannot draw; the game then stops with its line.
    }
}

} // namespace Tervallo::Fuzzing
