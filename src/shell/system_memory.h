#pragma once

#include <optional>
#include <string_view>

#include "shell/info_box_lines.h"

namespace velmora {

// The machine's physical memory and swap space (on Windows, the paging
// files) in bytes; none when the platform does not tell. One implementation
// per platform.
std::optional<MemoryStatus> QueryMemoryStatus();

// The figures of Linux's /proc/meminfo ("MemTotal:  16318508 kB" and
// "SwapTotal:" lines), converted to bytes; none without a MemTotal above 0,
// or with a figure that does not fit in 64 bits.
std::optional<MemoryStatus> ParseProcMeminfo(std::string_view text);

} // namespace velmora
