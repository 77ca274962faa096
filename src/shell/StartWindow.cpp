#include "StartWindow.h"

#include <QCoreApplication>

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <tuple>

#include "frame/Help.h"
#include "CommandLine.h"
#include "Licence.h"
#include "StartPaint.h"
#include "frame/ModuleWindow.h"
#include "frame/Widgets.h"
#include "toolkit/DrawHelpers.h"
#include "ProgramLanguage.h"

namespace zenoval {
namespace {

QSize PrimaryScreenSize() {
    QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->size() : QSize();
}

// The client area: paints the gradient and the titles under its controls.
class StartClient : public QWidget {
public:
    explicit StartClient(QMainWindow* window) : QWidget(window), window_(window) {}

protected:
    // The two labels keep to the bottom edge, also in a maximised window.
    void resizeEvent(QResizeEvent*) override {
        if (versionLabel) versionLabel->setGeometry(0, height() - 45, width(), 19);
        if (noticeLabel) noticeLabel->setGeometry(0, height() - 26, width(), 26);
    }
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const QRect frame = window_->frameGeometry();
        PaintStartWindow(painter, std::max(frame.width(), width()), std::max(frame.height(), height()));
    }

public:
    // The version line and the notice under it, kept at the bottom edge.
    QLabel* versionLabel = nullptr;
    QLabel* noticeLabel = nullptr;

private:
    QMainWindow* window_;
};

QLabel* BottomLabel(QWidget* parent, const QString& name, QRect geometry, const QString& text) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(geometry);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setWordWrap(true);
    label->setFont(WindowFont(16, true));
    // Black on the gradient; a label fills no background of its own. (A style
    // sheet would give the window a style-sheet style to build and polish.)
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(palette);
    return label;
}

// The start picture, drawn at its first paint rather than while the window
// is built, and again for a screen of another pixel ratio.
class StartPicture : public QLabel {
public:
    explicit StartPicture(QWidget* parent) : QLabel(parent) {
        setObjectName(QStringLiteral("imgWahr"));
        setGeometry(QRect(QPoint(125, 192), StartPictureSize));
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        if (pixmap().isNull() || pixmap().devicePixelRatio() != devicePixelRatioF())
            setPixmap(QPixmap::fromImage(DrawAtPixelRatio(size(), devicePixelRatioF(), DrawStartPicture)));
        QLabel::paintEvent(event);
    }
};

}  // namespace

QSize (*StartWindow::ScreenSize)() = PrimaryScreenSize;

StartWindow::StartWindow(QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("startWindow"));
    setWindowTitle(QStringLiteral("Zenoval"));
    SetHelpContext(this, HelpTopic::Start);
    QFont formFont(QStringLiteral("MS Sans Serif"));
    formFont.setPixelSize(11);
    setFont(formFont);

    auto* client = new StartClient(this);
    client->setObjectName(QStringLiteral("Client"));
    client->setMinimumSize(StartClientSize);
    setCentralWidget(client);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    client->setFixedSize(StartClientSize);

    auto* textArea = new QWidget(client);
    textArea->setObjectName(QStringLiteral("textArea"));
    textArea->setGeometry(StartTextBox);
    textArea->setAttribute(Qt::WA_TransparentForMouseEvents);

    auto* picture = new StartPicture(client);
    picture->setAccessibleName(StartPictureName());
    picture->setAccessibleDescription(StartPictureDescription());
    // The painted titles, for assistive tools.
    textArea->setAccessibleName(StartTitleText());

    client->versionLabel = BottomLabel(client, QStringLiteral("lblVersion"), QRect(0, 669, 1016, 19), QCoreApplication::translate("StartWindow", "Version %1").arg(QString::fromUtf8(ProgramVersion())));
    client->noticeLabel = BottomLabel(client, QStringLiteral("lblHinweis"), QRect(0, 688, 1016, 26),
                QCoreApplication::translate("StartWindow", "Zenoval – ein Lehrprogramm zur Wahrscheinlichkeitsrechnung. Freie Software."));

    QMenuBar* menu = menuBar();
    menu->setObjectName(QStringLiteral("MainMenu1"));
    menu->setNativeMenuBar(false);
    menu->setFont(QApplication::font());
    auto add = [&](const char* name, const QString& caption, void (StartWindow::*handler)()) {
        QAction* a = menu->addAction(caption);
        a->setObjectName(QLatin1String(name));
        connect(a, &QAction::triggered, this, handler);
        return a;
    };
    add("Beenden", QCoreApplication::translate("StartWindow", "&Beenden"), &StartWindow::onQuit)->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    add("Glcksrad1", QCoreApplication::translate("StartWindow", "&Glücksrad"), &StartWindow::onWheel);
    add("Nagelbrett", QCoreApplication::translate("StartWindow", "&Nagelbrett"), &StartWindow::onGalton);
    add("Binomial", QCoreApplication::translate("StartWindow", "B&inomialverteilung"), &StartWindow::onBinomial);
    add("Uebergang", QCoreApplication::translate("StartWindow", "&Übergang"), &StartWindow::onTransition);
    add("Normal", QCoreApplication::translate("StartWindow", "N&ormalverteilung"), &StartWindow::onNormal);
    add("Erklaerung", QCoreApplication::translate("StartWindow", "&Erklärung (F1)"), &StartWindow::onHelp)->setProperty("helpContext", HelpTopic::Start);
    add("UeberZenoval", QCoreApplication::translate("StartWindow", "Über &Zenoval"), &StartWindow::onAbout);

    // Optionen: the language (remembered for the next start, when every window is
    // made in it), the high-contrast look (remembered between runs) and the keyboard help.
    QMenu* options = menu->addMenu(QCoreApplication::translate("StartWindow", "O&ptionen"));
    options->setObjectName(QStringLiteral("Optionen"));
    options->menuAction()->setObjectName(QStringLiteral("Optionen"));
    QMenu* languages = options->addMenu(QCoreApplication::translate("StartWindow", "&Sprache"));
    languages->setObjectName(QStringLiteral("Sprache"));
    auto* group = new QActionGroup(languages);
    for (const auto& [language, name, caption] :
         {std::tuple{Language::German, "SpracheDeutsch", "Deutsch"}, std::tuple{Language::English, "SpracheEnglisch", "English"}}) {
        QAction* a = languages->addAction(QString::fromUtf8(caption));
        a->setObjectName(QLatin1String(name));
        a->setCheckable(true);
        a->setChecked(CurrentLanguage() == language);
        group->addAction(a);
        connect(a, &QAction::triggered, this, [this, language = language] { onLanguageChosen(language); });
    }
    QAction* highContrastAction = options->addAction(QCoreApplication::translate("StartWindow", "Hoher &Kontrast"));
    highContrastAction->setObjectName(QStringLiteral("Kontrast"));
    highContrastAction->setCheckable(true);
    QAction* keyboardHelpAction = options->addAction(QCoreApplication::translate("StartWindow", "&Tastaturhilfe"));
    keyboardHelpAction->setObjectName(QStringLiteral("Tastaturhilfe"));
    keyboardHelpAction->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F1));
    keyboardHelpAction->setShortcutContext(Qt::WidgetShortcut);  // Shift+F1 itself works in every window
    connect(keyboardHelpAction, &QAction::triggered, this, [] { HelpContext(HelpTopic::Keyboard); });
    // The program's own look: the contrast of the command line or the one remembered.
    ApplyProgramLook(HighContrastInUse() || HighContrastRemembered());
    highContrastAction->setChecked(HighContrastInUse());
    connect(highContrastAction, &QAction::toggled, this, [this](bool on) { SetHighContrast(on); });
}

void StartWindow::onLanguageChosen(Language language) {
    const std::optional<SettingsFailure> failure = RememberLanguage(language);
    if (!failure && language == CurrentLanguage()) return;
    // A choice that could not be kept says so instead of promising.
    const QString text = failure ? LanguageNotKeptText(language, *failure) : LanguageChangeText(language);
    QMessageBox box(failure ? QMessageBox::Warning : QMessageBox::Information, QStringLiteral("Zenoval"), text,
                    QMessageBox::Ok, this);
    box.setObjectName(QStringLiteral("SpracheBox"));
    box.exec();
    ForgetClosedPictures();
}

void StartWindow::SetHighContrast(bool on) {
    // Through the menu entry, so that it shows the look: its toggle comes back here.
    if (QAction* highContrastAction = FindAction(this, QStringLiteral("Kontrast")); highContrastAction && highContrastAction->isChecked() != on) {
        highContrastAction->setChecked(on);
        return;
    }
    ApplyProgramLook(on);
    if (const std::optional<SettingsFailure> failure = RememberHighContrast(on)) {
        QMessageBox box(QMessageBox::Warning, QStringLiteral("Zenoval"), ContrastNotKeptText(on, *failure), QMessageBox::Ok,
                        this);
        box.setObjectName(QStringLiteral("KontrastBox"));
        box.exec();
    }
}

QAction* StartWindow::Action(const QString& name) const { return FindAction(this, name); }

bool StartWindow::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate && activations_ == 0) onActivated();
    return QMainWindow::event(e);
}

bool StartWindow::ScreenMaximisesWindows() {
    const QSize screen = ScreenSize();
    return screen.width() == 1024 && screen.height() == 768;
}

void StartWindow::Maximise() {
    layout()->setSizeConstraint(QLayout::SetMinimumSize);
    centralWidget()->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    setWindowState(windowState() | Qt::WindowMaximized);
}

void StartWindow::setVisible(bool visible) {
    // Shown for the first time on a screen where the activation maximises
    // it: maximised already before the native window is mapped, so that the
    // window manager maps it maximised. Maximised only once active, it would
    // be seen at its own size first and then jump.
    if (visible && isHidden() && activations_ == 0 && ScreenMaximisesWindows()) Maximise();
    QMainWindow::setVisible(visible);
}

void StartWindow::onActivated() {
    ++activations_;
    maximizeWindows_ = ScreenMaximisesWindows();
    if (maximizeWindows_) {
        Maximise();  // mapped so already (see setVisible): nothing changes on the screen
        show();
    }
}

void StartWindow::onQuit() { close(); }

void StartWindow::onHelp() { HelpContext(HelpTopic::Start); }

QString AboutText() {
    return QCoreApplication::translate("StartWindow", "<h3>Zenoval %1</h3>"
                          "<p>Ein Lehrprogramm zur Wahrscheinlichkeitsrechnung: Glücksrad, Nagelbrett, "
                          "Binomial- und Normalverteilung.</p>"
                          "<p>%2<br>Lizenz: GNU GPL Version 3 oder später. %3</p>"
                          "<p>Erstellt mit Qt %4, ausgeführt mit Qt %5.</p>")
        .arg(QString::fromUtf8(ProgramVersion()), QCoreApplication::translate("Licence", CopyrightLine),
             QCoreApplication::translate("Licence", LicenceSentence), QStringLiteral(QT_VERSION_STR), QString::fromLatin1(qVersion()));
}

void StartWindow::onAbout() {
    QMessageBox box(QMessageBox::NoIcon, QCoreApplication::translate("StartWindow", "Über Zenoval"), AboutText(), QMessageBox::Ok, this);
    box.setObjectName(QStringLiteral("UeberZenovalBox"));
    box.setTextFormat(Qt::RichText);
    box.setIconPixmap(windowIcon().pixmap(64, 64));
    box.exec();
    ForgetClosedPictures();
}

void StartWindow::OpenModule(const ModuleWindowSource& source) {
    ModuleWindow* window = source ? source() : nullptr;
    if (!window) return;
    HelpQuit();
    hide();
    window->SetMaximise(maximizeWindows_);
    window->ShowModal();
    // A window that cleared the request keeps the later ones at their size.
    maximizeWindows_ = maximizeWindows_ && window->MaximiseRequested();
    show();
}

void StartWindow::closeEvent(QCloseEvent* e) {
    e->accept();
    HelpQuit();
    QApplication::quit();
}

}  // namespace zenoval
