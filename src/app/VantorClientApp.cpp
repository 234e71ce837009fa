#include "app/VantorClientApp.h"

#include "app/EditionProfile.h"
#include "app/LoginBackground.h"

namespace {
// Rows of transparent band above the background picture, where the logo may reach.
constexpr int logoBand = 50;
} // namespace

CVantorClientApp::CVantorClientApp() : CWinApp(nullptr) {}

CVantorClientApp::~CVantorClientApp() = default;

bool CVantorClientApp::StartGdiplus()
{
    m_gdiplus.emplace();
    return m_gdiplus->Started();
}

BOOL CVantorClientApp::InitInstance()
{
    CWinApp::InitInstance();
    AfxEnableControlContainer();
    ApplyEditionOverrides();
    if (!StartGdiplus()) {
        return FALSE; // nothing can be drawn: end before any window exists
    }
    SkinImage background = ComposeLoginBackground();
    (void)background;
    return TRUE;
}

int CVantorClientApp::ExitInstance()
{
    m_gdiplus.reset();
    return CWinApp::ExitInstance();
}

void CVantorClientApp::SetUpLoginWindow() {}

SkinImage CVantorClientApp::LoadLogoImage()
{
    return LoadPngResource(static_cast<WORD>(g_profile.logoImageId));
}

SkinImage CVantorClientApp::LoadLoginBackground()
{
    return LoadPngResource(LoginBackgroundId(clientUrl));
}

SkinImage CVantorClientApp::ComposeLoginBackground()
{
    SkinImage logo = LoadLogoImage();
    SkinImage picture = LoadLoginBackground();
    const int width = static_cast<int>(picture->GetWidth());
    const int height = static_cast<int>(picture->GetHeight());
    SkinImage canvas = NewTransparentImage(width, height + logoBand);
    Gdiplus::Graphics graphics(canvas.get());
    graphics.DrawImage(picture.get(), Gdiplus::Rect(0, logoBand, width, height), 0, 0, width, height,
                       Gdiplus::UnitPixel);
    const int logoWidth = static_cast<int>(logo->GetWidth());
    const int logoHeight = static_cast<int>(logo->GetHeight());
    graphics.DrawImage(logo.get(), Gdiplus::Rect(g_profile.logoPos.x, g_profile.logoPos.y, logoWidth, logoHeight),
                       0, 0, logoWidth, logoHeight, Gdiplus::UnitPixel);
    return canvas;
}
