// Which skin picture a caption button shows: the three state frames of one PNG resource. The
// settings button's picture is the edition's.
#pragma once

#include <windows.h>

#include "game/CaptionGeometry.h"

WORD CaptionButtonPicture(CaptionButton button);
