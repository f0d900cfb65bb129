#pragma once

#include <QString>

#include <string>
#include <string_view>

namespace velmora {

// Model strings are bytes: UTF-8 where they are valid UTF-8, otherwise the
// Windows-1252 bytes of catalogue files made on Windows.
QString ToQString(std::string_view bytes);

// Text typed or chosen by the user goes back as UTF-8.
std::string FromQString(const QString& text);

} // namespace velmora
