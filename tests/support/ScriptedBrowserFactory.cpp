/*
 * Installs a factory that hands out a new ScriptedBrowser for each request while this object
 * lives, keeps each one in `created`, and puts the previous factory back when it goes.
 */
#include "support/ScriptedBrowserFactory.h"

#include <utility>

namespace testsupport {

ScriptedBrowserFactory::ScriptedBrowserFactory()
    : m_previous(SetWebBrowserFactory([this]() -> ComPtr<IOleObject> {
          // An empty pointer is what the views get when no control can be made.
          if (!available) {
              return {};
          }
          created.push_back(ScriptedBrowser::Create());
          return ComPtr<IOleObject>::Share(static_cast<IOleObject*>(created.back().Get()));
      }))
{
}

ScriptedBrowserFactory::~ScriptedBrowserFactory() { SetWebBrowserFactory(std::move(m_previous)); }

} // namespace testsupport
