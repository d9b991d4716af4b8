#include "engine/render/Sprite.h"

#include "engine/base/Owned.h"
#include "engine/base/Text.h"
#include "engine/content/ContentLibrary.h"
#include "engine/render/SvgCheck.h"
#include "engine/render/Texture.h"

#include <SDL_image.h>
#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <optional>
#include <stdexcept>

namespace Tervallo::inline Engine {
namespace {

constexpr float LEVELS_PER_OCTAVE = 2;
constexpr float SHORTEST_SIDE = 4;
constexpr float LONGEST_SIDE = 2048;
/// Far beyond any picture of the game: a side such as 100000 is a slip of the hand.
constexpr float LARGEST_SIDE_GIVEN = 8192;
constexpr std::size_t CHANNELS = 4;

/// The width and the height of a viewBox: four numbers apart by white space, a comma or both, as the picture library
/// reads them. Read another way, the library would draw the picture at a size other than the one the game lays out, or
/// take it to have none; nothing where there is no viewBox.
std::optional<Vec2> ViewBoxSize(std::string_view viewBox) {
    if (Trim(viewBox).empty()) {
        return std::nullopt;
    }
    const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    std::size_t at = 0;
    const auto skipSpace = [&] {
        const std::size_t start = at;
        while (at < viewBox.size() && isSpace(viewBox[at])) {
            ++at;
        }
        return at > start;
    };
    std::array<float, 4> numbers{};
    bool isWhole = true;
    for (std::size_t i = 0; i < numbers.size() && isWhole; ++i) {
        const bool isApart = skipSpace();
        if (i > 0 && at < viewBox.size() && viewBox[at] == ',') {
            ++at;
            skipSpace();
        } else if (i > 0 && !isApart) {
            isWhole = false;
            break;
        }
        if (viewBox.substr(at).starts_with('+') && !viewBox.substr(at).starts_with("+-")) {
            ++at;
        }
        const char* first = viewBox.data() + at;
        const auto [end, error] = std::from_chars(first, viewBox.data() + viewBox.size(), numbers[i]);
        isWhole = error == std::errc{} && end != first;
        at = static_cast<std::size_t>(end - viewBox.data());
    }
    skipSpace();
    if (!isWhole || at != viewBox.size()) {
        throw std::runtime_error(
            fmt::format("the viewBox \"{}\" is not four numbers, as in \"0 0 100 50\"", viewBox.substr(0, 40)));
    }
    return Vec2(numbers[2], numbers[3]);
}

/// Read from the text, because the picture library tells the size only by drawing the picture. The check comes first,
/// since the library would draw whatever the text.
Vec2 CheckedSize(const SvgRoot& root) {
    const Vec2 viewBox = ViewBoxSize(root.viewBox).value_or(Vec2(0));
    const Vec2 size(ParseFloat(root.width).value_or(viewBox.x), ParseFloat(root.height).value_or(viewBox.y));
    if (!(size.x > 0 && size.y > 0)) {
        throw std::runtime_error("a picture needs an <svg> element with a width and a height, or a viewBox");
    }
    if (std::max(size.x, size.y) > LARGEST_SIDE_GIVEN) {
        throw std::runtime_error(
            fmt::format("a side of {} is larger than {}", std::max(size.x, size.y), LARGEST_SIDE_GIVEN));
    }
    return size;
}

void Premultiply(std::vector<std::uint8_t>& rgba) {
    for (std::size_t pixel = 0; pixel < rgba.size(); pixel += CHANNELS) {
        const int alpha = rgba[pixel + 3];
        for (std::size_t channel = pixel; channel < pixel + 3; ++channel) {
            rgba[channel] = static_cast<std::uint8_t>((rgba[channel] * alpha + 127) / 255);
        }
    }
}

} // namespace

std::unique_ptr<Sprite> Sprite::Load(const ContentLibrary& library, const std::string& name) {
    std::unique_ptr<Sprite> sprite = LoadAlone(library, name);
    try {
        sprite->m_untintedBelow = sprite->LoadUntinted(library, sprite->m_untintedBelowName);
        sprite->m_untintedAbove = sprite->LoadUntinted(library, sprite->m_untintedAboveName);
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(fmt::format("{}.svg, {}", name, error.what()));
    }
    return sprite;
}

std::unique_ptr<Sprite> Sprite::LoadAlone(const ContentLibrary& library, const std::string& name) {
    const std::string file = name + ".svg";
    std::string svg = library.ReadFile(file);
    try {
        return std::make_unique<Sprite>(std::move(svg));
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(fmt::format("{}, {}", file, error.what()));
    }
}

std::unique_ptr<Sprite> Sprite::LoadUntinted(const ContentLibrary& library, const std::string& name) const {
    if (name.empty()) {
        return nullptr;
    }
    std::unique_ptr<Sprite> untinted = LoadAlone(library, name);
    // One level only, so that no picture can come round to itself.
    if (!untinted->m_untintedBelowName.empty() || !untinted->m_untintedAboveName.empty()) {
        throw std::runtime_error(fmt::format("the untinted picture {} names untinted pictures of its own", name));
    }
    // Drawn in the same box, a picture of another size would stand apart from the one it belongs to.
    if (untinted->m_size != m_size) {
        throw std::runtime_error(fmt::format("the untinted picture {} is {} by {}, not {} by {}", name,
                                             untinted->m_size.x, untinted->m_size.y, m_size.x, m_size.y));
    }
    return untinted;
}

Sprite::Sprite(std::string svg) : m_svg(std::move(svg)) {
    SvgRoot root = CheckSvg(m_svg);
    m_size = CheckedSize(root);
    m_untintedBelowName = std::move(root.untintedBelow);
    m_untintedAboveName = std::move(root.untintedAbove);
}

Sprite::~Sprite() = default;

const Texture& Sprite::TextureAt(float scale) const {
    const float longSide = std::max(m_size.x, m_size.y);
    const float wanted = std::min(std::max(SHORTEST_SIDE / longSide, scale), LONGEST_SIDE / longSide);
    // The margin keeps rounding errors from lifting an exact level to the next one.
    const int level = static_cast<int>(std::ceil(std::log2(wanted) * LEVELS_PER_OCTAVE - 0.02F));
    if (const auto found = std::ranges::find(m_textures, level, &Cached::level); found != m_textures.end()) {
        return *found->texture;
    }
    Pixels pixels = Rasterize(std::exp2(static_cast<float>(level) / LEVELS_PER_OCTAVE));
    Premultiply(pixels.rgba);
    m_textures.push_back({level, std::make_unique<Texture>(pixels.size, Texture::Format::Premultiplied, pixels.rgba)});
    return *m_textures.back().texture;
}

Sprite::Pixels Sprite::Rasterize(float scale) const {
    // The library keeps the proportions, so only one side can be exact: the shorter, where an error would show more.
    const Vec2i size = glm::max(Vec2i(glm::round(m_size * scale)), 1);
    const Vec2i asked = m_size.x < m_size.y ? Vec2i(size.x, 0) : Vec2i(0, size.y);
    const Owned<SDL_RWops, SDL_RWclose> file(SDL_RWFromConstMem(m_svg.data(), static_cast<int>(m_svg.size())));
    const Owned<SDL_Surface, SDL_FreeSurface> surface(IMG_LoadSizedSVG_RW(file.get(), asked.x, asked.y));
    if (!surface) {
        throw std::runtime_error(std::string("A picture cannot be drawn: ") + IMG_GetError());
    }
    // It rounds the size up, which can add a nearly empty row or column.
    Pixels pixels{glm::min(size, Vec2i(surface->w, surface->h)), {}};
    pixels.rgba.reserve(CHANNELS * pixels.size.x * pixels.size.y);
    for (std::ptrdiff_t row = 0; row < pixels.size.y; ++row) {
        const auto* first = static_cast<const std::uint8_t*>(surface->pixels) + row * surface->pitch;
        pixels.rgba.insert(pixels.rgba.end(), first, first + CHANNELS * pixels.size.x);
    }
    return pixels;
}

} // namespace Tervallo::inline Engine
