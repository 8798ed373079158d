// The language file's keys, each with the built-in English text that stands in for it.
#pragma once

#include <array>
#include <string_view>

namespace holovar {

struct LanguageKey {
    std::string_view name;
    std::string_view built_in;
};

// The section that names the section holding the texts, and its key.
inline constexpr std::string_view kLanguageSection = "Language";
inline constexpr LanguageKey kCurrentKey = {"Current", "English"};

// The texts, read from the section that `Current` names. The program adds punctuation and
// the like itself; "&" marks a button's access key.

// Main window: the prompt above the path box; ":" is added.
inline constexpr LanguageKey kLabel1Key = {"Label1", "Choose file with Czech characters"};
// Main window: the completion message's title.
inline constexpr LanguageKey kMessTit1Key = {"MessTit1", "Warning"};
// Main window: the completion message before the output path; " " is added.
inline constexpr LanguageKey kMessage1Key = {"Message1", "Changes were saved to file"};
// Main window: the captions of the convert, About and exit buttons.
inline constexpr LanguageKey kHolovarButKey = {"HolovarBut", "&Without Czech Chars"};
inline constexpr LanguageKey kAboutButKey = {"AboutBut", "&About"};
inline constexpr LanguageKey kExitButKey = {"ExitBut", "&Exit"};
// Main window: the check box that makes the neighbouring languages' letters plain too.
inline constexpr LanguageKey kCheckBox1Key = {
    "CheckBox1", "Also &Slovak, Polish and Hungarian letters (ľ ł ő …)"};
// Main window: the letters that the check box starts with, by their command-line name:
// "central-european" ticks it; "czech", or anything else, leaves it clear.
inline constexpr LanguageKey kLettersKey = {"Letters", "czech"};
// Main window: the question before one file's copy replaces a file there; the file's name and
// " " come before it.
inline constexpr LanguageKey kReplace1Key = {"Replace1", "already exists. Replace it?"};
// Main window, several files: the question before copies replace files there. It names them
// after the heading and ":", one a line; or, when they are too many, gives their count, " ",
// the count's text and "."; then, after a blank line, asks.
inline constexpr LanguageKey kReplaceNKey = {"ReplaceN", "Copies that already exist"};
inline constexpr LanguageKey kReplaceCKey = {"ReplaceC", "copies already exist"};
inline constexpr LanguageKey kReplaceAllKey = {
    "ReplaceAll", "Replace them all? With No, only the files that have no copy yet are converted."};
// Main window, several files: the completion message. It names the copies after the text and
// ":", one a line; or, when they are too many, gives their count, " " and the count's text, then
// " ", their folder and ".", or "." when they lie in several folders.
inline constexpr LanguageKey kMessageNKey = {"MessageN", "Changes were saved to files"};
inline constexpr LanguageKey kMessageCKey = {"MessageC", "copies were saved to folder"};
inline constexpr LanguageKey kMessageDKey = {"MessageD", "copies were saved beside their files"};
// About window: its title.
inline constexpr LanguageKey kAboutTitKey = {"AboutTit", "About Holovar"};
// About window: the version line; a blank and the version are added.
inline constexpr LanguageKey kAboutVerKey = {"AboutVer", "Version"};
// About window: the author line; ": ", the author's name and the release date are added.
inline constexpr LanguageKey kAboutAtrKey = {"AboutAtr", "Author"};
// About window: the label in front of the contact links; ":" is added.
inline constexpr LanguageKey kAboutCntKey = {"AboutCnt", "Contact"};
// About window: the caption of the OK button.
inline constexpr LanguageKey kAboutOKKey = {"AboutOK", "&OK"};

// Every key of a language's section.
inline constexpr std::array kTextKeys = {
    kLabel1Key,   kMessTit1Key,   kMessage1Key, kHolovarButKey, kAboutButKey,
    kExitButKey,  kAboutTitKey,   kAboutVerKey, kAboutAtrKey,   kAboutCntKey,
    kAboutOKKey,  kCheckBox1Key,  kLettersKey,  kReplace1Key,   kReplaceNKey,
    kReplaceCKey, kReplaceAllKey, kMessageNKey, kMessageCKey,   kMessageDKey,
};

}  // namespace holovar
