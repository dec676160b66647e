/*
 * Works out which language the desktop asks for and installs the matching translators. Environment
 * variables are reduced to an ordered list of bare language codes, ChooseLanguage takes the first
 * one the game can speak, and UseLanguage swaps the translators over. UseDesktopLanguage runs that
 * whole chain. The installed translators and the current language are kept in function-local
 * statics, so the state belongs to the process and not to a window.
 */
#include "ui/language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

#include <array>

namespace marvolt {
namespace {

const QString kTranslations = QStringLiteral(":/i18n");

// The language the game speaks now.
QString& Speaking() {
    static QString language = QStringLiteral("en");
    return language;
}

// "de_AT.UTF-8@euro" -> "de"; "C.UTF-8" -> "c".
QString LanguageCode(const QString& locale) {
    // A name that does not begin with a letter, the empty one included, gives an empty code, which
    // the callers take as no language.
    qsizetype end = 0;
    while (end < locale.size() && locale[end].isLetter()) ++end;
    return locale.left(end).toLower();
}

}  // namespace

QStringList DesktopLanguages(const std::function<QString(const char*)>& variable) {
    QString messages;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        messages = variable(name);
        // A variable that is set but empty is passed over like an unset one.
        if (!messages.isEmpty()) break;
    }
    const QString own = LanguageCode(messages);
    if (own.isEmpty() || own == QLatin1String("c") || own == QLatin1String("posix")) return {};

    QStringList languages;
    // Dropping the region makes duplicates, and the first place wins: with LANG=de_AT.UTF-8,
    // LANGUAGE=fr_CA:fr:en gives fr, en, and then de is added below.
    for (const QString& entry : variable("LANGUAGE").split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
        const QString code = LanguageCode(entry);
        if (!code.isEmpty() && !languages.contains(code)) languages << code;
    }
    if (!languages.contains(own)) languages << own;
    return languages;
}

QStringList DesktopLanguages() {
    return DesktopLanguages([](const char* name) { return qEnvironmentVariable(name); });
}

// English is tested by name because TranslatedLanguages leaves it out; without that test, a
// preference of en, de would give de.
QString ChooseLanguage(const QStringList& preferred) {
    const QStringList translated = TranslatedLanguages();
    for (const QString& language : preferred)
        if (language == QLatin1String("en") || translated.contains(language)) return language;
    return QStringLiteral("en");
}

QStringList TranslatedLanguages() {
    // marvolt_de.qm -> "de"; English's own file holds only its plural forms.
    QStringList languages;
    // The prefix takes 8 characters and the suffix 3, so the 13 of marvolt_de.qm leave mid(8, 2),
    // "de".
    for (const QString& file : QDir(kTranslations).entryList({QStringLiteral("marvolt_*.qm")}, QDir::Files))
        if (const QString language = file.mid(8, file.size() - 11); language != QLatin1String("en")) languages << language;
    return languages;
}

// Needs a live QCoreApplication, which becomes the translators' parent. QPointer turns null if the
// application deletes them first, so a later call cannot delete them twice.
bool UseLanguage(const QString& language) {
    // The game's own texts, and Qt's (the score box's Copy and Select All), where Qt has them.
    static std::array<QPointer<QTranslator>, 2> installed;
    for (QPointer<QTranslator>& translator : installed) {
        if (translator) QCoreApplication::removeTranslator(translator);
        delete translator.data();
    }
    // Set before any file is loaded, so a failed load leaves English as the recorded language.
    Speaking() = QStringLiteral("en");
    if (language == QLatin1String("en")) {
        // The plural forms of the counts ("1 mistake", "2 mistakes"); every other text
        // is its source.
        auto* plurals = new QTranslator(QCoreApplication::instance());
        if (plurals->load(kTranslations + QStringLiteral("/marvolt_en.qm"))) {
            QCoreApplication::installTranslator(plurals);
            installed[0] = plurals;
        } else {
            delete plurals;
        }
        return true;
    }
    const std::array<QString, 2> files = {
        kTranslations + QStringLiteral("/marvolt_") + language + QStringLiteral(".qm"),
        QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_") + language +
            QStringLiteral(".qm")};
    for (std::size_t i = 0; i < files.size(); ++i) {
        auto* translator = new QTranslator(QCoreApplication::instance());
        if (!translator->load(files[i])) {
            delete translator;
            // Only the game's own file is required. It is tried first, so nothing has been
            // installed yet when this returns; a missing Qt file is just skipped.
            if (i == 0) return false;
            continue;
        }
        QCoreApplication::installTranslator(translator);
        installed[i] = translator;
    }
    Speaking() = language;
    return true;
}

void UseDesktopLanguage() { UseLanguage(ChooseLanguage(DesktopLanguages())); }

}  // namespace marvolt
