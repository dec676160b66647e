#pragma once
// The game speaks the desktop's language where it has a translation (German,
// French, Spanish) and its own English everywhere else. There is no setting,
// since the game keeps no files: the language is the desktop's, read at start.
#include <QString>
#include <QStringList>
#include <functional>

namespace marvolt {

// The desktop's languages, most wanted first, as language codes ("de", "fr"), read
// as the desktop's own programs read them (Qt's QLocale::system() reads the same
// variables): the messages locale is the first of LC_ALL, LC_MESSAGES and LANG that
// is set; a C or POSIX locale, or none, means the programs' own texts, whatever
// LANGUAGE says; otherwise LANGUAGE's list ("fr_CA:fr:en") comes first, then the
// messages locale. `variable` gives an environment variable's value.
QStringList DesktopLanguages(const std::function<QString(const char*)>& variable);
QStringList DesktopLanguages();  // this process's environment

// The first of `preferred` that the game speaks: "en", its own English, or a
// language it has a translation for; "en" when it speaks none of them.
QString ChooseLanguage(const QStringList& preferred);

// The languages the game has translations for, built into the program.
QStringList TranslatedLanguages();

// Every text made from now on is in `language` ("en": the game's own English),
// in place of the language used before. False, and English, for a language the
// game has no translation for.
bool UseLanguage(const QString& language);

// The desktop's language, at program start.
void UseDesktopLanguage();

}  // namespace marvolt
