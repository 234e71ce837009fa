// A dialog from one of the client's templates with a browser control as a member.
#pragma once

#include "framework/Dialog.h"

namespace browsertest {

template <class Control> class BrowserDialog : public CDialog {
public:
    explicit BrowserDialog(UINT templateId) { Create(templateId); }
    ~BrowserDialog() override { DestroyWindow(); }
    Control browser;
};

} // namespace browsertest
