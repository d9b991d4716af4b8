// Whether the machine is on a network. Components reach it through Service<Network>().
#pragma once

namespace Tervallo::inline Engine {

class Network {
public:
    explicit Network(bool isAssumedUp) : m_isAssumedUp(isAssumedUp) {}

    /// Asks the operating system whether any interface but the loopback is up and has an address. Sends nothing.
    [[nodiscard]] bool IsReachable() const;

private:
    bool m_isAssumedUp;
};

} // namespace Tervallo::inline Engine
