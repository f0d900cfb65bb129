#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace velmora {

// File names are handled as UTF-8 bytes on every platform.
std::filesystem::path PathFromBytes(const std::string& fileName);
std::string BytesFromPath(const std::filesystem::path& path);

// Reads a whole file as bytes. Throws VelmoraError naming the file when it
// cannot be opened or read.
std::string ReadWholeFile(const std::string& fileName);

// Writes `bytes` as the new contents of `fileName` without ever leaving a
// half-written file behind: the bytes go to a temporary file in the same
// folder, which is then renamed over the target. On failure the old file is
// untouched, the temporary file is removed and VelmoraError names the file.
void WriteFileReplacing(const std::string& fileName, std::string_view bytes);

} // namespace velmora
