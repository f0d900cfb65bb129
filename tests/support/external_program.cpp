/*
 * Looks up executables on PATH and runs a command through the POSIX shell, returning its exit
 * status and its standard output and error together. On Windows, FindProgram returns an empty
 * string and RunProgram leaves the status at -1. RunProgram wraps each argument in single quotes
 * and, when coreutils' timeout is available, puts it in front of the command.
 */
#include "support/external_program.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#ifndef _WIN32
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace velmora::test {

namespace {

// One argument for the POSIX shell, in single quotes.
std::string ShellQuoted(std::string_view argument)
{
    // An embedded quote closes the quoting, adds an escaped quote and reopens it: it's becomes
    // 'it'\''s'.
    std::string quoted = "'";
    for (const char c : argument) {
        if (c == '\'')
            quoted += "'\\''";
        else
            quoted += c;
    }
    return quoted + "'";
}

} // namespace

std::string FindProgram(std::initializer_list<std::string_view> names)
{
#ifdef _WIN32
    (void)names;
    return {};
#else
    const char* path = std::getenv("PATH");
    // Falls back to two standard folders when PATH is unset.
    const std::string folders = path ? path : "/usr/bin:/bin";
    for (const std::string_view name : names) {
        for (size_t start = 0; start <= folders.size();) {
            size_t end = folders.find(':', start);
            if (end == std::string::npos) end = folders.size();
            const std::string folder = folders.substr(start, end - start);
            start = end + 1;
            // Skips empty entries, such as those left by "::" or by a trailing colon.
            if (folder.empty()) continue;
            const std::string candidate = folder + "/" + std::string(name);
            std::error_code ec;
            if (std::filesystem::is_regular_file(candidate, ec) && access(candidate.c_str(), X_OK) == 0)
                return candidate;
        }
    }
    return {};
#endif
}

ProgramRun RunProgram(const std::vector<std::string>& argv, int timeoutSeconds)
{
    ProgramRun run;
#ifdef _WIN32
    (void)argv;
    (void)timeoutSeconds;
#else
    // coreutils' timeout ends a program that hangs, so a test never does.
    std::string command = FindProgram({"timeout"}).empty() ? "" : "timeout -s KILL " + std::to_string(timeoutSeconds);
    for (const std::string& argument : argv) command += " " + ShellQuoted(argument);
    command += " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    char buffer[4096];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) run.output.append(buffer, n);
    const int status = pclose(pipe);
    // A run killed by the timeout's signal has not exited normally, so its status stays -1.
    if (status != -1 && WIFEXITED(status)) run.status = WEXITSTATUS(status);
#endif
    return run;
}

} // namespace velmora::test
