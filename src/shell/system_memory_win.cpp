#include "shell/system_memory.h"

#include <windows.h>

namespace velmora {

std::optional<MemoryStatus> QueryMemoryStatus()
{
    MEMORYSTATUSEX info{};
    info.dwLength = sizeof info;
    if (!GlobalMemoryStatusEx(&info) || info.ullTotalPhys == 0) return std::nullopt;
    // ullTotalPageFile is the commit limit: physical memory and the paging
    // files together; the paging files are what lies beyond the memory.
    MemoryStatus status;
    status.PhysicalBytes = info.ullTotalPhys;
    status.SwapBytes = info.ullTotalPageFile > info.ullTotalPhys ? info.ullTotalPageFile - info.ullTotalPhys : 0;
    return status;
}

} // namespace velmora
