#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace velmora {

// File names are handled as UTF-8 bytes on every platform.
std::filesystem::path PathFromBytes(const std::string& fileName);
std::string BytesFromPath(const std::filesystem::path& path);

// The largest file read as input: more than any type library, program file
// carrying one, catalogue or registry file, and little enough to hold in
// memory. Anything bigger is refused before it is read.
constexpr uint64_t kMaxInputFileSize = uint64_t(256) << 20;

// Reads a whole file as bytes. Only a regular file of at most
// kMaxInputFileSize bytes is read: a device, a FIFO or a socket could block
// or never end. Throws VelmoraError naming the file when it cannot be opened
// or read, is not a regular file or is too big.
std::string ReadWholeFile(const std::string& fileName);

// The first `count` bytes of a regular file (fewer when it is shorter), or
// "" when it is missing, unreadable or not a regular file. Never blocks on a
// FIFO or a device.
std::string ReadFileStart(const std::string& fileName, size_t count);

// Writes `bytes` as the new contents of `fileName`:
// - a regular file, or a new one, is replaced safely: the bytes go to a
//   temporary file in the same folder, which takes the old file's mode and
//   (where the system allows) owner and is then renamed over it; on failure
//   the old file is untouched and the temporary file is removed;
// - a symbolic link is followed: the file it names is written as above and
//   the link stays;
// - a device or a FIFO is written straight into;
// - a target the user may not write is refused.
// Throws VelmoraError ("Cannot create file "NAME". REASON") on failure.
void WriteFileReplacing(const std::string& fileName, std::string_view bytes);

} // namespace velmora
