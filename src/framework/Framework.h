// Everything the client classes build on.
#pragma once

#include "framework/Brush.h"
#include "framework/ComPtr.h"
#include "framework/Dialog.h"
#include "framework/DialogEx.h"
#include "framework/GdiObject.h"
#include "framework/GdiplusSession.h"
#include "framework/HtmlView.h"
#include "framework/Menu.h"
#include "framework/ToolTipCtrl.h"
#include "framework/WinApp.h"
#include "framework/Wnd.h"
