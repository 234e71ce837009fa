// Dialogs from the executable's templates: creation hook, data exchange, commands, colours.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/Framework.h"
#include "resource.h"

namespace {

// Shared by every probe and test: each hook appends one entry, and each test clears it before the
// steps whose order it compares.
std::vector<std::string> journal;

class ProbeControl : public CWnd {
public:
    DWORD styleSeen = 0;
    // Runs when DDX_Control attaches a control, recording the style the control has at that moment
    // and its id.
    void PreSubclassWindow() override
    {
        styleSeen = GetStyle();
        journal.push_back("attach " + std::to_string(GetDlgCtrlID()));
    }
};

class ProbeDialog : public CDialog {
public:
    ProbeDialog() : CDialog(IDD_LOGIN) {}
    ProbeControl button;
    ProbeControl label;
    // Starts at 0xFFFF, which equals none of the CTLCOLOR_ kinds, so a test can tell that no
    // colour message has arrived yet.
    UINT ctlColorKind = 0xFFFF;

    // Logs 1 when the creation width is positive; Default() hands WM_CREATE on to default
    // processing and its result is returned.
    int OnCreate(LPCREATESTRUCTW cs)
    {
        journal.push_back("create " + std::to_string(cs->cx > 0));
        return static_cast<int>(Default());
    }
    BOOL OnInitDialog() override
    {
        // Logged before the base call, so in the expected journal "init dialog" comes before the
        // attach entries that data exchange adds.
        journal.push_back("init dialog");
        return CDialog::OnInitDialog();
    }
    void DoDataExchange(CDataExchange* dx) override
    {
        DDX_Control(dx, IDC_HOME_BUTTON, button);
        DDX_Control(dx, IDC_LOADING_LABEL, label);
    }
    void OnOK() override { journal.push_back("ok"); }
    void OnCancel() override { journal.push_back("cancel"); }
    HBRUSH OnCtlColor(HDC dc, CWnd* wnd, UINT kind)
    {
        ctlColorKind = kind;
        return CWnd::OnCtlColor(dc, wnd, kind);
    }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(ProbeDialog, CDialog)
    ON_WM_CREATE()
    ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

TEST(Dialog, SeesCreateBeforeInitDialogAndAttachesControlsWithTheirStyles)
{
    journal.clear();
    ProbeDialog dialog;
    ASSERT_TRUE(dialog.Create(IDD_LOGIN));
    // 1000 and 1011 are the ids of IDC_HOME_BUTTON and IDC_LOADING_LABEL, in the order
    // DoDataExchange attaches them.
    EXPECT_EQ(journal, (std::vector<std::string>{"create 1", "init dialog", "attach 1000", "attach 1011"}));
    EXPECT_EQ(dialog.button.m_hWnd, ::GetDlgItem(dialog.m_hWnd, IDC_HOME_BUTTON));
    EXPECT_TRUE(dialog.button.styleSeen & WS_VISIBLE);
    // The low four bits of a button style hold its type, and BS_PUSHBUTTON is 0 there.
    EXPECT_EQ(dialog.button.styleSeen & 0xF, static_cast<DWORD>(BS_PUSHBUTTON));
    EXPECT_EQ(CWnd::FromHandlePermanent(dialog.label.m_hWnd), &dialog.label);
    dialog.DestroyWindow();
}

TEST(Dialog, OkAndCancelCommandsReachTheirOverrides)
{
    ProbeDialog dialog;
    ASSERT_TRUE(dialog.Create(IDD_LOGIN));
    // Cleared after Create so that only the two command entries are compared.
    journal.clear();
    dialog.SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), reinterpret_cast<LPARAM>(::GetDlgItem(dialog, IDOK)));
    // A bare IDCANCEL with no notification code and no control handle must reach OnCancel just as
    // the button-click form reaches OnOK.
    dialog.SendMessage(WM_COMMAND, IDCANCEL);
    EXPECT_EQ(journal, (std::vector<std::string>{"ok", "cancel"}));
    dialog.DestroyWindow();
}

TEST(Dialog, ControlColourMessagesCarryTheirKind)
{
    ProbeDialog dialog;
    ASSERT_TRUE(dialog.Create(IDD_LOGIN));
    HDC dc = ::GetDC(dialog);
    dialog.SendMessage(WM_CTLCOLORDLG, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(dialog.m_hWnd));
    EXPECT_EQ(dialog.ctlColorKind, static_cast<UINT>(CTLCOLOR_DLG));
    dialog.SendMessage(WM_CTLCOLORBTN, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(dialog.button.m_hWnd));
    EXPECT_EQ(dialog.ctlColorKind, static_cast<UINT>(CTLCOLOR_BTN));
    ::ReleaseDC(dialog, dc);
    dialog.DestroyWindow();
}

TEST(Dialog, MissingTemplateCreatesNothing)
{
    CDialog dialog;
    // 4242 is an id with no dialog template, so Create fails and no window handle is left behind.
    EXPECT_FALSE(dialog.Create(4242));
    EXPECT_EQ(dialog.m_hWnd, nullptr);
}

TEST(Dialog, PlainOkEndsAModelessDialog)
{
    CDialog dialog;
    ASSERT_TRUE(dialog.Create(IDD_LOGIN));
    ASSERT_TRUE(dialog.IsWindowVisible());
    dialog.SendMessage(WM_COMMAND, IDOK);
    EXPECT_FALSE(dialog.IsWindowVisible());
    dialog.DestroyWindow();
}

} // namespace
