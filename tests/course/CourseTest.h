// The fixture of the course's tests.
#pragma once

#include "engine/content/Settings.h"
#include "support/RecordingMode.h"
#include "support/SceneTest.h"

namespace Tervallo::Testing {

class CourseTest : public SceneTest {
protected:
    RecordingMode& Mode() {
        // Made on first use, so a test can set up the mode before it loads a factory, and both
        // then work on the same object.
        if (!m_mode) {
            m_mode = &GetRuntime().GetScene().CreateNode("Mode").Add<RecordingMode>();
        }
        return *m_mode;
    }

    /// Those on active nodes, from left to right.
    template <class T>
    std::vector<Handle<T>> Placed() {
        auto found = GetRuntime().GetScene().FindAll<T>();
        // Stable, so objects at the same x keep the order in which the scene lists them.
        std::stable_sort(found.begin(), found.end(), [](const Handle<T>& a, const Handle<T>& b) {
            return a->GetNode().Position().x < b->GetNode().Position().x;
        });
        return found;
    }

    // Sorted like Placed, so tests can compare the result element by element.
    template <class T>
    std::vector<float> PlacedXs() {
        std::vector<float> xs;
        for (const Handle<T>& each : Placed<T>()) {
            xs.push_back(each->GetNode().Position().x);
        }
        return xs;
    }

private:
    Handle<RecordingMode> m_mode;
};

} // namespace Tervallo::Testing
