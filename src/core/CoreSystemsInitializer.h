// Starts the core systems in their authored order, ahead of every other component.
#pragma once

#include "core/AbstractCoreSystem.h"

namespace Tervallo::Core {

class CoreSystemsInitializer final : public Component {
public:
    void Declare(Settings& in_settings) override;

private:
    static constexpr int EXECUTION_ORDER = -999;

    [[nodiscard]] int ExecutionOrder() const override { return EXECUTION_ORDER; }
    void OnCreate() override { InitializeCoreSystems(); }
    void InitializeCoreSystems();

    std::vector<Handle<AbstractCoreSystem>> m_coreSystems;
};

} // namespace Tervallo::Core
