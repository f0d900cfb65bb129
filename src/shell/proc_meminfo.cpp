/*
 * Reads the text of /proc/meminfo into total physical memory and total swap, in bytes.
 * ParseProcMeminfo splits the text into lines and takes the key before each colon. It hands the
 * figures of MemTotal and SwapTotal to Bytes, which accepts a bare number or one in kB. A
 * malformed figure for either key, or a missing or zero MemTotal, gives no result. A missing
 * SwapTotal counts as zero.
 */
#include "shell/system_memory.h"

#include <charconv>
#include <cstdint>

namespace velmora {

namespace {

// The figure of one line ("   16318508 kB") in bytes.
std::optional<uint64_t> Bytes(std::string_view value)
{
    while (!value.empty() && (value.front() == ' ' || value.front() == '\t')) value.remove_prefix(1);
    uint64_t number = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    // A figure with no digits, such as " kB", fails here.
    if (error != std::errc() || end == value.data()) return std::nullopt;
    std::string_view unit(end, static_cast<size_t>(value.data() + value.size() - end));
    while (!unit.empty() && (unit.front() == ' ' || unit.front() == '\t')) unit.remove_prefix(1);
    while (!unit.empty() && (unit.back() == ' ' || unit.back() == '\t' || unit.back() == '\r')) unit.remove_suffix(1);
    uint64_t scale = 0;
    if (unit.empty()) scale = 1;
    else if (unit == "kB") scale = 1024;  // the kernel's "kB" is 1024 bytes
    else return std::nullopt;
    // Guards the multiplication: any count above UINT64_MAX / 1024 in kB fails instead of
    // wrapping.
    if (number > UINT64_MAX / scale) return std::nullopt;
    return number * scale;
}

} // namespace

std::optional<MemoryStatus> ParseProcMeminfo(std::string_view text)
{
    std::optional<uint64_t> physical;
    uint64_t swap = 0;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        // A last line without a newline is taken whole and ends the loop.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        const size_t colon = line.find(':');
        if (colon == std::string_view::npos) continue;
        const std::string_view key = line.substr(0, colon);
        if (key == "MemTotal") {
            physical = Bytes(line.substr(colon + 1));
            if (!physical) return std::nullopt;
        } else if (key == "SwapTotal") {
            const auto bytes = Bytes(line.substr(colon + 1));
            if (!bytes) return std::nullopt;
            swap = *bytes;
        }
    }
    if (!physical || *physical == 0) return std::nullopt;
    return MemoryStatus{*physical, swap};
}

} // namespace velmora
