#pragma once
// What every module window shares: a fixed-size window with a menu bar, shown
// modally from the start window; activation runs once per opening and
// deactivation closes the help viewer. And the base of the program's dialogs.
#include <QDialog>
#include <QMainWindow>
#include <QPointer>
#include <QStyle>
#include <utility>
#include <vector>
#include <functional>
#include <memory>
#include <optional>

#include "WindowPlacement.h"
#include "toolkit/DocumentScheme.h"
#include "toolkit/ModuleFigures.h"
#include "export/CsvTable.h"

class QEventLoop;
class QMenu;
class QHideEvent;
class QKeyEvent;
class QPushButton;

namespace zenoval {

class PictureExporter;
class RunController;

class ModuleWindow : public QMainWindow {
    Q_OBJECT
public:
    ModuleWindow(const QString& objectName, const QString& caption, QSize clientSize,
                 int windowHelpContext, int menuHelpContext);
    ~ModuleWindow() override;
    void setVisible(bool visible) override;

    // Activates the window, shows it and returns when it has been closed.
    void ShowModal();

    // Whether the next activation maximises the window (the start window asks
    // for it when the screen is exactly 1024 x 768).
    void SetMaximise(bool on) { maximise_ = on; }
    bool MaximiseRequested() const { return maximise_; }

    QWidget* Client() const { return client_; }
    // A menu item by its object name (for tests and the start window's look-ups).
    QAction* Action(const QString& name) const;
    QAction* CloseAction() const { return closeAction_; }
    // "Drucken" and the "Speichern" submenu (with its CSV item) together.
    void SetExportEnabled(bool on);
    PictureExporter* Exporter() const { return exporter_.get(); }

    // Handlers every window has.
    void onClose() { close(); }
    void onHelp();
    void onCopy();
    void onSaveJpeg();
    void onPrint();
    void onSavePdf();
    void onSaveSvg();
    void onSavePng();
    void onSaveCsv();
    void onSaveGraphOnly();  // "nur Grafik": the graph box alone as PNG, SVG or PDF

    // The module's figure face of the window's state now, for a figure saved
    // alone and laid out for its size (nothing: the box is only scaled).
    virtual std::shared_ptr<const ModuleFigures> Figures() const { return nullptr; }
    // "Graustufen für Dateien und Druck": the document scheme of the
    // window's saved files and prints (remembered for the next start).
    DocumentScheme SavedScheme() const;
    void SetSavedScheme(DocumentScheme scheme);

    // The numbers the window shows per k as a table, when it shows any now.
    virtual std::optional<CsvTable> CsvExport() const { return std::nullopt; }

    virtual void onActivated();
    virtual void onDeactivated();

    // A window with a simulation run defers a close request to the run's end.
    void SetRunController(RunController* run) { run_ = run; }

    // After a dialog or message box over the window has closed: the focus
    // back on the control that had it last (not the menu bar), else on the
    // window's first control in the Tab order.
    void ReturnFocus();
    QWidget* LastFocusedControl() const;

protected:
    QAction* AddMenuAction(QWidget* menu, const QString& name, const QString& caption,
                           std::function<void()> handler);
    QMenu* AddSubMenu(QWidget* menu, const QString& name, const QString& caption);
    // "&Formular" with the export commands, saving under defaultFileName.
    void AddFormMenu(const QString& defaultFileName,
                         const QString& saveCaption = QString());
    // "&Tabelle (CSV)" after the PDF item, for a window with a CsvExport; it
    // is enabled whenever "Drucken" is.
    void AddTableItem();
    void AddHelpMenu();
    // Centres the window on every showing (see CentreOnScreen).
    void closeEvent(QCloseEvent* event) override;
    // A hidden window gives back its native window, the picture of it kept
    // for the screen (about 3 MB each) and its paint boxes' kept pictures;
    // showing it again makes new ones.
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    // Tab and Shift+Tab: the window's controls, then its scroll bars.
    bool focusNextPrevChild(bool next) override;
    // Activated again after a message box or file dialog of its own: a focus
    // left on the menu bar or on nothing goes back to the last control.
    bool event(QEvent* event) override;

private:
    void Maximise();

    QWidget* client_;
    QSize clientSize_;
    int menuHelpContext_;
    bool maximise_ = false;
    QAction* closeAction_ = nullptr;
    QAction* printAction_ = nullptr;
    QAction* saveMenuAction_ = nullptr;
    QAction* greyAction_ = nullptr;
    QEventLoop* loop_ = nullptr;
    RunController* run_ = nullptr;
    QPointer<QWidget> lastControl_;
    std::unique_ptr<PictureExporter> exporter_;
};

class ModalDialog : public QDialog {
    Q_OBJECT
public:
    ModalDialog(const QString& objectName, const QString& caption, QSize clientSize,
                QWidget* parent = nullptr);
    void setVisible(bool visible) override;

    virtual void onActivated() {}

    // A push button of the dialog with a standard picture. The picture is
    // looked up in the desktop's icon theme when the dialog is first shown, so
    // that building the dialogs at start costs no theme look-up.
    QPushButton* MakeButton(QStyle::StandardPixmap picture, const QString& caption);

    // Shows the dialog modally over its window: it blocks that window, not the
    // help viewer. F1 opens the dialog's own help topic, or where it has none,
    // its window's. Returns the dialog's result.
    int ShowModalFor(QWidget* owner);

protected:
    // How the dialog's controls answer Enter and Escape. Without rules
    // (Qt's way) Enter presses the default button and Escape cancels.
    struct KeyRules {
        // Enter on a focused button presses it; on any other control it moves
        // on (see MoveOnByEnter) and presses nothing.
        bool enterMovesOn = false;
        // Escape cancels the dialog; false: it does nothing.
        bool escapeCancels = true;
    };
    // Called at the end of a dialog's constructor: the rules hold for every
    // control made so far, and the dialog sees their keys before they do.
    void SetKeyRules(KeyRules rules);

    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // The key rules on the dialog's controls; a dialog that watches its
    // controls for more passes what it does not take on to this.
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Tab and Shift+Tab: into a group of radio buttons on its chosen button.
    bool focusNextPrevChild(bool next) override;
    // Where Enter moves the focus from a control that is no button (with
    // KeyRules::enterMovesOn): to the next control in the Tab order.
    virtual void MoveOnByEnter(QWidget* from);
    // A number field takes digits only: a key that types anything else (see
    // RefusedInNumberField) is refused, Caps Lock is released, and `refused`
    // runs (a beep, say).
    void AcceptOnlyDigits(QWidget* field, std::function<void()> refused = {});

private:
    std::vector<std::pair<QPushButton*, QStyle::StandardPixmap>> pictures_;
    std::optional<KeyRules> keyRules_;
    std::vector<std::pair<QPointer<QWidget>, std::function<void()>>> digitFields_;
};

}  // namespace zenoval
