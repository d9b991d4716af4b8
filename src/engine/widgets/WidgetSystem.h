// The canvases of the running game: it keeps them fitted to the screen, hands them the input, and draws them.
// Everything but drawing works without a window. Points are pixels from the lower-left corner of the screen.
#pragma once

#include "engine/widgets/PointerRouter.h"
#include "engine/widgets/WidgetList.h"

#include <map>
#include <memory>
#include <string>

namespace Tervallo::inline Engine {

class Input;
class Renderer;
class WidgetPainter;

class WidgetSystem {
public:
    WidgetSystem();
    ~WidgetSystem();

    /// For each ControlName that a tap would reach now, a point at which it would. Of two with one name, the foremost.
    [[nodiscard]] std::map<std::string, Vec2i> ReachableControls();
    /// The texts that can be seen now, in the world and then on the screen, without mark-up.
    [[nodiscard]] std::vector<std::string> VisibleLabels();

    /// The control that was pressed last, which has the keyboard; null when there is none.
    [[nodiscard]] Node* Selection() const;
    void Select(Node* node);

    // For the Runtime.
    void HandleInput(const Input& input);
    /// Whether a SceneView fills the screen, so that nothing would show of the cameras' own pictures.
    [[nodiscard]] bool HidesCameras();
    /// Paints the screen canvases over the cameras' pictures.
    void Draw(Renderer& renderer);

    // For the canvases.
    void AddScreenCanvas(Canvas& canvas) { m_screenCanvases.push_back(&canvas); }
    void RemoveScreenCanvas(Canvas& canvas) { std::erase(m_screenCanvases, &canvas); }
    void LayOutGrids() const;
    /// Made at the first drawing, since it needs the window.
    [[nodiscard]] WidgetPainter& Painter();

private:
    void FitCanvases() const;
    const WidgetList& GatherScreen();
    [[nodiscard]] Node* HitAt(Vec2 point);

    std::vector<Canvas*> m_screenCanvases;
    WidgetList m_widgets;
    PointerRouter m_pointer;
    Handle<Node> m_selection;
    std::unique_ptr<WidgetPainter> m_painter;
};

} // namespace Tervallo::inline Engine
