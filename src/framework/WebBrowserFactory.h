// Where browser views get their control object. Production code always gets the system's web
// browser control; a test can install its own factory here, the one seam between the views and
// the web engine.
#pragma once

#include <ole2.h>

#include <functional>

#include "framework/ComPtr.h"

using WebBrowserFactory = std::function<ComPtr<IOleObject>()>;

// Installs the factory for controls created from now on; an empty one restores the system
// control. Returns the factory that was installed before.
WebBrowserFactory SetWebBrowserFactory(WebBrowserFactory factory);

// A new, not yet hosted control object; null when none can be created.
ComPtr<IOleObject> CreateWebBrowserObject();
