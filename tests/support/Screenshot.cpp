/*
 * Copies a screen area into a bitmap compatible with the screen, then saves it through GDI+ with
 * the built-in PNG encoder after creating the target's folders.
 */
#include "support/Screenshot.h"

#include <objidl.h>
#include <gdiplus.h>

#include <filesystem>

#include "framework/GdiObject.h"

namespace testsupport {

namespace {
// The PNG encoder built into GDI+.
const CLSID pngEncoder = {0x557cf406, 0x1a04, 0x11d3, {0x9a, 0x73, 0x00, 0x00, 0xf8, 0x1e, 0xf3, 0x2e}};
} // namespace

bool SaveScreenshot(const RECT& area, const std::wstring& path)
{
    const int width = area.right - area.left;
    const int height = area.bottom - area.top;
    WindowDC screen(nullptr);
    MemoryDC memory(screen.Get());
    GdiObject<HBITMAP> bitmap(::CreateCompatibleBitmap(screen.Get(), width, height));
    {
        // The bitmap is selected only for the blit. This scope ends before GDI+ wraps it, because
        // a Gdiplus::Bitmap is not to be built from a bitmap still selected into a DC.
        SelectedObject selected(memory.Get(), bitmap.Get());
        ::BitBlt(memory.Get(), 0, 0, width, height, screen.Get(), area.left, area.top, SRCCOPY);
    }
    std::error_code ignored;
    // Errors here are ignored; a folder that cannot be made shows up as a failed Save.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
    Gdiplus::Bitmap image(bitmap.Get(), nullptr);
    return image.Save(path.c_str(), &pngEncoder, nullptr) == Gdiplus::Ok;
}

} // namespace testsupport
