#include "support/SurfaceSnapshot.h"

namespace testsupport {

// Copies `width` pixels from each row in turn, so the snapshot is tightly packed top-down whatever
// the surface's row stride.
Snapshot SnapshotOf(const PremultipliedSurface& surface)
{
    Snapshot snapshot{surface.Width(), surface.Height(), {}};
    for (int y = 0; y < snapshot.height; ++y) {
        snapshot.pixels.insert(snapshot.pixels.end(), surface.Row(y), surface.Row(y) + snapshot.width);
    }
    return snapshot;
}

} // namespace testsupport
