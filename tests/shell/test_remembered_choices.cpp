// The language and the contrast chosen in the start window's "Optionen" are
// remembered for the next start. Where the settings cannot be saved (a
// read-only home or settings file), the user is told so, in their language,
// instead of being promised what the next start will not do, and the program
// goes on working with the choice for this session.
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include "frame/Widgets.h"
#include "shell/App.h"
#include "shell/ProgramLanguage.h"
#include "shell/StartWindow.h"
#include "toolkit/Language.h"
#include "ui_helpers.h"
#include "immutable_flag.h"

using namespace zenoval;

namespace {

using testing_files::SetImmutable;

// Answers every message box while it lives, keeping their texts.
struct MessageAnswers {
    QStringList texts;
    QTimer timer;
    MessageAnswers() {
        QObject::connect(&timer, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                texts << box->text();
                box->button(QMessageBox::Ok)->click();
            }
        });
        timer.start(10);
    }
};

// How the settings cannot be saved.
enum class Unsaved { HomeReadOnly, FileReadOnly, FolderIsAFile };

std::string CaseName(const ::testing::TestParamInfo<Unsaved>& info) {
    static const char* const names[] = {"HomeReadOnly", "FileReadOnly", "FolderIsAFile"};
    return names[int(info.param)];
}

struct RememberedChoices : ::testing::TestWithParam<Unsaved> {
    QTemporaryDir home;
    QString userPath;  // the settings' folder before the test
    QString locked;    // what was made immutable
    QString file;      // the settings file the program cannot save

    void SetUp() override {
        // The test's settings folder: ".../config/Zenoval/Zenoval.conf" gives back ".../config".
        QDir keep = QFileInfo(QSettings(QStringLiteral("Zenoval"), QStringLiteral("Zenoval")).fileName()).dir();
        keep.cdUp();
        userPath = keep.path();
        const QString config = home.filePath(QStringLiteral("config"));
        switch (GetParam()) {
            case Unsaved::HomeReadOnly:
                // The folder of the settings file cannot be made.
                QDir().mkpath(config);
                if (!SetImmutable(config, true)) GTEST_SKIP() << "no immutable folders on this file system";
                locked = config;
                break;
            case Unsaved::FileReadOnly: {
                // A settings file that holds a language already, read-only.
                QDir().mkpath(config + QStringLiteral("/Zenoval"));
                QFile f(config + QStringLiteral("/Zenoval/Zenoval.conf"));
                ASSERT_TRUE(f.open(QIODevice::WriteOnly));
                f.write("[General]\nSprache=de\n");
                f.close();
                if (!SetImmutable(f.fileName(), true)) GTEST_SKIP() << "no immutable files on this file system";
                locked = f.fileName();
                break;
            }
            case Unsaved::FolderIsAFile: {
                // "config" is a file: no folder can be made in it.
                QFile f(config);
                ASSERT_TRUE(f.open(QIODevice::WriteOnly));
                break;
            }
        }
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, config);
        file = QDir::toNativeSeparators(QSettings(QStringLiteral("Zenoval"), QStringLiteral("Zenoval")).fileName());
    }
    void TearDown() override {
        if (!locked.isEmpty()) SetImmutable(locked, false);
        if (!userPath.isEmpty()) QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, userPath);
        ApplyProgramLook(false);
        UseProgramLanguage(Language::German);
    }
};

TEST_P(RememberedChoices, ALanguageThatCannotBeSavedIsNotPromised) {
    const std::optional<Language> before = RememberedLanguage();
    Zenoval app;
    MessageAnswers answers;
    app.startWindow->Action(QStringLiteral("SpracheEnglisch"))->trigger();
    EXPECT_EQ(answers.texts, QStringList{QStringLiteral("The choice of English could not be kept for the next start: the "
                                                        "settings file “%1” cannot be written.")
                                             .arg(file)})
        << answers.texts.join(u'|').toStdString();
    // The next start reads what was there before, and so does this one.
    EXPECT_EQ(RememberedLanguage(), before);
    EXPECT_EQ(QSettings(file, QSettings::IniFormat).value(QStringLiteral("Sprache")).toString(),
              before ? QStringLiteral("de") : QString());
    EXPECT_EQ(CurrentLanguage(), Language::German);

    // Back to the language spoken: that too cannot be kept, said in German;
    // but where the file holds it already, there is nothing to say.
    answers.texts.clear();
    app.startWindow->Action(QStringLiteral("SpracheDeutsch"))->trigger();
    if (before == Language::German)
        EXPECT_TRUE(answers.texts.isEmpty()) << answers.texts.join(u'|').toStdString();
    else
        EXPECT_EQ(answers.texts, QStringList{QStringLiteral("Die Wahl von Deutsch konnte nicht für den nächsten "
                                                            "Start gespeichert werden: Die Einstellungsdatei „%1“ "
                                                            "lässt sich nicht schreiben.")
                                                 .arg(file)})
            << answers.texts.join(u'|').toStdString();
}

TEST_P(RememberedChoices, AContrastThatCannotBeSavedHoldsForThisSessionAndSaysSo) {
    Zenoval app;
    QAction* contrast = app.startWindow->Action(QStringLiteral("Kontrast"));
    ASSERT_TRUE(contrast);
    MessageAnswers answers;
    contrast->trigger();
    EXPECT_EQ(answers.texts, QStringList{QStringLiteral("Der hohe Kontrast gilt nur bis zum Ende dieser Sitzung. Die "
                                                        "Wahl konnte nicht gespeichert werden: Die Einstellungsdatei "
                                                        "„%1“ lässt sich nicht schreiben.")
                                             .arg(file)})
        << answers.texts.join(u'|').toStdString();
    EXPECT_TRUE(HighContrastInUse());  // the look holds for this session
    EXPECT_TRUE(contrast->isChecked());
    EXPECT_FALSE(HighContrastRemembered());

    // In English, and back to the normal look as the window is asked to: one message.
    UseProgramLanguage(Language::English);
    InstallLanguage();
    answers.texts.clear();
    app.startWindow->SetHighContrast(false);
    EXPECT_EQ(answers.texts, QStringList{QStringLiteral("The normal contrast applies only until the end of this "
                                                        "session. The choice could not be saved: the settings file "
                                                        "“%1” cannot be written.")
                                             .arg(file)})
        << answers.texts.join(u'|').toStdString();
    EXPECT_FALSE(HighContrastInUse());
    EXPECT_FALSE(contrast->isChecked());
}

INSTANTIATE_TEST_SUITE_P(Unsaved, RememberedChoices,
                         ::testing::Values(Unsaved::HomeReadOnly, Unsaved::FileReadOnly, Unsaved::FolderIsAFile),
                         CaseName);

// Where the settings can be saved, both choices reach the file.
TEST(RememberedChoice, AChoiceThatCanBeSavedIsKept) {
    QTemporaryDir home;
    QDir keep = QFileInfo(QSettings(QStringLiteral("Zenoval"), QStringLiteral("Zenoval")).fileName()).dir();
    keep.cdUp();
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, home.path());
    EXPECT_EQ(RememberHighContrast(true), std::nullopt);
    EXPECT_TRUE(HighContrastRemembered());
    EXPECT_EQ(QSettings(home.filePath(QStringLiteral("Zenoval/Zenoval.conf")), QSettings::IniFormat)
                  .value(QStringLiteral("Ansicht/Kontrast"))
                  .toBool(),
              true);
    EXPECT_EQ(RememberLanguage(Language::English), std::nullopt);
    EXPECT_EQ(RememberedLanguage(), Language::English);
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, keep.path());
}

}  // namespace
