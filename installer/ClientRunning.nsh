; The running client holds a named mutex for its whole run. While it does, its file is in use and
; its windows may still write, so setup and uninstall both wait for the player to end it, and stop
; before touching anything if they will not (silently: at once, with a non-zero exit code).

; Leaves 1 in $R0 when the client runs, else 0. A mutex this user may not open exists all the same.
!macro ClientRuns
  System::Call 'kernel32::OpenMutexW(i 0x00100000, i 0, w "${SINGLE_INSTANCE_MUTEX}") p .R0 ?e'
  Pop $R1
  ${If} $R0 P<> 0
    System::Call 'kernel32::CloseHandle(p R0)'
    StrCpy $R0 1
  ${ElseIf} $R1 = 5 ; ERROR_ACCESS_DENIED
    StrCpy $R0 1
  ${Else}
    StrCpy $R0 0
  ${EndIf}
!macroend

!macro RefuseWhileClientRuns MESSAGE
  ${Do}
    !insertmacro ClientRuns
    ${IfThen} $R0 = 0 ${|} ${Break} ${|}
    ${IfNot} ${Cmd} `MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "${MESSAGE}" /SD IDCANCEL IDRETRY`
      SetErrorLevel 3
      Quit
    ${EndIf}
  ${Loop}
!macroend
