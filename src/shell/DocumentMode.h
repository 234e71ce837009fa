// The document mode of the client's browser controls. Without a declaration the system's web
// browser control renders the pages of a program as an old document mode (no canvas, no current
// layout or script). The client declares the newest mode for its own executable name in the
// current user's browser emulation key; that value is all it touches in the registry.
#pragma once

#include <windows.h>

#include <string>

// The newest document mode, as the browser emulation key spells it.
constexpr DWORD newestDocumentMode = 11001;
// Below HKEY_CURRENT_USER.
constexpr wchar_t browserEmulationKey[] =
    L"Software\\Microsoft\\Internet Explorer\\Main\\FeatureControl\\FEATURE_BROWSER_EMULATION";

enum class DocumentModeDeclaration {
    AlreadyDeclared, // the value was there: nothing written
    Written,
    Failed, // missing or different, and the key cannot be written
};

// Declares the newest document mode for the running executable's file name, writing only when
// the value is missing or different. Must run before the first browser control is created.
DocumentModeDeclaration DeclareDocumentMode();
