// Installs the browser factory seam for a test: every browser view created while this object
// lives gets a new ScriptedBrowser instead of the system control.
#pragma once

#include <vector>

#include "framework/WebBrowserFactory.h"
#include "support/ScriptedBrowser.h"

namespace testsupport {

class ScriptedBrowserFactory {
public:
    ScriptedBrowserFactory();
    ScriptedBrowserFactory(const ScriptedBrowserFactory&) = delete;
    ScriptedBrowserFactory& operator=(const ScriptedBrowserFactory&) = delete;
    ~ScriptedBrowserFactory();

    std::vector<ComPtr<ScriptedBrowser>> created;
    ScriptedBrowser& Last() { return *created.back().Get(); }
    // When false the factory gives nothing, as on a machine without the control.
    bool available = true;

private:
    WebBrowserFactory m_previous;
};

} // namespace testsupport
