#include "shell/system_memory.h"

#include <sys/sysinfo.h>

#include <exception>

#include "common/file_io.h"

namespace velmora {

std::optional<MemoryStatus> QueryMemoryStatus()
{
    try {
        if (auto status = ParseProcMeminfo(ReadWholeFile("/proc/meminfo"))) return status;
    } catch (const std::exception&) {
        // No /proc (a container without it): sysinfo still knows.
    }
    struct sysinfo info {};
    if (sysinfo(&info) != 0) return std::nullopt;
    // sysinfo counts in units of mem_unit bytes.
    const uint64_t unit = info.mem_unit == 0 ? 1 : info.mem_unit;
    MemoryStatus status;
    if (__builtin_mul_overflow(static_cast<uint64_t>(info.totalram), unit, &status.PhysicalBytes) ||
        __builtin_mul_overflow(static_cast<uint64_t>(info.totalswap), unit, &status.SwapBytes) ||
        status.PhysicalBytes == 0)
        return std::nullopt;
    return status;
}

} // namespace velmora
