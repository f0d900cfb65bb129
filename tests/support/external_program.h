#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace velmora::test {

// The full path of the first of `names` that is an executable file in a
// folder of PATH, or "" when none is (and always on Windows, where the tests
// that need such a program skip).
std::string FindProgram(std::initializer_list<std::string_view> names);

struct ProgramRun {
    int status = -1;     // the exit status; -1 when the program did not end normally
    std::string output;  // standard output and standard error together
};

// Runs `argv` (argv[0] a path) and waits for it; a run that takes longer
// than `timeoutSeconds` is ended.
ProgramRun RunProgram(const std::vector<std::string>& argv, int timeoutSeconds = 300);

} // namespace velmora::test
