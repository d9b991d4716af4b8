// Whether the player sees the main menu, as its first picture is meant to be seen.
#pragma once

namespace Tervallo::Benchmark {

/// The menu page is up, the whole of its title (both words and the best score) lies within the window, the car is in
/// the camera's view, and a tap would reach the play prompt. Read after a frame has been drawn, it says what was drawn.
[[nodiscard]] bool IsMenuInSight();

} // namespace Tervallo::Benchmark
