/*
 * Handles --show, which asks a running Velmora window to come forward over the local show-request
 * channel, and turns the three outcomes into exit 0 or a VelmoraError that names the server.
 */
#include "cli/modes.h"

#include "cli/options.h"
#include "cli/show_request_client.h"
#include "common/errors.h"
#include "common/show_request_channel.h"

namespace velmora::cli {

namespace {

// Long enough for a window that is busy reading a large type library.
constexpr std::chrono::milliseconds kAnswerPatience{5000};

} // namespace

int RunShow(const std::vector<std::string>& args, std::ostream&)
{
    // No value options or flags are known here, so any dash argument is refused as unknown.
    const ParsedOptions options = ParseOptions(args, 1, {}, {});
    if (!options.positional.empty()) throw VelmoraError("--show takes no arguments (see velmora --help)");
    const std::string server = ShowRequestServerName();
    switch (SendShowRequest(server, kAnswerPatience)) {
    case ShowRequestResult::Shown:
        return 0;
    case ShowRequestResult::NoInstance:
        throw VelmoraError("No Velmora window is running (nothing listens at " + server + ")");
    case ShowRequestResult::NoAnswer:
        // NoAnswer leaves the switch and throws below, as any other value would.
        break;
    }
    throw VelmoraError("The running Velmora did not answer the show request (at " + server + ")");
}

} // namespace velmora::cli
