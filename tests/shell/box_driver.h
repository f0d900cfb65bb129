#pragma once

#include <functional>

#include "shell/question_box.h"
#include "shell/question_box_form.h"

namespace velmora::test {

// A desktop of one monitor `width` × `height` (its work area 40 pixels
// lower), the pointer at `pointer`, boxes placed by the program.
DialogDesktop FixedDesktop(int width, int height, QPoint pointer);

// Shows a box with `show` and runs `act` on its window once it is up; a box
// that `act` leaves open is closed after a while with -99, so a failing test
// cannot hang. Returns what `show` returns.
int WhileShown(const std::function<int()>& show, const std::function<void(TVraagForm&)>& act);

} // namespace velmora::test
