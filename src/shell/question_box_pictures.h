#pragma once

#include <QPixmap>

#include "shell/question_box_types.h"

namespace velmora {

// The picture of the question box for `image` (imQuestion, imInfo or
// imError), 43 × 66 pixels on a transparent ground: a round sign with a
// question mark, an "i" or a cross. Drawn here, so no image file is needed.
QPixmap QuestionBoxPicture(TuImage image);

} // namespace velmora
