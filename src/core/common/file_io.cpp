#include "common/file_io.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>

#include "common/errors.h"

namespace velmora {

namespace fs = std::filesystem;

namespace {

std::string SystemReason(int error)
{
    return error != 0 ? std::string(std::strerror(error)) : std::string("Unknown error");
}

std::FILE* OpenFile(const fs::path& path, const char* mode)
{
#ifdef _WIN32
    std::wstring wmode(mode, mode + std::strlen(mode));
    return _wfopen(path.c_str(), wmode.c_str());
#else
    return std::fopen(path.c_str(), mode);
#endif
}

} // namespace

fs::path PathFromBytes(const std::string& fileName)
{
    return fs::path(std::u8string(fileName.begin(), fileName.end()));
}

std::string BytesFromPath(const fs::path& path)
{
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

std::string ReadWholeFile(const std::string& fileName)
{
    const fs::path path = PathFromBytes(fileName);
    std::error_code ec;
    if (fs::is_directory(path, ec))
        throw VelmoraError("Cannot open file \"" + fileName + "\". Is a directory");
    std::FILE* f = OpenFile(path, "rb");
    if (!f) throw VelmoraError("Cannot open file \"" + fileName + "\". " + SystemReason(errno));

    std::string bytes;
    // One allocation for the whole file (type libraries run to megabytes);
    // the loop below still copes with a file that grows or shrinks meanwhile.
    if (const auto size = fs::file_size(path, ec); !ec && size < (size_t(1) << 40)) bytes.reserve(size_t(size));
    char buffer[1 << 16];
    for (;;) {
        size_t n = std::fread(buffer, 1, sizeof buffer, f);
        bytes.append(buffer, n);
        if (n < sizeof buffer) break;
    }
    const bool failed = std::ferror(f) != 0;
    const int error = errno;
    std::fclose(f);
    if (failed) throw VelmoraError("Cannot read file \"" + fileName + "\". " + SystemReason(error));
    return bytes;
}

void WriteFileReplacing(const std::string& fileName, std::string_view bytes)
{
    const fs::path target = PathFromBytes(fileName);
    std::error_code ec;
    if (fs::is_directory(target, ec))
        throw VelmoraError("Cannot create file \"" + fileName + "\". Is a directory");

    // A name of our own beside the target, so the rename stays on one volume.
    std::random_device rd;
    fs::path temp = target;
    temp += ".tmp" + std::to_string(rd());
    std::FILE* f = OpenFile(temp, "wb");
    if (!f) throw VelmoraError("Cannot create file \"" + fileName + "\". " + SystemReason(errno));

    std::string reason;
    if (std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size() || std::fflush(f) != 0)
        reason = SystemReason(errno);
    if (std::fclose(f) != 0 && reason.empty()) reason = SystemReason(errno);
    if (reason.empty()) {
        // Keep the permissions of the file being replaced.
        const auto status = fs::status(target, ec);
        if (!ec && fs::exists(status)) fs::permissions(temp, status.permissions(), ec);
        fs::rename(temp, target, ec);
        if (ec) reason = ec.message();
    }
    if (!reason.empty()) {
        fs::remove(temp, ec);
        throw VelmoraError("Cannot create file \"" + fileName + "\". " + reason);
    }
}

} // namespace velmora
