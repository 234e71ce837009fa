#include "app/KestrinApp.h"

// The one application object; the framework's entry point works on it.
static CKestrinApp theApp;
