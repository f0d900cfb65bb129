/*
 * Builds the user-facing messages of two common failures and throws them as VelmoraError.
 */
#include "common/errors.h"

#include <string_view>

namespace velmora {

void ThrowListIndexError(long long index)
{
    throw VelmoraError("List index out of bounds (" + std::to_string(index) + ")");
}

void ThrowNotAnInteger(std::string_view text)
{
    std::string message;
    message.reserve(text.size() + 32);
    message += '\'';
    message += text;
    message += "' is not a valid integer value";
    throw VelmoraError(message);
}

} // namespace velmora
