#pragma once

#include <chrono>
#include <string>

namespace velmora::cli {

enum class ShowRequestResult {
    Shown,       // the running program answered
    NoInstance,  // nothing listens under the name
    NoAnswer,    // something listens, but did not answer in time or hung up
};

// Sends the show request to the server `serverName` (see
// ShowRequestServerName) and waits up to `patience` for its answer. Throws
// VelmoraError when the channel cannot be used at all (a path too long for
// a socket, no permission).
ShowRequestResult SendShowRequest(const std::string& serverName, std::chrono::milliseconds patience);

} // namespace velmora::cli
