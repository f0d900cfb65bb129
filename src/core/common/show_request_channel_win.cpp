#include "common/show_request_channel.h"

#include <windows.h>

#include <iterator>

namespace velmora {

std::string ShowRequestServerName()
{
    // Named pipes are one namespace for the whole machine: the user's name
    // keeps the users' requests apart.
    wchar_t name[257] = {};
    DWORD length = static_cast<DWORD>(std::size(name));
    std::string user = "unknown";
    if (GetUserNameW(name, &length) && length > 1) {
        const int wide = static_cast<int>(length - 1);  // without the closing zero
        const int bytes = WideCharToMultiByte(CP_UTF8, 0, name, wide, nullptr, 0, nullptr, nullptr);
        if (bytes > 0) {
            user.assign(static_cast<size_t>(bytes), '\0');
            WideCharToMultiByte(CP_UTF8, 0, name, wide, user.data(), bytes, nullptr, nullptr);
        }
    }
    return "velmora-show-" + user;
}

} // namespace velmora
