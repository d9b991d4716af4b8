/*
 * Walks the operating system's list of interface addresses until one belongs to a running
 * interface other than the loopback and is IPv4 or IPv6.
 */
#include "engine/net/Network.h"

#include "engine/base/Owned.h"

#include <ifaddrs.h>
#include <net/if.h>

namespace Tervallo::inline Engine {
namespace {

bool LeadsOutside(const ifaddrs& entry) {
    constexpr unsigned CONNECTED = IFF_UP | IFF_RUNNING;
    const bool hasInternetAddress =
        entry.ifa_addr && (entry.ifa_addr->sa_family == AF_INET || entry.ifa_addr->sa_family == AF_INET6);
    // The mask keeps the loopback bit as well, so equality demands that both connected bits are
    // set and that one is clear.
    return hasInternetAddress && (entry.ifa_flags & (CONNECTED | IFF_LOOPBACK)) == CONNECTED;
}

} // namespace

bool Network::IsReachable() const {
    if (m_isAssumedUp) {
        return true;
    }
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) {
        return false;
    }
    const Owned<ifaddrs, freeifaddrs> list(first);
    for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
        if (LeadsOutside(*entry)) {
            return true;
        }
    }
    return false;
}

} // namespace Tervallo::inline Engine
