; The uninstaller's own file. Run in place (`_?=`, as the registered quiet command runs it), the
; uninstaller returns its real result, but a running program's file cannot be deleted. It leaves
; that to a copy of itself in a new temporary folder, started through the command processor: the
; copy waits until the run in place has ended, deletes the uninstaller and the install folder
; (only when empty), and the command processor then deletes the copy and its folder. Run from the
; system's temporary copy (started without `_?=`), the uninstaller deletes the file at once.

!define AFTER_UNINSTALL "/AfterUninstall"

; Leaves in $R0 the folder `PATH` without trailing backslashes.
!macro FolderOf PATH
  StrCpy $R0 "${PATH}"
  ${DoWhile} "$R0" != ""
    StrCpy $R9 "$R0" "" -1
    ${IfThen} "$R9" != "\" ${|} ${Break} ${|}
    StrCpy $R0 "$R0" -1
  ${Loop}
!macroend

; Leaves 1 in $R0 when folders A and B are the same (without regard to case), else 0.
!macro SameFolder A B
  !insertmacro FolderOf "${A}"
  StrCpy $R8 "$R0"
  !insertmacro FolderOf "${B}"
  ${If} "$R8" == "$R0"
    StrCpy $R0 1
  ${Else}
    StrCpy $R0 0
  ${EndIf}
!macroend

; Leaves in $R0 the size of file PATH in bytes, or -1 when it cannot be read.
!macro FileSize PATH
  ClearErrors
  FileOpen $R9 "${PATH}" r
  ${If} ${Errors}
    StrCpy $R0 -1
  ${Else}
    FileSeek $R9 0 END $R0
    FileClose $R9
  ${EndIf}
!macroend

; The copy's run (its command line holds ${AFTER_UNINSTALL}): deletes the uninstaller in $INSTDIR
; once the run in place has ended, then the folder if nothing else is left in it, and quits. It
; deletes only an uninstaller of its own size, in a folder the client has already left.
!macro FinishAfterUninstall
  ${GetParameters} $R0
  ClearErrors
  ${GetOptions} $R0 "${AFTER_UNINSTALL}" $R1
  ${IfNot} ${Errors}
    Call un.DeleteUninstallerOnceFree
    Quit
  ${EndIf}
!macroend

Function un.DeleteUninstallerOnceFree
  !insertmacro SameFolder "$EXEDIR" "$INSTDIR"
  ${If} $R0 = 1
  ${OrIf} ${FileExists} "$INSTDIR\${CLIENT_FILE}"
    Return
  ${EndIf}
  !insertmacro FileSize "$EXEPATH"
  StrCpy $R7 $R0
  !insertmacro FileSize "$INSTDIR\${UNINSTALLER}"
  ${If} $R0 != $R7
    Return
  ${EndIf}
  ; The run in place ends right after starting this one: 30 s is ample.
  ${For} $R1 1 300
    Delete "$INSTDIR\${UNINSTALLER}"
    ${IfNotThen} ${FileExists} "$INSTDIR\${UNINSTALLER}" ${|} ${Break} ${|}
    Sleep 100
  ${Next}
  RMDir "$INSTDIR"
FunctionEnd

; Leaves in $R0 `TEXT` with every character the command processor would act on escaped, or ""
; when it holds a character that cannot be escaped on its command line (%).
!macro EscapedForCommandLine TEXT
  StrCpy $R1 "${TEXT}"
  StrCpy $R0 ""
  ${DoWhile} "$R1" != ""
    StrCpy $R2 "$R1" 1
    StrCpy $R1 "$R1" "" 1
    ${If} "$R2" == "%"
      StrCpy $R0 ""
      ${Break}
    ${EndIf}
    ${If} "$R2" == "&"
    ${OrIf} "$R2" == "|"
    ${OrIf} "$R2" == "<"
    ${OrIf} "$R2" == ">"
    ${OrIf} "$R2" == "^"
    ${OrIf} "$R2" == "("
    ${OrIf} "$R2" == ")"
      StrCpy $R0 "$R0^"
    ${EndIf}
    StrCpy $R0 "$R0$R2"
  ${Loop}
!macroend

; Deletes the uninstaller's file, or, running in place from it, has a copy delete it afterwards.
Function un.RemoveUninstaller
  !insertmacro SameFolder "$EXEDIR" "$INSTDIR"
  ${If} $R0 = 0
    Delete "$INSTDIR\${UNINSTALLER}"
    Return
  ${EndIf}
  GetTempFileName $R3
  Delete $R3
  CreateDirectory $R3
  ClearErrors
  CopyFiles /SILENT "$EXEPATH" "$R3\${UNINSTALLER}"
  ${If} ${Errors}
    RMDir $R3
    Return
  ${EndIf}
  !insertmacro EscapedForCommandLine "$INSTDIR"
  ReadEnvStr $R5 COMSPEC
  ; What this run starts inherits its working folder, which no folder being removed may be.
  SetOutPath $TEMP
  ${If} $R0 == ""
  ${OrIf} $R5 == ""
    ; The copy alone: it stays in the temporary folder.
    Exec '"$R3\${UNINSTALLER}" /S ${AFTER_UNINSTALL} _?=$INSTDIR'
  ${Else}
    ExecShell "open" "$R5" '/d /c start "" /wait "$R3\${UNINSTALLER}" /S ${AFTER_UNINSTALL} _?=$R0& del /f /q "$R3\${UNINSTALLER}"& rmdir "$R3"' SW_HIDE
  ${EndIf}
FunctionEnd
