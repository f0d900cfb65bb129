/*
 * Reads the total physical memory and total swap space from macOS sysctl values, with zero memory
 * treated like a failed query.
 */
#include "shell/system_memory.h"

#include <sys/sysctl.h>
#include <sys/types.h>

#include <cstdint>

namespace velmora {

std::optional<MemoryStatus> QueryMemoryStatus()
{
    MemoryStatus status;
    uint64_t physical = 0;
    size_t size = sizeof physical;
    if (sysctlbyname("hw.memsize", &physical, &size, nullptr, 0) != 0 || physical == 0) return std::nullopt;
    status.PhysicalBytes = physical;
    xsw_usage swap{};
    size = sizeof swap;
    // A failed swap query is not fatal: the physical figure is still returned.
    if (sysctlbyname("vm.swapusage", &swap, &size, nullptr, 0) == 0) status.SwapBytes = swap.xsu_total;
    return status;
}

} // namespace velmora
