; The per-user installer of tendra.exe: no administrator rights, a Start menu entry, and an
; uninstaller that takes away exactly what was installed, the entry and the user's settings.
; Built by scripts/package-windows, which passes VERSION, STAGE (the folder of the files to install)
; and OUTFILE, and writes files.nsh (the File and Delete lines of every installed file).
; A 64-bit installer for a 64-bit program (and for machines or wine set-ups without 32-bit support).
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user

!define PRODUCT "Tendra Pattern Generator"
!define ORGANIZATION "Velmora Vovuroraru"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\TendraPatternGenerator"

Name "${PRODUCT}"
OutFile "${OUTFILE}"
; The user's own programs folder: writable without elevation, and the program's folder is where
; the worksheet leaves its hand-over files.
InstallDir "$LOCALAPPDATA\Programs\${PRODUCT}"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
ShowInstDetails show
ShowUninstDetails show

VIProductVersion "${VERSION}.0"
VIAddVersionKey "ProductName" "${PRODUCT}"
VIAddVersionKey "CompanyName" "${ORGANIZATION}"
VIAddVersionKey "FileDescription" "${PRODUCT} setup"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "ProductVersion" "${VERSION}"
VIAddVersionKey "LegalCopyright" "© ${ORGANIZATION}"

Page directory
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles

!include "files.nsh"

Section "Install"
  SetShellVarContext current
  SetOutPath "$INSTDIR"
  !insertmacro InstallFiles
  WriteUninstaller "$INSTDIR\uninstall.exe"
  CreateShortcut "$SMPROGRAMS\${PRODUCT}.lnk" "$INSTDIR\tendra.exe" "" "$INSTDIR\tendra.exe" 0
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "${ORGANIZATION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\tendra.exe"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section "Uninstall"
  SetShellVarContext current
  Delete "$SMPROGRAMS\${PRODUCT}.lnk"
  ; What was installed, file by file: a layout or result file the engineer left in the folder
  ; is theirs, and keeps the folder.
  !insertmacro UninstallFiles
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
  DeleteRegKey HKCU "Software\${ORGANIZATION}\${PRODUCT}"
  DeleteRegKey /ifempty HKCU "Software\${ORGANIZATION}"
  ; The folder last: the uninstaller runs on from a copy of itself after the command returns, and
  ; the folder's going is how a script that started it knows it has finished.
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
SectionEnd
