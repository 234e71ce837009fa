// The image button on a live translucent dialog: picture choice, compositions it asks for, and
// its reaction to real pointer input and to enabling.
#include <gtest/gtest.h>

#include "TranslucentProbes.h"
#include "resource.h"
#include "support/MessagePump.h"
#include "support/SyntheticInput.h"

namespace {

using namespace translucenttest;
using testsupport::MovePointerTo;
using testsupport::PumpUntil;

// Each state picture gets its own opaque colour, so the pixel at the button's centre in the last
// composition identifies the slot shown.
constexpr Gdiplus::ARGB normal = 0xFFFF0000;
constexpr Gdiplus::ARGB disabled = 0xFF404040;
constexpr Gdiplus::ARGB hover = 0xFF00FF00;
constexpr Gdiplus::ARGB pressed = 0xFF0000FF;
constexpr Gdiplus::ARGB checked = 0xFFFFFF00;
// An 80 by 40 rectangle, the same size as the pictures Open creates.
constexpr RECT buttonRect{50, 100, 130, 140}; // client coordinates
// Lies outside buttonRect, so moving there takes the pointer off the button.
constexpr POINT body{300, 250};               // a point of the dialog's own picture

// A dialog whose button 1000 has the pictures `colours` (0: empty slot) at buttonRect.
class ButtonTest : public testing::Test {
protected:
    // Called once per case by the table-driven tests; assigning m_dialog destroys the previous
    // dialog.
    void Open(const std::array<Gdiplus::ARGB, StateCount>& colours)
    {
        m_dialog = std::make_unique<ProbeDialog>(SolidImage(400, 300, gray));
        m_dialog->setUp = [colours](ProbeDialog& d) {
            d.buttons[0].SetStateImages(SolidStateImages(80, 40, colours));
            d.AddRenderChild(&d.buttons[0]);
            // The window size equals the picture size, so the button covers buttonRect exactly.
            d.buttons[0].MoveWindow(buttonRect.left, buttonRect.top, 80, 40);
        };
        ASSERT_TRUE(m_dialog->Create());
        // Compositions made while opening are not counted, so each test's request counts start
        // from zero.
        m_dialog->requests = 0;
    }
    ProbeDialog& Dialog() { return *m_dialog; }
    ProbeButton& Button() { return m_dialog->buttons[0]; }
    // Compared by pointer with m_currentImage to tell which slot the button shows.
    Gdiplus::Image* Slot(StateSlot slot) { return Button().m_stateImages[slot]; }
    // The colour the last composition shows at the button's centre.
    std::uint32_t Shown() { return m_dialog->last.At(m_dialog->CentreOf(Button())); }
    // ClientToScreen converts in place, so the argument, taken by value, is returned converted.
    POINT Screen(POINT client)
    {
        m_dialog->ClientToScreen(&client);
        return client;
    }
    // Rests the pointer on the button until it reports hover.
    void Hover()
    {
        ASSERT_TRUE(MovePointerTo(Screen(Dialog().CentreOf(Button()))));
        // MovePointerTo returns once the cursor is there, but the button learns of it only from
        // dispatched messages, hence the second wait.
        ASSERT_TRUE(PumpUntil([&] { return Button().m_hover; }));
    }
    void TearDown() override
    {
        // Releases the left button in case a test stopped while it was down, so the next test does
        // not start with it held.
        testsupport::ReleaseLeftButton();
        MovePointerTo(POINT{5, 5}); // away from the next test's windows
        m_dialog.reset();
    }

private:
    std::unique_ptr<ProbeDialog> m_dialog;
};

TEST_F(ButtonTest, SetStateImagesShowsSlotZeroAndSizesTheWindowToIt)
{
    // Slots 1 and 4 (disabled and checked) are left empty.
    Open({normal, 0, hover, pressed, 0});
    RECT rect{};
    Button().GetWindowRect(&rect);
    Dialog().ScreenToClient(&rect);
    EXPECT_EQ(rect.left, buttonRect.left);
    EXPECT_EQ(rect.top, buttonRect.top);
    EXPECT_EQ(Button().m_currentImage, Slot(StateNormal));
    EXPECT_EQ(Shown(), Premultiplied(normal));

    // Replacing the pictures resizes the window and keeps its place.
    Button().SetStateImages(SolidStateImages(30, 20, {hover, 0, 0, 0, 0}));
    Button().GetWindowRect(&rect);
    Dialog().ScreenToClient(&rect);
    EXPECT_EQ(rect.left, buttonRect.left);
    EXPECT_EQ(rect.top, buttonRect.top);
    EXPECT_EQ(rect.right - rect.left, 30);
    EXPECT_EQ(rect.bottom - rect.top, 20);
    // Replacing the pictures asked for no composition, so the count reset by Open is still zero.
    EXPECT_EQ(Dialog().requests, 0);
}

TEST_F(ButtonTest, EachFlagCombinationShowsItsSlotAndOnlyAChangeComposes)
{
    struct Case {
        std::array<Gdiplus::ARGB, StateCount> colours;
        bool hover, pressed, disabled, checked;
        StateSlot shown;
    };
    const std::array<Gdiplus::ARGB, StateCount> all{normal, disabled, hover, pressed, checked};
    const std::array<Gdiplus::ARGB, StateCount> sign{normal, 0, hover, pressed, 0};
    // Pressed without hover shows normal, and hover outranks disabled and checked. With the sign
    // pictures, a wanted slot that is empty shows normal instead.
    const Case cases[] = {
        {all, true, true, false, false, StatePressed},
        {all, true, false, true, true, StateHover},
        {all, false, true, true, false, StateDisabled},
        {all, false, false, false, true, StateChecked},
        {all, false, true, false, false, StateNormal},
        {sign, true, true, true, true, StatePressed},
        {sign, true, false, false, false, StateHover},
        {sign, false, false, true, false, StateNormal}, // no disabled picture: unchanged, no composition
        {sign, false, false, false, true, StateNormal}, // no checked picture
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "hover " << c.hover << " pressed " << c.pressed << " disabled "
                                        << c.disabled << " checked " << c.checked << " slot " << c.shown);
        Open(c.colours);
        ProbeButton& button = Button();
        button.m_hover = c.hover;
        button.m_pressed = c.pressed;
        button.m_disabled = c.disabled;
        button.m_checked = c.checked;
        // The flags are set directly and RefreshImage is called by hand, so only the slot choice
        // is tested, with no input involved.
        button.RefreshImage();
        EXPECT_EQ(button.m_currentImage, Slot(c.shown));
        // Open leaves the normal slot showing, so only a different slot is a change, and it asks
        // for exactly one composition.
        const int expectedRequests = c.shown == StateNormal ? 0 : 1;
        EXPECT_EQ(Dialog().requests, expectedRequests);
        EXPECT_EQ(Shown(), Premultiplied(c.colours[c.shown]));
        button.RefreshImage(); // nothing changed since
        EXPECT_EQ(Dialog().requests, expectedRequests);
    }
}

TEST_F(ButtonTest, EnableMessagesDisableForEveryValueButOne)
{
    // `requests` is the running total expected after each step, not the count for that step alone.
    struct Step { WPARAM wParam; bool disabled; int requests; };
    struct Case { std::array<Gdiplus::ARGB, StateCount> colours; std::vector<Step> steps; };
    // Every nonzero wParam, not just 1, enables: 2 and 0xFFFF disable. Repeating a value composes
    // nothing more, so the count rises only when the look flips.
    const Case cases[] = {
        {{normal, disabled, hover, pressed, 0},
         {{0, true, 1}, {0, true, 1}, {1, false, 2}, {1, false, 2}, {2, true, 3}, {1, false, 4}, {0xFFFF, true, 5}}},
        // Without a disabled picture the look never changes, so nothing is composed.
        {{normal, 0, hover, pressed, 0}, {{0, true, 0}, {1, false, 0}}},
    };
    for (const Case& c : cases) {
        Open(c.colours);
        for (const Step& step : c.steps) {
            SCOPED_TRACE(testing::Message() << "WM_ENABLE " << step.wParam);
            Button().SendMessage(WM_ENABLE, step.wParam);
            EXPECT_EQ(Button().m_disabled, step.disabled);
            EXPECT_EQ(Dialog().requests, step.requests);
            // The disabled picture shows only when the button is disabled and that slot has a
            // picture; otherwise normal stays.
            const StateSlot slot = step.disabled && c.colours[StateDisabled] != 0 ? StateDisabled : StateNormal;
            EXPECT_EQ(Button().m_currentImage, Slot(slot));
        }
    }
}

TEST_F(ButtonTest, AttachingReadsTheDisabledState)
{
    ProbeDialog dialog(SolidImage(400, 300, gray));
    // Disables the control behind buttons[1] before the dialog attaches, so that button must read
    // the state from its window while buttons[0] stays enabled.
    dialog.beforeAttach = [](HWND d) { ::EnableWindow(::GetDlgItem(d, IDC_PAYMENT_BUTTON), FALSE); };
    ASSERT_TRUE(dialog.Create());
    EXPECT_FALSE(dialog.buttons[0].m_disabled);
    EXPECT_TRUE(dialog.buttons[1].m_disabled);
}

TEST_F(ButtonTest, RestingPointerHoversAndLeavingRestoresWithOneCompositionEach)
{
    Open({normal, 0, hover, pressed, 0});
    Hover();
    // Hover tracking is on while the pointer rests on the button; the checks after moving to
    // `body` show that leaving clears it.
    EXPECT_TRUE(Button().m_tracking);
    EXPECT_EQ(Dialog().requests, 1);
    EXPECT_EQ(Button().m_currentImage, Slot(StateHover));
    EXPECT_EQ(Shown(), Premultiplied(hover));

    ASSERT_TRUE(MovePointerTo(Screen(body)));
    ASSERT_TRUE(PumpUntil([&] { return !Button().m_hover; }));
    EXPECT_FALSE(Button().m_tracking);
    // Leaving composes once, for the return to the normal picture.
    EXPECT_EQ(Dialog().requests, 2);
    EXPECT_EQ(Shown(), Premultiplied(normal));

    // Tracking is asked for again on the next move over the button.
    Hover();
    // A third composition shows that hover was tracked again after the earlier leave.
    EXPECT_EQ(Dialog().requests, 3);
}

// Resting on a hovered button, the tracking that stays asks for nothing sooner than the system's
// hover time: where it polls in the client's thread, a 1 ms hover kept it polling that often.
TEST_F(ButtonTest, RestingPointerKeepsNoTrackingFasterThanTheHoverTime)
{
    Open({normal, 0, hover, pressed, 0});
    Hover();
    UINT hoverMs = 0;
    ::SystemParametersInfoW(SPI_GETMOUSEHOVERTIME, 0, &hoverMs, 0);
    // TME_QUERY fills the structure with the mouse tracking now active.
    TRACKMOUSEEVENT tracking{sizeof(tracking), TME_QUERY, nullptr, 0};
    ASSERT_TRUE(::TrackMouseEvent(&tracking));
    EXPECT_EQ(tracking.hwndTrack, Button().m_hWnd);
    // A hover time below the system's would mean the tracking polls more often than a normal hover
    // needs.
    EXPECT_GE(tracking.dwHoverTime, hoverMs);
}

TEST_F(ButtonTest, HoverWithoutAHoverPictureComposesNothing)
{
    // The hover slot (index 2) is empty, so hovering changes nothing visible and asks for no
    // composition.
    Open({normal, 0, 0, pressed, 0});
    Hover();
    EXPECT_EQ(Dialog().requests, 0);
    EXPECT_EQ(Button().m_currentImage, Slot(StateNormal));
}

TEST_F(ButtonTest, PressAndReleaseInsideClicksOnce)
{
    Open({normal, 0, hover, pressed, 0});
    Hover();
    testsupport::PressLeftButton();
    // The press travels through the input queue, so the test waits until the button has processed
    // it.
    ASSERT_TRUE(PumpUntil([&] { return Button().m_pressed; }));
    EXPECT_EQ(Shown(), Premultiplied(pressed));
    // The button holds capture while pressed, so the later release reaches it even off the button.
    EXPECT_EQ(::GetCapture(), Button().m_hWnd);

    testsupport::ReleaseLeftButton();
    ASSERT_TRUE(PumpUntil([&] { return !Button().m_pressed && !Dialog().clicks.empty(); }));
    // Keeps pumping after the first click so a duplicate click would still show up in `clicks`.
    testsupport::PumpFor(100);
    EXPECT_EQ(Dialog().clicks, std::vector<UINT>{IDC_HOME_BUTTON});
    EXPECT_TRUE(Button().m_hover);
    EXPECT_FALSE(Button().m_checked);
    EXPECT_EQ(Shown(), Premultiplied(hover));
}

TEST_F(ButtonTest, ReleaseOutsideClearsHoverAndDoesNotClick)
{
    // To the right of the button, and left of and above it (negative client coordinates).
    const POINT outside[] = {{200, 120}, {buttonRect.left - 10, buttonRect.top - 10}};
    // Each point gets a freshly opened dialog, so no state from the previous release carries over.
    for (const POINT at : outside) {
        SCOPED_TRACE(testing::Message() << "release at " << at.x << "," << at.y);
        Open({normal, 0, hover, pressed, 0});
        Hover();
        testsupport::PressLeftButton();
        ASSERT_TRUE(PumpUntil([&] { return Button().m_pressed; }));
        ASSERT_TRUE(MovePointerTo(Screen(at)));
        testsupport::ReleaseLeftButton();
        ASSERT_TRUE(PumpUntil([&] { return !Button().m_pressed; }));
        testsupport::PumpFor(100);
        EXPECT_FALSE(Button().m_hover);
        EXPECT_FALSE(Button().m_checked);
        EXPECT_TRUE(Dialog().clicks.empty());
        EXPECT_EQ(Button().m_currentImage, Slot(StateNormal));
        EXPECT_EQ(Shown(), Premultiplied(normal));
        // Capture ends with the release even though the pointer is outside.
        EXPECT_EQ(::GetCapture(), nullptr);
    }
}

TEST_F(ButtonTest, ReleaseOutsideLeavesTheCheckStateAlone)
{
    Open({normal, 0, hover, pressed, checked});
    // BS_AUTOCHECKBOX in the low style byte makes a release inside toggle the check, so an
    // unchanged check state here shows the release did not count as inside.
    Button().ModifyStyle(0xFF, BS_AUTOCHECKBOX);
    Button().m_hover = true;
    Button().m_checked = true;
    // Sent directly, not through input, so the release at (-3, -2) is outside the client area
    // without moving the pointer.
    Button().SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 10));
    Button().SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(-3, -2));
    EXPECT_FALSE(Button().m_hover);
    EXPECT_TRUE(Button().m_checked); // left alone outside
    // Hover is cleared and the button is still checked, so the checked picture shows.
    EXPECT_EQ(Button().m_currentImage, Slot(StateChecked));
}

TEST_F(ButtonTest, CheckStyleTogglesOnEachReleaseInsideAndShowsOnceThePointerLeaves)
{
    Open({normal, 0, hover, pressed, checked});
    Button().ModifyStyle(0xFF, BS_AUTOCHECKBOX);
    // Three releases in a row, starting from unchecked as opened, so the expected state
    // alternates.
    for (bool expected : {true, false, true}) {
        SCOPED_TRACE(testing::Message() << "checked " << expected);
        testsupport::PumpFor(::GetDoubleClickTime() + 50); // a quick second press would be a double click
        Hover();
        testsupport::PressLeftButton();
        ASSERT_TRUE(PumpUntil([&] { return Button().m_pressed; }));
        testsupport::ReleaseLeftButton();
        ASSERT_TRUE(PumpUntil([&] { return !Button().m_pressed; }));
        EXPECT_EQ(Button().m_checked, expected);
        EXPECT_EQ(Shown(), Premultiplied(hover)); // hover beats checked

        ASSERT_TRUE(MovePointerTo(Screen(body)));
        ASSERT_TRUE(PumpUntil([&] { return !Button().m_hover; }));
        // Once hover ends, the checked picture shows after a toggle to checked, and the normal
        // picture after a toggle back.
        EXPECT_EQ(Shown(), Premultiplied(expected ? checked : normal));
    }
}

} // namespace
