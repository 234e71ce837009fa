// Whether another program could register Ctrl+1 right now: the client holds it while it runs and
// must give it back when it ends.
#pragma once

namespace testsupport {

bool HotKeyFree();

} // namespace testsupport
