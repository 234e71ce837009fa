// Dialog templates 102 (login window), 147 (its companion) and 160 (game window): what the
// templates say, and the windows the system makes of them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "DialogTemplate.h"
#include "resource.h"
#include "support/RectComparison.h"

namespace resourcestest {
namespace {

constexpr WORD kButton = 0x80;
constexpr WORD kStatic = 0x82;
// The exact style every push button must carry; the default button adds BS_DEFPUSHBUTTON.
constexpr DWORD kPushButton = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON;
constexpr DWORD kPlaceholder = WS_CHILD | WS_VISIBLE | WS_GROUP | SS_LEFT;

// One control as the template must hold it. A box that IsRectEmpty treats as empty means only
// size, or only the bounds, is checked.
struct ExpectedControl {
    DWORD id;
    WORD classAtom;
    const wchar_t* text;
    DWORD style;
    RECT box;  // exact box in dialog units, or empty when the window places the control itself
    SIZE size; // with an empty box: the size in dialog units, {0, 0} for any
};

// One template to check; name becomes the test's suffix.
struct ExpectedTemplate {
    WORD id;
    const char* name;
    DWORD style;
    DWORD exStyle;
    int width;
    int height;
    const wchar_t* title;
    std::vector<ExpectedControl> controls;
};

// Boxes are written left, top, left + cx, top + cy, so the companion browser is 63, 50, 276, 119
// from x 63, y 50, cx 213, cy 69.
const std::vector<ExpectedTemplate> kTemplates = {
    {IDD_LOGIN, "Login",
     DS_SETFONT | DS_MODALFRAME | DS_FIXEDSYS | WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU,
     WS_EX_APPWINDOW, 454, 200, L"Brinehold",
     {
         {IDOK, kButton, L"OK", kPushButton | BS_DEFPUSHBUTTON, {}, {}},
         {IDCANCEL, kButton, L"Cancel", kPushButton, {}, {}},
         {IDC_HOME_BUTTON, kButton, L"", kPushButton, {}, {50, 14}},
         {IDC_PAYMENT_BUTTON, kButton, L"", kPushButton, {}, {50, 14}},
         {IDC_FORUM_BUTTON, kButton, L"", kPushButton, {}, {50, 14}},
         {IDC_SUPPORT_BUTTON, kButton, L"", kPushButton, {}, {50, 14}},
         {IDC_CLOSE_BUTTON, kButton, L"", kPushButton, {}, {50, 14}},
         {IDC_MINIMIZE_BUTTON, kButton, L"", kPushButton, {}, {50, 14}},
         {IDC_LOADING_LABEL, kStatic, L"", kPlaceholder, {}, {}},
     }},
    {IDD_COMPANION, "Companion", 0x80080048, 0, 316, 183, L"",
     {{IDC_LOGIN_BROWSER, kStatic, L"Static", kPlaceholder, {63, 50, 63 + 213, 50 + 69}, {}}}},
    {IDD_GAME, "Game", WS_POPUP | DS_SETFONT | DS_FIXEDSYS, 0, 424, 182, L"",
     {{IDC_GAME_BROWSER, kStatic, L"Static", kPlaceholder, {89, 46, 89 + 81, 46 + 19}, {}}}},
};

// First item with that id, or nullptr when the template has none.
const DialogItemTemplate* FindItem(const DialogTemplate& dialog, DWORD id)
{
    for (const DialogItemTemplate& item : dialog.items)
        if (item.id == id)
            return &item;
    return nullptr;
}

class DialogTemplateTest : public testing::TestWithParam<ExpectedTemplate> {};

TEST_P(DialogTemplateTest, TemplateHasTheStylesSizeFontTitleAndControls)
{
    const ExpectedTemplate& expected = GetParam();
    DialogTemplate dialog = ReadDialogTemplate(expected.id);
    ASSERT_TRUE(dialog.found);
    EXPECT_EQ(dialog.style, expected.style);
    EXPECT_EQ(dialog.exStyle, expected.exStyle);
    EXPECT_EQ(dialog.width, expected.width);
    EXPECT_EQ(dialog.height, expected.height);
    EXPECT_EQ(dialog.title, expected.title);
    // All three templates must use 8-point MS Shell Dlg.
    EXPECT_EQ(dialog.pointSize, 8);
    EXPECT_EQ(dialog.typeface, L"MS Shell Dlg");
    // Equal counts, together with every expected id being found, mean the template holds no extra
    // controls.
    EXPECT_EQ(dialog.items.size(), expected.controls.size());
    for (const ExpectedControl& control : expected.controls) {
        SCOPED_TRACE("control " + std::to_string(control.id));
        const DialogItemTemplate* item = FindItem(dialog, control.id);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->classAtom, control.classAtom);
        EXPECT_EQ(item->text, control.text);
        EXPECT_EQ(item->style, control.style);
        EXPECT_EQ(item->exStyle, 0u);
        // Exact box, fixed size, or neither: OK, Cancel and the loading label are placed by the
        // window, so only the bounds below apply to them.
        if (!IsRectEmpty(&control.box)) {
            EXPECT_EQ(item->box, control.box);
        } else if (control.size.cx != 0) {
            EXPECT_EQ(item->box.right - item->box.left, control.size.cx);
            EXPECT_EQ(item->box.bottom - item->box.top, control.size.cy);
        }
        // Every control must lie within the dialog's own width and height in dialog units.
        EXPECT_GE(item->box.left, 0);
        EXPECT_GE(item->box.top, 0);
        EXPECT_LE(item->box.right, expected.width);
        EXPECT_LE(item->box.bottom, expected.height);
    }
}

// Returns FALSE for every message, so the window shows only what the template and default dialog
// handling give it.
INT_PTR CALLBACK QuietDialogProc(HWND, UINT, WPARAM, LPARAM) { return FALSE; }

// Window destroys the dialog when it goes out of scope, including when an ASSERT leaves the test
// early.
struct WindowDestroyer {
    void operator()(HWND window) const { DestroyWindow(window); }
};
using Window = std::unique_ptr<HWND__, WindowDestroyer>;

std::wstring TextOf(HWND window)
{
    // Zero-filled, so a failed call yields an empty string; longer text is cut to 255 characters.
    wchar_t text[256] = L"";
    GetWindowTextW(window, text, 256);
    return text;
}

std::wstring ClassOf(HWND window)
{
    wchar_t name[64] = L"";
    GetClassNameW(window, name, 64);
    return name;
}

TEST_P(DialogTemplateTest, CreatesAWindowWithThoseStylesAndControls)
{
    const ExpectedTemplate& expected = GetParam();
    // The same template turned into a real modeless window, to check what the system makes of it.
    Window dialog(CreateDialogParamW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(expected.id), nullptr,
                                     QuietDialogProc, 0));
    ASSERT_TRUE(dialog);
    const DWORD style = static_cast<DWORD>(GetWindowLongW(dialog.get(), GWL_STYLE));
    const DWORD exStyle = static_cast<DWORD>(GetWindowLongW(dialog.get(), GWL_EXSTYLE));
    EXPECT_TRUE(style & WS_POPUP);
    EXPECT_EQ(style & WS_CAPTION, expected.style & WS_CAPTION);
    EXPECT_EQ(style & WS_SYSMENU, expected.style & WS_SYSMENU);
    EXPECT_EQ(IsWindowVisible(dialog.get()) != FALSE, (expected.style & WS_VISIBLE) != 0);
    EXPECT_EQ(exStyle & WS_EX_APPWINDOW, expected.exStyle & WS_EX_APPWINDOW);
    EXPECT_EQ(TextOf(dialog.get()), expected.title);

    // MapDialogRect turns the template's dialog units into pixels with the dialog's font, so the
    // client area must match the template size exactly.
    RECT client{}, expectedClient{0, 0, expected.width, expected.height};
    GetClientRect(dialog.get(), &client);
    MapDialogRect(dialog.get(), &expectedClient);
    EXPECT_EQ(client, expectedClient);

    for (const ExpectedControl& control : expected.controls) {
        SCOPED_TRACE("control " + std::to_string(control.id));
        HWND child = GetDlgItem(dialog.get(), static_cast<int>(control.id));
        ASSERT_NE(child, nullptr);
        EXPECT_EQ(GetParent(child), dialog.get());
        // The last argument TRUE makes the class name comparison ignore case.
        EXPECT_EQ(CompareStringOrdinal(ClassOf(child).c_str(), -1,
                                       control.classAtom == kButton ? L"Button" : L"Static", -1, TRUE),
                  CSTR_EQUAL);
        EXPECT_EQ(TextOf(child), control.text);
        // A child need be visible only when the dialog itself is created visible.
        EXPECT_TRUE(IsWindowVisible(child) || !(expected.style & WS_VISIBLE));
    }
}

// Names each instance from its row, e.g.
// Templates/DialogTemplateTest.CreatesAWindowWithThoseStylesAndControls/Login.
INSTANTIATE_TEST_SUITE_P(Templates, DialogTemplateTest, testing::ValuesIn(kTemplates),
                         [](const testing::TestParamInfo<ExpectedTemplate>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
} // namespace resourcestest
