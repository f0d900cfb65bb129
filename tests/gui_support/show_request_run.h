#pragma once

#include <QString>

namespace velmora::test {

struct ShowRun {
    int status = -1;
    QString err;
};

// Runs `velmora --show` of this build while this process goes on serving
// its events, so a window or server here can answer it.
ShowRun RunShow();

} // namespace velmora::test
