#include "ProgramLanguage.h"

#include <QCoreApplication>
#include <QSettings>
#include <QTranslator>
#include <cstdlib>
#include <memory>

namespace zenoval {
namespace {

const QString LanguageKey = QStringLiteral("Sprache");

QSettings Settings() { return QSettings(QStringLiteral("Zenoval"), QStringLiteral("Zenoval")); }

// The program's translation in use (Qt's own dialogs get theirs with the windows).
struct Translators {
    std::unique_ptr<QTranslator> program;
    bool installed = false;
};
Translators& Current() {
    static Translators t;
    return t;
}

std::string TranslateCore(const char* context, const char* id) {
    const Translators& t = Current();
    if (!t.program) return {};
    return t.program->translate(context, id).toStdString();
}

}  // namespace

std::optional<Language> RememberedLanguage() {
    Language language = Language::German;
    const QString code = Settings().value(LanguageKey).toString();
    if (code.isEmpty() || !LanguageOfCode(code.toStdString(), language)) return std::nullopt;
    return language;
}

void RememberLanguage(Language language) {
    QSettings settings = Settings();
    settings.setValue(LanguageKey, QString::fromLatin1(LanguageCode(language)));
}

Language StartLanguage(std::optional<Language> commandLine) {
    if (commandLine) return *commandLine;
    if (const std::optional<Language> remembered = RememberedLanguage()) return *remembered;
    return LanguageOfLocale(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG"));
}

void UseProgramLanguage(Language language) {
    Translators& t = Current();
    const bool wasInstalled = t.installed && QCoreApplication::instance();
    if (wasInstalled) {
        if (t.program) QCoreApplication::removeTranslator(t.program.get());
    }
    t.program.reset();
    const QString code = QString::fromLatin1(LanguageCode(language));
    if (language != Language::German) {
        auto program = std::make_unique<QTranslator>();
        if (program->load(QStringLiteral(":/i18n/zenoval_%1.qm").arg(code))) t.program = std::move(program);
    }
    UseLanguage(language, t.program ? TranslateCore : nullptr);
    if (wasInstalled) InstallLanguage();
}

void InstallLanguage() {
    Translators& t = Current();
    if (!QCoreApplication::instance()) return;
    if (t.program) QCoreApplication::installTranslator(t.program.get());
    t.installed = true;
}

}  // namespace zenoval
