; SPDX-License-Identifier: GPL-3.0-or-later
; The Windows installer: the program's folder (build.sh's stage: the window,
; the console program quillomar-cli.exe and what they load) into the 64-bit
; Program Files, a Start-menu entry for the window and an uninstaller, which
; removes the whole folder.
; The first page shows our licence (the stage's LICENSE.txt).
; makensis -DVERSION=1.0.0 -DSTAGE=<folder> -DOUTFILE=<setup.exe> quillomar.nsi
Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
!include "x64.nsh"

!define APP "Quillomar"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Quillomar"

Name "${APP} ${VERSION}"
OutFile "${OUTFILE}"
Icon "${STAGE}\quillomar.ico"
UninstallIcon "${STAGE}\quillomar.ico"
InstallDir "$PROGRAMFILES64\${APP}"
InstallDirRegKey HKLM "Software\${APP}" "InstallDir"
RequestExecutionLevel admin

LicenseData "${STAGE}\LICENSE.txt"
Page license
Page directory
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles

Section "Install"
    SetRegView 64
    SetOutPath "$INSTDIR"
    File /r "${STAGE}\*.*"
    WriteUninstaller "$INSTDIR\uninstall.exe"
    SetShellVarContext all
    ; The entry starts in the shared Documents folder, where the file dialogs
    ; then open: Program Files is not writable for the program.
    SetOutPath "$DOCUMENTS"
    CreateShortCut "$SMPROGRAMS\${APP}.lnk" "$INSTDIR\quillomar.exe" "" "$INSTDIR\quillomar.ico"
    SetOutPath "$INSTDIR"
    WriteRegStr HKLM "Software\${APP}" "InstallDir" "$INSTDIR"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${APP}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\quillomar.ico"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section "Uninstall"
    SetRegView 64
    SetShellVarContext all
    Delete "$SMPROGRAMS\${APP}.lnk"
    RMDir /r "$INSTDIR"
    DeleteRegKey HKLM "${UNINSTALL_KEY}"
    DeleteRegKey HKLM "Software\${APP}"
SectionEnd
