#pragma once
// The start window: the program's main window, from whose menu each module
// window is opened modally.
#include <QMainWindow>
#include <functional>

#include "toolkit/Language.h"

namespace zenoval {

class ModuleWindow;

// Each module window, made when it is first asked for.
using ModuleWindowSource = std::function<ModuleWindow*()>;
struct ModuleWindows {
    ModuleWindowSource wheel;
    ModuleWindowSource galton;
    ModuleWindowSource binomial;
    ModuleWindowSource transition;
    ModuleWindowSource normal;
};

// The About box's text (rich text).
QString AboutText();

class StartWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit StartWindow(QWidget* parent = nullptr);

    void SetModuleWindows(const ModuleWindows& windows) { modules_ = windows; }

    // Runs once, when the window first becomes active.
    void onActivated();
    void onQuit();
    void onWheel() { OpenModule(modules_.wheel); }
    void onGalton() { OpenModule(modules_.galton); }
    void onBinomial() { OpenModule(modules_.binomial); }
    void onTransition() { OpenModule(modules_.transition); }
    void onNormal() { OpenModule(modules_.normal); }
    void onHelp();
    // "Über Zenoval": name, version, purpose, licence and Qt version.
    void onAbout();
    // "Optionen → Sprache": remembers the language for the next start.
    void onLanguageChosen(Language language);
    // "Optionen → Hoher Kontrast": the look switched at once in every window, and remembered.
    void SetHighContrast(bool on);

    QAction* Action(const QString& name) const;
    int ActivationCount() const { return activations_; }
    // The screen is exactly 1024 x 768: module windows maximise themselves.
    bool MaximisesWindows() const { return maximizeWindows_; }

    // Screen sizes are asked through here so that tests can pretend one.
    static QSize (*ScreenSize)();

    void setVisible(bool visible) override;

protected:
    bool event(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void OpenModule(const ModuleWindowSource& source);
    // The screen is exactly 1024 x 768 pixels.
    static bool ScreenMaximisesWindows();
    // Lets the window grow beyond its own size and maximises it.
    void Maximise();

    ModuleWindows modules_;
    int activations_ = 0;
    bool maximizeWindows_ = false;
};

}  // namespace zenoval
