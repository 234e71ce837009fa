/*
 * Registers the run-time type information of CDialogEx, with CDialog as its base.
 */
#include "framework/DialogEx.h"

IMPLEMENT_DYNAMIC(CDialogEx, CDialog)
