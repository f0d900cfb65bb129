/*
 * Implements the shared test helpers. These are a temporary folder removed on destruction,
 * whole-file byte input and output, small string and path builders, a scoped environment variable,
 * Unix socket binding, and an in-process command-line run that captures standard output and
 * standard error.
 */
#include "support/test_util.h"

#include "cli/cli.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>
#include <stdexcept>

namespace velmora::test {

TempDir::TempDir()
{
    std::random_device rd;
    // The name comes from two random draws, with no check for a clash. create_directories does not
    // fail if the folder already exists.
    path_ = std::filesystem::temp_directory_path() / ("velmora-test-" + std::to_string(rd()) + std::to_string(rd()));
    std::filesystem::create_directories(path_);
}

TempDir::~TempDir()
{
    std::error_code ec;
    // Gives the owner full rights first so remove_all can enter folders a test made unreadable.
    // Errors are collected in `ec` so the destructor never throws.
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ec);
    std::filesystem::remove_all(path_, ec);
}

void WriteBytes(const std::string& fileName, std::string_view bytes)
{
    std::ofstream f(fileName, std::ios::binary | std::ios::trunc);
    f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Checked after the write, so a file that could not be opened is reported here too.
    if (!f) throw std::runtime_error("cannot write " + fileName);
}

std::string ReadBytes(const std::string& fileName)
{
    std::ifstream f(fileName, std::ios::binary);
    if (!f) throw std::runtime_error("cannot read " + fileName);
    return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

std::string CrLfLines(std::initializer_list<std::string_view> lines)
{
    std::string out;
    for (std::string_view line : lines) {
        out += line;
        out += "\r\n";
    }
    return out;
}

std::string SourcePath(std::string_view relative)
{
    return std::string(VELMORA_SOURCE_DIR) + "/" + std::string(relative);
}

ScopedEnvironment::ScopedEnvironment(const char* name, const std::string& value) : name_(name)
{
    // Remembers whether the variable existed, so an unset variable is unset again rather than left
    // empty.
    if (const char* old = std::getenv(name)) {
        had_ = true;
        old_ = old;
    }
    setenv(name, value.c_str(), 1);
}

ScopedEnvironment::~ScopedEnvironment()
{
    if (had_) setenv(name_.c_str(), old_.c_str(), 1);
    else unsetenv(name_.c_str());
}

int BindUnixSocket(const std::string& path, bool listen)
{
    sockaddr_un address{};
    // The path must leave room for the terminating NUL. The address is zero-filled, so copying
    // without the NUL still terminates it.
    if (path.size() >= sizeof address.sun_path) return -1;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.c_str(), path.size());
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd < 0) return -1;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || (listen && ::listen(fd, 1) != 0)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

CliRun RunCli(const std::vector<std::string>& args)
{
    std::ostringstream out;
    std::ostringstream err;
    CliRun run;
    // A command line that returns no status is recorded as -1.
    run.status = cli::RunCommandLine(args, out, err).value_or(-1);
    run.out = out.str();
    run.err = err.str();
    return run;
}

} // namespace velmora::test
