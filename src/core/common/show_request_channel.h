#pragma once

#include <string>
#include <string_view>

namespace velmora {

// The show request: `velmora --show` asks the running window to come to the
// front over a local socket of the user's own. The running program accepts
// exactly this message on it, answers with kShowRequestAnswer, and drops
// anything else.
inline constexpr std::string_view kShowRequestMessage = "velmora show 1\n";
inline constexpr std::string_view kShowRequestAnswer = "shown\n";

// The server's name for this user, the same on both sides. Linux and
// macOS: the socket's full path, $XDG_RUNTIME_DIR/velmora-show when that is
// set (a folder of the user's own), else velmora-show-UID in $TMPDIR or
// /tmp. Windows: the name of the pipe under \\.\pipe\, velmora-show- and
// the user's name.
std::string ShowRequestServerName();

} // namespace velmora
