; The client writes its desktop shortcut at every start, pointing at itself. The uninstaller takes
; it away only while it still leads to the installed client: a shortcut of the same name that
; leads elsewhere (another copy of the client, or the player's own) stays.

!define CLSID_ShellLink "{00021401-0000-0000-C000-000000000046}"
!define IID_IShellLinkW "{000214F9-0000-0000-C000-000000000046}"
!define IID_IPersistFile "{0000010b-0000-0000-C000-000000000046}"

; Deletes LINK when the shell link it holds points at TARGET (compared without regard to case).
!macro DeleteShortcutTo LINK TARGET
  StrCpy $R2 ""
  System::Call 'ole32::CoCreateInstance(g "${CLSID_ShellLink}", p 0, i 1, g "${IID_IShellLinkW}", *p .R0) i .R1'
  ${If} $R1 = 0
    ; IShellLinkW::QueryInterface
    System::Call '$R0->0(g "${IID_IPersistFile}", *p .R3) i .R1'
    ${If} $R1 = 0
      ; IPersistFile::Load, then IShellLinkW::GetPath
      System::Call '$R3->5(w "${LINK}", i 0) i .R1'
      ${If} $R1 = 0
        System::Call '$R0->3(w .R2, i ${NSIS_MAX_STRLEN}, p 0, i 0)'
      ${EndIf}
      System::Call '$R3->2()'
    ${EndIf}
    System::Call '$R0->2()'
  ${EndIf}
  ${If} $R2 == "${TARGET}"
    Delete "${LINK}"
  ${EndIf}
!macroend
