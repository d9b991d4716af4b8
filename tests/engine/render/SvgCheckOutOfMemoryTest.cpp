#include "engine/render/SvgCheck.h"

#include "support/FailingAllocations.h"

#include <gmock/gmock.h>

#include <fmt/format.h>

namespace Tervallo::Testing {
namespace {

TEST(SvgCheck, MemoryThatRunsOutWhileTheMarkupIsReadReachesTheCaller) {
    // The element's name is copied inside the markup library's call, and that copy is what fails.
    const std::string svg =
        fmt::format(R"(<svg viewBox="0 0 1 1"><{}/></svg>)", std::string(std::size_t{1} << 20U, 'g'));
    const FailingAllocations failing(std::size_t{1} << 19U);
    EXPECT_THROW(static_cast<void>(CheckSvg(svg)), std::bad_alloc);
    EXPECT_EQ(failing.Failures(), 1);
}

} // namespace
} // namespace Tervallo::Testing
