// Implemented by the components of a page that follow its life. Only those on nodes that are active when the page is
// initialised are ever told.
#pragma once

namespace Tervallo::Core::UI {

class IPageEventsHandler {
public:
    virtual void OnPageInit() = 0;
    virtual void OnPageOpen() = 0;
    virtual void OnPageClose() = 0;

protected:
    ~IPageEventsHandler() = default;
};

} // namespace Tervallo::Core::UI
