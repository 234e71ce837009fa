// What a translucent dialog shows where none of its drawn controls lies. The dialog asks for it a
// part at a time, whenever a part must be drawn again, so that nothing of it is kept aside.
#pragma once

#include <windows.h>

#include "edition/SkinImages.h"

class Backdrop {
public:
    virtual ~Backdrop() = default;

    // The whole backdrop's size, which is the dialog's.
    virtual SIZE Size() const = 0;
    // A straight-alpha 32-bit ARGB picture of `area` (top-left coordinates, inside Size()); an
    // image whose width reads 0 when it could not be made.
    virtual SkinImage Compose(const RECT& area) const = 0;
};
