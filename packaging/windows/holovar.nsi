; Holovar's installer: the programs, the language file and the licence into Program Files\Holovar
; (or the folder given with /D=), a Start-menu shortcut, a Send To entry for the installing user,
; and an entry in the system's list of programs whose uninstaller takes it all away again.
; makensis is given VERSION, the version, and VERSION_FOUR, the same as four numbers; STAGE, the
; folder of the files to install, whose language file names Česky; ENGLISH_LANGUAGE_FILE and
; SLOVAK_LANGUAGE_FILE, the same file naming English and Slovensky; ICON, the program's icon; and
; OUTFILE.
Unicode true
ManifestDPIAware true
SetCompressor /SOLID lzma

!include "MUI2.nsh"
!include "FileFunc.nsh"
!include "LogicLib.nsh"

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Holovar"
!define PUBLISHER "Holovar authors"

Name "Holovar ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES\Holovar"
RequestExecutionLevel admin
BrandingText "Holovar ${VERSION}"

VIProductVersion "${VERSION_FOUR}"
VIAddVersionKey /LANG=0 "ProductName" "Holovar"
VIAddVersionKey /LANG=0 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "FileDescription" "Holovar ${VERSION} Setup"
VIAddVersionKey /LANG=0 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=0 "LegalCopyright" "Copyright (c) 2026 ${PUBLISHER}, MIT licence"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
; The uninstaller speaks the language that the installer was run in.
!define MUI_LANGDLL_REGISTRY_ROOT HKLM
!define MUI_LANGDLL_REGISTRY_KEY "${UNINSTALL_KEY}"
!define MUI_LANGDLL_REGISTRY_VALUENAME "Installer Language"
!define MUI_FINISHPAGE_RUN "$INSTDIR\holovar.exe"
; The first page, where the language is chosen, speaks the system's language already.
!define MUI_LANGDLL_WINDOWTITLE "$(LanguagePageTitle)"
!define MUI_LANGDLL_INFO "$(LanguagePageText)"
!define MUI_CUSTOMFUNCTION_GUIINIT SpaceTheButtons
!define MUI_CUSTOMFUNCTION_UNGUIINIT un.SpaceTheButtons

!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_LICENSE "${STAGE}\LICENSE.txt"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH

!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "Czech"
!insertmacro MUI_LANGUAGE "Slovak"
!insertmacro MUI_RESERVEFILE_LANGDLL

LangString LanguagePageTitle ${LANG_ENGLISH} "Installer Language"
LangString LanguagePageTitle ${LANG_CZECH} "Jazyk instalace"
LangString LanguagePageTitle ${LANG_SLOVAK} "Jazyk inštalácie"
LangString LanguagePageText ${LANG_ENGLISH} "Please select a language."
LangString LanguagePageText ${LANG_CZECH} "Vyberte prosím jazyk."
LangString LanguagePageText ${LANG_SLOVAK} "Vyberte, prosím, jazyk."

LangString KeepEditedLanguageFile ${LANG_ENGLISH} \
    "The language file $INSTDIR\language.ini was changed after it was installed.$\r$\n$\r$\nKeep it?"
LangString KeepEditedLanguageFile ${LANG_CZECH} \
    "Jazykový soubor $INSTDIR\language.ini byl po instalaci změněn.$\r$\n$\r$\nPonechat ho?"
LangString KeepEditedLanguageFile ${LANG_SLOVAK} \
    "Jazykový súbor $INSTDIR\language.ini bol po inštalácii zmenený.$\r$\n$\r$\nPonechať ho?"

; Writes the language file that names the language of the installer's pages as FILE: a silent
; install has the system's.
!macro LanguageFileAs FILE
    ${If} $LANGUAGE == ${LANG_CZECH}
        File "/oname=${FILE}" "${STAGE}\language.ini"
    ${ElseIf} $LANGUAGE == ${LANG_SLOVAK}
        File "/oname=${FILE}" "${SLOVAK_LANGUAGE_FILE}"
    ${Else}
        File "/oname=${FILE}" "${ENGLISH_LANGUAGE_FILE}"
    ${EndIf}
!macroend

; The back button stands apart from the next one, by the room that parts the next button from
; Cancel: the system's dialog has them touch, which in Czech and Slovak reads as one button.
!macro SpaceTheButtons
    ; Back is 3, Next 1 and Cancel 2; their rectangles, in the window's client area, in $3 to $5.
    GetDlgItem $0 $HWNDPARENT 3
    GetDlgItem $1 $HWNDPARENT 1
    GetDlgItem $2 $HWNDPARENT 2
    System::Call "*(i, i, i, i) p .r3"
    System::Call "*(i, i, i, i) p .r4"
    System::Call "*(i, i, i, i) p .r5"
    System::Call "user32::GetWindowRect(p r0, p r3)"
    System::Call "user32::GetWindowRect(p r1, p r4)"
    System::Call "user32::GetWindowRect(p r2, p r5)"
    System::Call "user32::MapWindowPoints(p 0, p $HWNDPARENT, p r3, i 2)"
    System::Call "user32::MapWindowPoints(p 0, p $HWNDPARENT, p r4, i 2)"
    System::Call "user32::MapWindowPoints(p 0, p $HWNDPARENT, p r5, i 2)"
    System::Call "*$3(i .r6, i .r7, i .r8)"
    System::Call "*$4(i .r9, i, i .R0)"
    System::Call "*$5(i .R1)"
    System::Free $3
    System::Free $4
    System::Free $5
    ; The back button's new left: the next one's, less the room and the back button's width.
    IntOp $R2 $R1 - $R0
    IntOp $R3 $8 - $6
    IntOp $R4 $9 - $R2
    IntOp $R4 $R4 - $R3
    ; SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE
    System::Call "user32::SetWindowPos(p r0, p 0, i R4, i r7, i 0, i 0, i 0x15)"
!macroend

Function SpaceTheButtons
    !insertmacro SpaceTheButtons
FunctionEnd

Function un.SpaceTheButtons
    !insertmacro SpaceTheButtons
FunctionEnd

Function .onInit
    SetShellVarContext all
    !insertmacro MUI_LANGDLL_DISPLAY
FunctionEnd

Section "Holovar"
    SetShellVarContext all
    SetOutPath "$INSTDIR"
    File "${STAGE}\holovar.exe"
    File "${STAGE}\holovar-cli.exe"
    ; The language file names the language chosen on the first page.
    !insertmacro LanguageFileAs "language.ini"
    File "${STAGE}\LICENSE.txt"
    File "${STAGE}\README.txt"
    WriteUninstaller "$INSTDIR\uninstall.exe"

    CreateShortcut "$SMPROGRAMS\Holovar.lnk" "$INSTDIR\holovar.exe"
    ; Send To is each user's own: the installing user's gets the entry.
    SetShellVarContext current
    CreateDirectory "$SENDTO"
    CreateShortcut "$SENDTO\Holovar.lnk" "$INSTDIR\holovar.exe"
    SetShellVarContext all

    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "Holovar"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\holovar.exe"
    ; The uninstaller's language, and the language file's as installed; a silent install has no
    ; page after which the interface would keep it.
    WriteRegStr HKLM "${UNINSTALL_KEY}" "Installer Language" $LANGUAGE
    ; In KiB, as the list of programs shows it.
    ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" $0
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Function un.onInit
    SetShellVarContext all
    !insertmacro MUI_UNGETLANGUAGE
FunctionEnd

; $0 becomes 1 when the installed language file holds the very bytes that were installed, in the
; language that the installer ran in, a copy of which the uninstaller carries.
Function un.IsLanguageFileAsInstalled
    StrCpy $0 0
    InitPluginsDir
    !insertmacro LanguageFileAs "$PLUGINSDIR\language.ini"
    ClearErrors
    FileOpen $1 "$INSTDIR\language.ini" r
    FileOpen $2 "$PLUGINSDIR\language.ini" r
    ${IfNot} ${Errors}
        ${Do}
            ClearErrors
            FileReadByte $1 $3
            ${If} ${Errors}
                ; The installed file has ended: the same when the copy has too.
                ClearErrors
                FileReadByte $2 $4
                ${If} ${Errors}
                    StrCpy $0 1
                ${EndIf}
                ${Break}
            ${EndIf}
            FileReadByte $2 $4
            ${IfThen} ${Errors} ${|} ${Break} ${|}
            ${IfThen} $3 != $4 ${|} ${Break} ${|}
        ${Loop}
    ${EndIf}
    FileClose $1
    FileClose $2
FunctionEnd

Section "Uninstall"
    SetShellVarContext all
    Delete "$INSTDIR\holovar.exe"
    Delete "$INSTDIR\holovar-cli.exe"
    Delete "$INSTDIR\LICENSE.txt"
    Delete "$INSTDIR\README.txt"
    ; A language file the user changed goes only when the user says so; a silent uninstall
    ; keeps it.
    ${If} ${FileExists} "$INSTDIR\language.ini"
        Call un.IsLanguageFileAsInstalled
        ${If} $0 == 1
            Delete "$INSTDIR\language.ini"
        ${Else}
            MessageBox MB_YESNO|MB_ICONQUESTION "$(KeepEditedLanguageFile)" /SD IDYES IDYES +2
            Delete "$INSTDIR\language.ini"
        ${EndIf}
    ${EndIf}
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"

    Delete "$SMPROGRAMS\Holovar.lnk"
    SetShellVarContext current
    Delete "$SENDTO\Holovar.lnk"
    SetShellVarContext all
    DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
