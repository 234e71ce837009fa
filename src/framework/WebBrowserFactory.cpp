/*
 * Creates browser control objects through the installed factory, and falls back to the system web
 * browser control when none is installed.
 */
#include "framework/WebBrowserFactory.h"

#include <exdisp.h>

#include <utility>

namespace {
// It starts empty, so the system control is used until SetWebBrowserFactory installs a factory.
WebBrowserFactory installedFactory;

ComPtr<IOleObject> CreateSystemWebBrowser()
{
    ComPtr<IOleObject> control;
    ::CoCreateInstance(CLSID_WebBrowser, nullptr, CLSCTX_INPROC_SERVER, __uuidof(IOleObject),
                       control.PutVoid());
    return control;
}
} // namespace

WebBrowserFactory SetWebBrowserFactory(WebBrowserFactory factory)
{
    return std::exchange(installedFactory, std::move(factory));
}

ComPtr<IOleObject> CreateWebBrowserObject()
{
    return installedFactory ? installedFactory() : CreateSystemWebBrowser();
}
