#include "ui/language.h"

#include <QCoreApplication>
#include <QDir>
#include <QPointer>
#include <QTranslator>

namespace marvolt {
namespace {

const QString kTranslations = QStringLiteral(":/i18n");

// "de_AT.UTF-8@euro" -> "de"; "C.UTF-8" -> "c".
QString LanguageCode(const QString& locale) {
    qsizetype end = 0;
    while (end < locale.size() && locale[end].isLetter()) ++end;
    return locale.left(end).toLower();
}

}  // namespace

QStringList DesktopLanguages(const std::function<QString(const char*)>& variable) {
    QString messages;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        messages = variable(name);
        if (!messages.isEmpty()) break;
    }
    const QString own = LanguageCode(messages);
    if (own.isEmpty() || own == QLatin1String("c") || own == QLatin1String("posix")) return {};

    QStringList languages;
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

QString ChooseLanguage(const QStringList& preferred) {
    const QStringList translated = TranslatedLanguages();
    for (const QString& language : preferred)
        if (language == QLatin1String("en") || translated.contains(language)) return language;
    return QStringLiteral("en");
}

QStringList TranslatedLanguages() {
    // marvolt_de.qm -> "de"
    QStringList languages;
    for (const QString& file : QDir(kTranslations).entryList({QStringLiteral("marvolt_*.qm")}, QDir::Files))
        languages << file.mid(8, file.size() - 11);
    return languages;
}

bool UseLanguage(const QString& language) {
    static QPointer<QTranslator> installed;
    if (installed) {
        QCoreApplication::removeTranslator(installed);
        delete installed.data();
    }
    if (language == QLatin1String("en")) return true;
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(kTranslations + QStringLiteral("/marvolt_") + language + QStringLiteral(".qm"))) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    installed = translator;
    return true;
}

void UseDesktopLanguage() { UseLanguage(ChooseLanguage(DesktopLanguages())); }

}  // namespace marvolt
