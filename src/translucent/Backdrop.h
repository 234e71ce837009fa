// What a translucent dialog shows where none of its drawn controls lies. The dialog asks for it a
// part at a time, whenever a part must be drawn again, so that nothing of it is kept aside.
#pragma once

#include <windows.h>

#include <functional>
#include <memory>

#include "framework/DisplayScale.h"
#include "translucent/PremultipliedSurface.h"

class Backdrop {
public:
    virtual ~Backdrop() = default;

    // The whole backdrop's size, which is the dialog's.
    virtual SIZE Size() const = 0;
    // Writes `area` (top-left coordinates, inside Size()) of the backdrop over the same place of
    // `surface`, a surface of Size(), and nothing outside it; false when it could not.
    virtual bool Draw(PremultipliedSurface& surface, const RECT& area) const = 0;
};

// Composes a dialog's backdrop for a display scale, whenever the dialog's scale changes.
using BackdropSource = std::function<std::unique_ptr<Backdrop>(DisplayScale)>;
