; The per-user setup of VantorClient: no elevation, one folder under the user's local programs, a
; Start menu shortcut, an entry in the user's list of installed programs, and an uninstaller that
; removes what the client put on the machine except the browser's cache and cookies.
;
; One script makes both setups: the shipped one (x86-unicode around the 32-bit client) and the one
; the tests run under wine's 64-bit loader (amd64-unicode around the 64-bit build of the same
; sources). Defines, given with makensis -D:
;   VERSION     the project's version, three numbers (1.3.0)
;   CLIENT_EXE  the VantorClient.exe to install
;   OUTFILE     the setup program to write
;   TARGET      x86-unicode (shipped) or amd64-unicode (tests)
;   LANGUAGE    the shipped edition's language, as NSIS names it: Vietnamese or SimpChinese
;   PUBLISHER   the publisher shown in the list of installed programs

!macro Require NAME
  !ifndef ${NAME}
    !error "makensis needs -D${NAME}=... (see the top of VantorClient.nsi)"
  !endif
!macroend
!insertmacro Require VERSION
!insertmacro Require CLIENT_EXE
!insertmacro Require OUTFILE
!insertmacro Require TARGET
!insertmacro Require LANGUAGE
!insertmacro Require PUBLISHER

Unicode true
Target ${TARGET}
SetCompressor /SOLID lzma
RequestExecutionLevel user
ManifestDPIAware true

!define PRODUCT "VantorClient"
!define CLIENT_FILE "${PRODUCT}.exe"
!define UNINSTALLER "Uninstall.exe"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${PRODUCT}"
!define BROWSER_EMULATION_KEY "Software\Microsoft\Internet Explorer\Main\FeatureControl\FEATURE_BROWSER_EMULATION"
!define SINGLE_INSTANCE_MUTEX "Local\VantorClient.SingleInstance"
!define START_MENU_SHORTCUT "$SMPROGRAMS\${PRODUCT}.lnk"
; The client writes this one itself at every start, named after its own file.
!define DESKTOP_SHORTCUT "$DESKTOP\${PRODUCT}.lnk"
!define RES "../res"

Name "${PRODUCT}"
OutFile "${OUTFILE}"
; Older systems have no constant for the per-user programs folder; this is where it lies.
InstallDir "$LOCALAPPDATA\Programs\${PRODUCT}"
; An upgrade goes where the installed version is.
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
AllowSkipFiles off
BrandingText "${PRODUCT} ${VERSION}"

!include MUI2.nsh
!include LogicLib.nsh
!include FileFunc.nsh
!include "ClientRunning.nsh"
!include "DesktopShortcut.nsh"
!include "UninstallerRemoval.nsh"

!define MUI_ICON "${RES}/VantorClient.ico"
!define MUI_UNICON "${RES}/VantorClient.ico"
!define MUI_HEADERIMAGE
!define MUI_HEADERIMAGE_RIGHT
!define MUI_HEADERIMAGE_BITMAP "${RES}/installer/header.bmp"
!define MUI_HEADERIMAGE_UNBITMAP "${RES}/installer/header.bmp"
!define MUI_WELCOMEFINISHPAGE_BITMAP "${RES}/installer/welcome.bmp"
!define MUI_UNWELCOMEFINISHPAGE_BITMAP "${RES}/installer/welcome.bmp"
!define MUI_ABORTWARNING

!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_RUN "$INSTDIR\${CLIENT_FILE}"
!insertmacro MUI_PAGE_FINISH

!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

!insertmacro MUI_LANGUAGE "${LANGUAGE}"
!include "lang/${LANGUAGE}.nsh"

VIProductVersion "${VERSION}.0"
VIFileVersion "${VERSION}.0"
VIAddVersionKey "ProductName" "${PRODUCT}"
VIAddVersionKey "ProductVersion" "${VERSION}"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "FileDescription" "${PRODUCT} ${VERSION} Setup"
VIAddVersionKey "CompanyName" "${PUBLISHER}"
VIAddVersionKey "LegalCopyright" "© ${PUBLISHER}"

Function .onInit
  !insertmacro RefuseWhileClientRuns "$(ClientRunningInstall)"
FunctionEnd

Function un.onInit
  ; `_?=` may end in a backslash: the comparisons with this folder need it without.
  !insertmacro FolderOf "$INSTDIR"
  StrCpy $INSTDIR $R0
  !insertmacro FinishAfterUninstall
  !insertmacro RefuseWhileClientRuns "$(ClientRunningUninstall)"
FunctionEnd

Section
  SetOutPath "$INSTDIR"
  File "/oname=${CLIENT_FILE}" "${CLIENT_EXE}"
  WriteUninstaller "$INSTDIR\${UNINSTALLER}"
  CreateShortcut "${START_MENU_SHORTCUT}" "$INSTDIR\${CLIENT_FILE}"
  Call WriteUninstallEntry
SectionEnd

Function WriteUninstallEntry
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\${CLIENT_FILE},0"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  ; Both in place: the commands' exit codes are the uninstaller's results, and no copy of it is
  ; left in the temporary folder (see UninstallerRemoval.nsh).
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\${UNINSTALLER}" _?=$INSTDIR'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\${UNINSTALLER}" /S _?=$INSTDIR'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" $0
FunctionEnd

; Leaves 1 in $R0 when the entry in the list of programs is this folder's, or there is none: an
; uninstaller left in an older install folder must not remove a newer install's.
Function un.RegisteredHere
  ReadRegStr $R1 HKCU "${UNINSTALL_KEY}" "InstallLocation"
  ReadRegStr $R2 HKCU "${UNINSTALL_KEY}" "UninstallString"
  StrCpy $R3 '"$INSTDIR\${UNINSTALLER}"'
  StrLen $R4 $R3
  StrCpy $R2 $R2 $R4 ; the command's program, as this folder's would be written
  ${If} $R1 != ""
    !insertmacro SameFolder "$R1" "$INSTDIR"
  ${ElseIf} $R2 == ""
  ${OrIf} $R2 == $R3
    StrCpy $R0 1
  ${Else}
    StrCpy $R0 0
  ${EndIf}
FunctionEnd

Section Uninstall
  ; The client first: should it run unguarded and hold its file, nothing else is touched.
  ClearErrors
  Delete "$INSTDIR\${CLIENT_FILE}"
  ${If} ${Errors}
    MessageBox MB_OK|MB_ICONSTOP "$(ClientRunningUninstall)" /SD IDOK
    SetErrorLevel 2
    Abort
  ${EndIf}
  Call un.RemoveUninstaller
  ; Only the folder: whatever else the user keeps there stays.
  RMDir "$INSTDIR"
  ; Only what leads to this folder's client.
  !insertmacro DeleteShortcutTo "${START_MENU_SHORTCUT}" "$INSTDIR\${CLIENT_FILE}"
  !insertmacro DeleteShortcutTo "${DESKTOP_SHORTCUT}" "$INSTDIR\${CLIENT_FILE}"
  Call un.RegisteredHere
  ${If} $R0 = 1
    DeleteRegValue HKCU "${BROWSER_EMULATION_KEY}" "${CLIENT_FILE}"
    DeleteRegKey HKCU "${UNINSTALL_KEY}"
  ${EndIf}
SectionEnd
