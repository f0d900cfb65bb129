#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace velmora {

// The one exception type of the core. Its message is what the user sees in
// the message box of a failed command, or on standard error in the command
// line modes, so it is always a complete sentence-like text.
class VelmoraError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// "List index out of bounds (%d)": a list or a file's lines were asked for an
// item that is not there.
[[noreturn]] void ThrowListIndexError(long long index);

// "'%s' is not a valid integer value".
[[noreturn]] void ThrowNotAnInteger(std::string_view text);

} // namespace velmora
