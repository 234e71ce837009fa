// The extended dialog adds nothing the client uses beyond CDialog.
#pragma once

#include "framework/Dialog.h"

class CDialogEx : public CDialog {
    DECLARE_DYNAMIC(CDialogEx)
public:
    using CDialog::CDialog;
};
