#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace velmora::test {

// A folder of its own for one test, removed again when the test ends.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::string File(std::string_view name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};

void WriteBytes(const std::string& fileName, std::string_view bytes);
std::string ReadBytes(const std::string& fileName);

// Joins lines with CR LF after each, as the catalogue file writes them.
std::string CrLfLines(std::initializer_list<std::string_view> lines);

std::string SourcePath(std::string_view relative);

// Sets an environment variable for the life of the object, then restores it.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const std::string& value);
    ~ScopedEnvironment();
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    std::string name_;
    bool had_ = false;
    std::string old_;
};

// A Unix socket bound to `path` (a socket file now stands there), or -1.
// It listens with a queue of one when `listen` is true, and is closed by
// the caller.
int BindUnixSocket(const std::string& path, bool listen);

// One run of the command line, in process.
struct CliRun {
    int status = -1;  // -1: the arguments asked for the window
    std::string out;
    std::string err;
};
CliRun RunCli(const std::vector<std::string>& args);

} // namespace velmora::test
