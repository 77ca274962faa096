/*
 * Decides which language the program speaks, loads its translation, and keeps that choice and the
 * contrast choice in the settings file. At a start, StartLanguage picks the language,
 * UseProgramLanguage loads it, and InstallLanguage hands it to Qt once an application exists. The
 * loaded translator is shared state in Current(), read by TranslateCore for texts outside Qt's own
 * lookup. Choices are written through Keep, whose failure report the message functions turn into
 * text for the user.
 */
#include "ProgramLanguage.h"

#include <QCoreApplication>
#include <QDir>
#include <QSettings>
#include <QTranslator>
#include <QVariant>
#include <cstdlib>
#include <memory>

namespace zenoval {
namespace {

const QString LanguageKey = QStringLiteral("Sprache");
const QString ContrastKey = QStringLiteral("Ansicht/Kontrast");

// A QSettings can be neither copied nor moved, so the temporary has to be returned directly; going
// through a named local would not compile.
QSettings Settings() { return QSettings(QStringLiteral("Zenoval"), QStringLiteral("Zenoval")); }

// Stores a value and makes sure it reached the file. When it did not, the
// value is set back to the one the file holds, so that what this run reads
// is what the next start will read. A value the file holds already is kept.
std::optional<SettingsFailure> Keep(const QString& key, const QVariant& value) {
    QSettings settings = Settings();
    const QVariant before = settings.value(key);
    // Compared as text, because an INI file gives a stored bool back as a string: true and "true"
    // count as equal here, and nothing is written.
    if (before.isValid() && before.toString() == value.toString()) return std::nullopt;
    settings.setValue(key, value);
    // setValue alone changes only memory. The status tells about the file only after sync() has
    // tried to write it.
    settings.sync();
    if (settings.status() == QSettings::NoError) return std::nullopt;
    SettingsFailure failure{QDir::toNativeSeparators(settings.fileName()), settings.status() == QSettings::FormatError};
    // QSettings objects on the same file share their values within a process, so a failed value
    // left here would be read by the next Settings(). A key that did not exist before is removed,
    // which keeps "never chosen" distinct from a stored value.
    if (before.isValid())
        settings.setValue(key, before);
    else
        settings.remove(key);
    return failure;
}

// The program's translation in use (Qt's own dialogs get theirs with the windows).
struct Translators {
    // Null while German is spoken, and also when another language's translation could not be
    // loaded.
    std::unique_ptr<QTranslator> program;
    bool installed = false;
};
Translators& Current() {
    // Built at the first call, so it can be used before the QApplication exists.
    static Translators t;
    return t;
}

std::string TranslateCore(const char* context, const char* id) {
    const Translators& t = Current();
    // An empty string stands for "no translation"; translate() gives the same for a text it does
    // not know.
    if (!t.program) return {};
    return t.program->translate(context, id).toStdString();
}

}  // namespace

std::optional<Language> RememberedLanguage() {
    Language language = Language::German;
    const QString code = Settings().value(LanguageKey).toString();
    // A missing entry and an unknown code are treated alike, so StartLanguage goes on to the
    // locale in both cases.
    if (code.isEmpty() || !LanguageOfCode(code.toStdString(), language)) return std::nullopt;
    return language;
}

std::optional<SettingsFailure> RememberLanguage(Language language) {
    return Keep(LanguageKey, QString::fromLatin1(LanguageCode(language)));
}

QString LanguageChangeText(Language language) {
    // Both texts are literals, since translate() could give only the language in use now, and the
    // message needs two.
    const QString german = language == Language::English ? QStringLiteral("Zenoval spricht ab dem nächsten Start Englisch.")
                                                         : QStringLiteral("Zenoval spricht ab dem nächsten Start Deutsch.");
    const QString english = language == Language::English ? QStringLiteral("Zenoval will speak English from its next start.")
                                                           : QStringLiteral("Zenoval will speak German from its next start.");
    // The chosen language comes first: after a choice of English the English sentence stands above
    // the German one.
    return language == Language::English ? english + QLatin1Char('\n') + german : german + QLatin1Char('\n') + english;
}

QString LanguageNotKeptText(Language language, const SettingsFailure& failure) {
    // Like the promise it replaces, said in the language chosen.
    if (language == Language::English)
        return (failure.unreadable ? QStringLiteral("The choice of English could not be kept for the next start: the "
                                                    "settings file “%1” cannot be read.")
                                   : QStringLiteral("The choice of English could not be kept for the next start: the "
                                                    "settings file “%1” cannot be written."))
            .arg(failure.file);
    return (failure.unreadable ? QStringLiteral("Die Wahl von Deutsch konnte nicht für den nächsten Start gespeichert "
                                                "werden: Die Einstellungsdatei „%1“ lässt sich nicht lesen.")
                               : QStringLiteral("Die Wahl von Deutsch konnte nicht für den nächsten Start gespeichert "
                                                "werden: Die Einstellungsdatei „%1“ lässt sich nicht schreiben."))
        .arg(failure.file);
}

// Without a stored value toBool() gives false, so the normal look is the default.
bool HighContrastRemembered() { return Settings().value(ContrastKey).toBool(); }

std::optional<SettingsFailure> RememberHighContrast(bool on) { return Keep(ContrastKey, on); }

QString ContrastNotKeptText(bool on, const SettingsFailure& failure) {
    const QString look = on ? QCoreApplication::translate("ProgramLanguage", "Der hohe Kontrast gilt nur bis zum Ende dieser Sitzung.")
                            : QCoreApplication::translate("ProgramLanguage", "Der normale Kontrast gilt nur bis zum Ende dieser Sitzung.");
    // The reason is a sentence of its own, so the two looks and the two causes need four texts
    // rather than four combined ones.
    const QString why = failure.unreadable
                            ? QCoreApplication::translate("ProgramLanguage", "Die Wahl konnte nicht gespeichert werden: Die Einstellungsdatei „%1“ lässt sich nicht lesen.")
                            : QCoreApplication::translate("ProgramLanguage", "Die Wahl konnte nicht gespeichert werden: Die Einstellungsdatei „%1“ lässt sich nicht schreiben.");
    return look + QLatin1Char(' ') + why.arg(failure.file);
}

Language StartLanguage(std::optional<Language> commandLine) {
    if (commandLine) return *commandLine;
    if (const std::optional<Language> remembered = RememberedLanguage()) return *remembered;
    // getenv gives null for an unset variable, and that is passed on as it is.
    return LanguageOfLocale(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG"));
}

void UseProgramLanguage(Language language) {
    Translators& t = Current();
    // Remembered before anything changes: only a translator that Qt already had needs to be taken
    // out and replaced.
    const bool wasInstalled = t.installed && QCoreApplication::instance();
    if (wasInstalled) {
        // Must come before the reset below, which deletes the translator this pointer refers to.
        if (t.program) QCoreApplication::removeTranslator(t.program.get());
    }
    t.program.reset();
    const QString code = QString::fromLatin1(LanguageCode(language));
    if (language != Language::German) {
        auto program = std::make_unique<QTranslator>();
        // Kept only if it loaded. Otherwise program stays null and no translation function is
        // given to UseLanguage, though the language itself still changes.
        if (program->load(QStringLiteral(":/i18n/zenoval_%1.qm").arg(code))) t.program = std::move(program);
    }
    UseLanguage(language, t.program ? TranslateCore : nullptr);
    if (wasInstalled) InstallLanguage();
}

void InstallLanguage() {
    Translators& t = Current();
    // Leaves installed false, so a change of language before the application exists does not try
    // to install anything.
    if (!QCoreApplication::instance()) return;
    if (t.program) QCoreApplication::installTranslator(t.program.get());
    // Set for German too, where there is no translator, so that a later change to English installs
    // its translation at once.
    t.installed = true;
}

}  // namespace zenoval
