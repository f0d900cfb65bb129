#pragma once

#include <QString>

namespace velmora {

// Where the settings live: beside the executable, named after it with the
// extension ".ini", when that folder can be written; otherwise in the user's
// configuration folder (an installed program's folder usually cannot be).
QString DefaultSettingsFileName();

} // namespace velmora
