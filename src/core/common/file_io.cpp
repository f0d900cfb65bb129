#include "common/file_io.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <random>

#include "common/descriptor.h"
#include "common/errors.h"

#ifdef _WIN32
#include <cstdio>
#else
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace velmora {

namespace fs = std::filesystem;

fs::path PathFromBytes(const std::string& fileName)
{
    return fs::path(std::u8string(fileName.begin(), fileName.end()));
}

std::string BytesFromPath(const fs::path& path)
{
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

namespace {

std::string SystemReason(int error)
{
    return error != 0 ? std::string(std::strerror(error)) : std::string("Unknown error");
}

[[noreturn]] void ThrowCannotOpen(const std::string& fileName, const std::string& reason)
{
    throw VelmoraError("Cannot open file \"" + fileName + "\". " + reason);
}

[[noreturn]] void ThrowCannotRead(const std::string& fileName, int error)
{
    throw VelmoraError("Cannot read file \"" + fileName + "\". " + SystemReason(error));
}

[[noreturn]] void ThrowCannotCreate(const std::string& fileName, const std::string& reason)
{
    throw VelmoraError("Cannot create file \"" + fileName + "\". " + reason);
}

[[noreturn]] void ThrowNotRegular(const std::string& fileName)
{
    throw VelmoraError("\"" + fileName + "\" is not a regular file");
}

[[noreturn]] void ThrowTooBig(const std::string& fileName)
{
    throw VelmoraError("\"" + fileName + "\" is bigger than " + std::to_string(kMaxInputFileSize >> 20) +
                       " MB, more than a type library or catalogue file can be");
}

// A name of our own beside the target, so that the rename stays on one volume.
std::string TemporaryName(const std::string& target)
{
    static thread_local std::mt19937 random{std::random_device{}()};
    return target + ".tmp" + std::to_string(random());
}

} // namespace

#ifndef _WIN32

namespace {

// Opens without blocking (a FIFO without a writer, or one without a reader,
// would block the open for ever), then makes reads and writes block again.
int OpenNonBlocking(const std::string& fileName, int flags)
{
    const int fd = ::open(fileName.c_str(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
    if (fd >= 0) ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

// Opens a regular file for reading; anything else at the path is refused
// before it is opened (opening a device may already do something), and
// again after (the path may have changed in between).
int OpenRegularFile(const std::string& fileName)
{
    struct stat st {};
    if (::stat(fileName.c_str(), &st) != 0) ThrowCannotOpen(fileName, SystemReason(errno));
    if (S_ISDIR(st.st_mode)) ThrowCannotOpen(fileName, "Is a directory");
    if (!S_ISREG(st.st_mode)) ThrowNotRegular(fileName);
    const int fd = OpenNonBlocking(fileName, O_RDONLY);
    if (fd < 0) ThrowCannotOpen(fileName, SystemReason(errno));
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        ThrowNotRegular(fileName);
    }
    return fd;
}

// Reads up to `limit` bytes and one more, so that a file that grew beyond
// the limit since it was measured is noticed.
std::string ReadUpTo(int fd, uint64_t limit, const std::string& fileName)
{
    std::string bytes;
    struct stat st {};
    // One allocation for the whole file (type libraries run to megabytes);
    // the loop still copes with a file that grows or shrinks meanwhile.
    if (::fstat(fd, &st) == 0 && st.st_size > 0 && uint64_t(st.st_size) <= limit) bytes.reserve(size_t(st.st_size));
    char buffer[1 << 16];
    while (bytes.size() <= limit) {
        const size_t want = std::min<uint64_t>(sizeof buffer, limit + 1 - bytes.size());
        const ssize_t n = ::read(fd, buffer, want);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) ThrowCannotRead(fileName, errno);
        if (n == 0) break;
        bytes.append(buffer, size_t(n));
    }
    return bytes;
}

// Writes all of `bytes`; the error number of a failed write, else 0.
int WriteAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return errno;
        bytes.remove_prefix(size_t(n));
    }
    return 0;
}

// A device or a FIFO takes the bytes as they are; there is nothing to
// replace and nothing to keep.
void WriteStraight(const std::string& fileName, std::string_view bytes)
{
    Descriptor fd(OpenNonBlocking(fileName, O_WRONLY));
    if (fd.Get() < 0 && errno == ENXIO) ThrowCannotCreate(fileName, "No process is reading from it");
    if (fd.Get() < 0) ThrowCannotCreate(fileName, SystemReason(errno));
    int error = WriteAll(fd.Get(), bytes);
    if (const int closeError = fd.Close(); error == 0) error = closeError;
    if (error != 0) ThrowCannotCreate(fileName, SystemReason(error));
}

// Where a name that does not exist yet will be created: itself, or, when it
// is a symbolic link to nothing, the name that the link chain ends in.
std::string CreationTarget(const std::string& fileName)
{
    std::string path = fileName;
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st {};
        if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
        std::string link(PATH_MAX, '\0');
        const ssize_t n = ::readlink(path.c_str(), link.data(), link.size());
        if (n < 0) ThrowCannotCreate(fileName, SystemReason(errno));
        link.resize(size_t(n));
        const size_t slash = path.rfind('/');
        path = (link.starts_with("/") || slash == std::string::npos) ? link : path.substr(0, slash + 1) + link;
    }
    ThrowCannotCreate(fileName, SystemReason(ELOOP));
}

// The temporary file beside `target`, written, given the old file's owner
// and mode, and renamed over it. `old` is null for a new file.
void ReplaceSafely(const std::string& target, const std::string& fileName, std::string_view bytes,
                   const struct stat* old)
{
    std::string temp;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temp = TemporaryName(target);
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) ThrowCannotCreate(fileName, SystemReason(errno));
    Descriptor file(fd);
    if (old) {
        // Only root may give a file away; anyone may keep a group they are
        // in. Whatever the system refuses stays as created. The mode comes
        // after, since a change of owner clears the set-id bits.
        if (::fchown(fd, old->st_uid, old->st_gid) != 0) (void)!::fchown(fd, uid_t(-1), old->st_gid);
        (void)::fchmod(fd, old->st_mode & 07777);
    }
    int error = WriteAll(fd, bytes);
    if (const int closeError = file.Close(); error == 0) error = closeError;
    if (error == 0 && ::rename(temp.c_str(), target.c_str()) != 0) error = errno;
    if (error != 0) {
        ::unlink(temp.c_str());
        ThrowCannotCreate(fileName, SystemReason(error));
    }
}

} // namespace

std::string ReadWholeFile(const std::string& fileName)
{
    Descriptor fd(OpenRegularFile(fileName));
    struct stat st {};
    if (::fstat(fd.Get(), &st) == 0 && uint64_t(st.st_size) > kMaxInputFileSize) ThrowTooBig(fileName);
    std::string bytes = ReadUpTo(fd.Get(), kMaxInputFileSize, fileName);
    if (bytes.size() > kMaxInputFileSize) ThrowTooBig(fileName);
    return bytes;
}

std::string ReadFileStart(const std::string& fileName, size_t count)
{
    try {
        Descriptor fd(OpenRegularFile(fileName));
        std::string bytes = ReadUpTo(fd.Get(), count, fileName);
        if (bytes.size() > count) bytes.resize(count);
        return bytes;
    } catch (const VelmoraError&) {
        return {};
    }
}

void WriteFileReplacing(const std::string& fileName, std::string_view bytes)
{
    struct stat st {};
    if (::stat(fileName.c_str(), &st) != 0) {
        if (errno != ENOENT) ThrowCannotCreate(fileName, SystemReason(errno));
        ReplaceSafely(CreationTarget(fileName), fileName, bytes, nullptr);
        return;
    }
    if (S_ISDIR(st.st_mode)) ThrowCannotCreate(fileName, "Is a directory");
    if (!S_ISREG(st.st_mode)) return WriteStraight(fileName, bytes);
    // A file the user may not write is not replaced behind its back, even
    // where the folder would allow it.
    if (::access(fileName.c_str(), W_OK) != 0) ThrowCannotCreate(fileName, SystemReason(errno));
    // Through any symbolic links to the file itself, which is what is
    // replaced; the links keep naming it.
    char* real = ::realpath(fileName.c_str(), nullptr);
    if (!real) ThrowCannotCreate(fileName, SystemReason(errno));
    const std::string target(real);
    std::free(real);
    ReplaceSafely(target, fileName, bytes, &st);
}

#else  // _WIN32: no devices or FIFOs at file paths, no owners to keep.

namespace {

std::FILE* OpenFile(const fs::path& path, const wchar_t* mode)
{
    return _wfopen(path.c_str(), mode);
}

std::FILE* OpenRegularFile(const std::string& fileName)
{
    const fs::path path = PathFromBytes(fileName);
    std::error_code ec;
    const auto status = fs::status(path, ec);
    if (fs::is_directory(status)) ThrowCannotOpen(fileName, "Is a directory");
    if (fs::exists(status) && !fs::is_regular_file(status)) ThrowNotRegular(fileName);
    std::FILE* f = OpenFile(path, L"rb");
    if (!f) ThrowCannotOpen(fileName, SystemReason(errno));
    return f;
}

std::string ReadUpTo(std::FILE* f, uint64_t limit, const std::string& fileName)
{
    std::string bytes;
    char buffer[1 << 16];
    while (bytes.size() <= limit) {
        const size_t want = size_t(std::min<uint64_t>(sizeof buffer, limit + 1 - bytes.size()));
        const size_t n = std::fread(buffer, 1, want, f);
        bytes.append(buffer, n);
        if (n < want) break;
    }
    const bool failed = std::ferror(f) != 0;
    const int error = errno;
    std::fclose(f);
    if (failed) ThrowCannotRead(fileName, error);
    return bytes;
}

} // namespace

std::string ReadWholeFile(const std::string& fileName)
{
    std::string bytes = ReadUpTo(OpenRegularFile(fileName), kMaxInputFileSize, fileName);
    if (bytes.size() > kMaxInputFileSize) ThrowTooBig(fileName);
    return bytes;
}

std::string ReadFileStart(const std::string& fileName, size_t count)
{
    try {
        std::string bytes = ReadUpTo(OpenRegularFile(fileName), count, fileName);
        if (bytes.size() > count) bytes.resize(count);
        return bytes;
    } catch (const VelmoraError&) {
        return {};
    }
}

void WriteFileReplacing(const std::string& fileName, std::string_view bytes)
{
    const fs::path target = PathFromBytes(fileName);
    std::error_code ec;
    const auto status = fs::status(target, ec);
    if (fs::is_directory(status)) ThrowCannotCreate(fileName, "Is a directory");
    if (fs::exists(status) && (status.permissions() & fs::perms::owner_write) == fs::perms::none)
        ThrowCannotCreate(fileName, "Permission denied");

    const fs::path temp = PathFromBytes(TemporaryName(fileName));
    std::FILE* f = OpenFile(temp, L"wb");
    if (!f) ThrowCannotCreate(fileName, SystemReason(errno));
    std::string reason;
    if (std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size() || std::fflush(f) != 0)
        reason = SystemReason(errno);
    if (std::fclose(f) != 0 && reason.empty()) reason = SystemReason(errno);
    if (reason.empty()) {
        if (fs::exists(status)) fs::permissions(temp, status.permissions(), ec);
        fs::rename(temp, target, ec);
        if (ec) reason = ec.message();
    }
    if (!reason.empty()) {
        fs::remove(temp, ec);
        ThrowCannotCreate(fileName, reason);
    }
}

#endif

} // namespace velmora
