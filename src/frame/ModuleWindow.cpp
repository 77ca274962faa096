#include "ModuleWindow.h"

#include <QLineEdit>
#include <QCoreApplication>

#include <QAction>
#include <QCloseEvent>
#include <QEventLoop>
#include <QApplication>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSettings>
#include <QHideEvent>
#include <QKeyEvent>
#include <QShowEvent>
#include <QTimer>
#include <QWindow>
#include <memory>

#include "Widgets.h"
#include "export/FigureExport.h"
#include "export/PictureExport.h"
#include "Help.h"
#include "RunController.h"
#include "toolkit/DrawHelpers.h"

namespace zenoval {

namespace {
const QString GreyscaleKey = QStringLiteral("Formular/Graustufen");
QSettings ChoiceSettings() { return QSettings(QStringLiteral("Zenoval"), QStringLiteral("Zenoval")); }
constexpr Qt::WindowFlags SingleBorder = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
}

ModuleWindow::ModuleWindow(const QString& objectName, const QString& caption, QSize clientSize,
                           int windowHelpContext, int menuHelpContext)
    : QMainWindow(nullptr, SingleBorder), clientSize_(clientSize), menuHelpContext_(menuHelpContext) {
    setObjectName(objectName);
    setWindowTitle(caption);
    setAttribute(Qt::WA_QuitOnClose, false);
    setFont(WindowFont(16, true));
    SetHelpContext(this, windowHelpContext);
    client_ = new QWidget(this);
    client_->setObjectName(QStringLiteral("Client"));
    client_->setFixedSize(clientSize);
    client_->setAutoFillBackground(true);
    setCentralWidget(client_);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    menuBar()->setObjectName(QStringLiteral("MainMenu1"));
    menuBar()->setNativeMenuBar(false);
    menuBar()->setFont(QApplication::font());  // menus keep the desktop's menu font
    closeAction_ = AddMenuAction(menuBar(), QStringLiteral("menSchliessen"), QCoreApplication::translate("ModuleWindow", "Schließen"),
                                [this] { onClose(); });
    closeAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_W));
    // The control that had the focus last, for its return after a dialog.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now && now != this && isAncestorOf(now) && !qobject_cast<QMenuBar*>(now) && !qobject_cast<QMenu*>(now))
            lastControl_ = now;
    });
}

QWidget* ModuleWindow::LastFocusedControl() const { return lastControl_; }

void ModuleWindow::ReturnFocus() {
    QWidget* to = lastControl_;
    if (!to || !to->isVisible() || !to->isEnabled() || !(to->focusPolicy() & Qt::TabFocus)) {
        const QList<QWidget*> order = TabOrderWithLateScrollBars(this);
        to = order.isEmpty() ? nullptr : order.first();
    }
    if (to) to->setFocus(Qt::OtherFocusReason);
}

bool ModuleWindow::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate) {
        // Once the command that opened the box has returned (and the menu
        // bar has left its keyboard mode).
        QTimer::singleShot(0, this, [this] {
            if (!isActiveWindow() || QApplication::activePopupWidget()) return;
            QWidget* focus = QApplication::focusWidget();
            if (qobject_cast<QMenuBar*>(focus) || ((!focus || focus == this) && lastControl_)) ReturnFocus();
        });
    }
    return QMainWindow::event(e);
}

ModuleWindow::~ModuleWindow() = default;

QAction* ModuleWindow::AddMenuAction(QWidget* menu, const QString& name, const QString& caption,
                                     std::function<void()> handler) {
    auto* action = new QAction(caption, this);
    action->setObjectName(name);
    // A shortcut reaches an item even where its menu is hidden or disabled (a
    // run, no start values yet): the item then does nothing, as in the menu.
    connect(action, &QAction::triggered, this, [action, handler = std::move(handler)] {
        if (ReachableInMenus(action)) handler();
    });
    menu->addAction(action);
    return action;
}

QMenu* ModuleWindow::AddSubMenu(QWidget* menu, const QString& name, const QString& caption) {
    auto* sub = new QMenu(caption, this);
    sub->setObjectName(name);
    sub->menuAction()->setObjectName(name);
    if (auto* bar = qobject_cast<QMenuBar*>(menu))
        bar->addMenu(sub);
    else
        static_cast<QMenu*>(menu)->addMenu(sub);
    return sub;
}

void ModuleWindow::AddFormMenu(const QString& defaultFileName, const QString& saveCaption) {
    exporter_ = std::make_unique<PictureExporter>(this, client_, defaultFileName);
    QMenu* formMenu = AddSubMenu(menuBar(), QStringLiteral("Formular"), QCoreApplication::translate("ModuleWindow", "&Formular"));
    QMenu* saveMenu = AddSubMenu(formMenu, QStringLiteral("Speichern"), saveCaption.isEmpty() ? QCoreApplication::translate("ModuleWindow", "S&peichern") : saveCaption);
    saveMenuAction_ = saveMenu->menuAction();
    AddMenuAction(saveMenu, QStringLiteral("Zwischenablage"), QCoreApplication::translate("ModuleWindow", "&Zwischenablage"),
                  [this] { onCopy(); })
        ->setShortcut(QKeySequence::Copy);
    AddMenuAction(saveMenu, QStringLiteral("Datei"), QCoreApplication::translate("ModuleWindow", "&JPG-Datei"), [this] { onSaveJpeg(); })
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    AddMenuAction(saveMenu, QStringLiteral("PdfDatei"), QCoreApplication::translate("ModuleWindow", "P&DF-Datei"), [this] { onSavePdf(); })
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    AddMenuAction(saveMenu, QStringLiteral("SvgDatei"), QCoreApplication::translate("ModuleWindow", "&SVG-Datei"), [this] { onSaveSvg(); });
    AddMenuAction(saveMenu, QStringLiteral("PngDatei"), QCoreApplication::translate("ModuleWindow", "&PNG-Datei"), [this] { onSavePng(); });
    AddMenuAction(saveMenu, QStringLiteral("NurGrafik"), QCoreApplication::translate("ModuleWindow", "nur &Grafik …"), [this] { onSaveGraphOnly(); });
    printAction_ = AddMenuAction(formMenu, QStringLiteral("Drucken"), QCoreApplication::translate("ModuleWindow", "&Drucken"), [this] { onPrint(); });
    printAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    // Files and prints that survive a black-and-white copier; the window on
    // the screen keeps its colours.
    formMenu->addSeparator();
    greyAction_ = new QAction(QCoreApplication::translate("ModuleWindow", "&Graustufen für Dateien und Druck"), this);
    greyAction_->setObjectName(QStringLiteral("Graustufen"));
    greyAction_->setCheckable(true);
    greyAction_->setChecked(ChoiceSettings().value(GreyscaleKey, false).toBool());
    exporter_->SetDocumentScheme(SavedScheme());
    connect(greyAction_, &QAction::toggled, this, [this](bool on) {
        exporter_->SetDocumentScheme(SavedScheme());
        QSettings settings = ChoiceSettings();
        settings.setValue(GreyscaleKey, on);
        settings.sync();
    });
    formMenu->addAction(greyAction_);
}

DocumentScheme ModuleWindow::SavedScheme() const {
    return greyAction_ && greyAction_->isChecked() ? DocumentScheme::Greyscale : DocumentScheme::Colour;
}

void ModuleWindow::SetSavedScheme(DocumentScheme scheme) {
    if (greyAction_) greyAction_->setChecked(scheme == DocumentScheme::Greyscale);
}

void ModuleWindow::SetExportEnabled(bool on) {
    if (printAction_) printAction_->setEnabled(on);
    if (saveMenuAction_) saveMenuAction_->setEnabled(on);
}

void ModuleWindow::AddTableItem() {
    auto* saveMenu = saveMenuAction_ ? saveMenuAction_->menu() : nullptr;
    QAction* printAction = printAction_;
    if (!saveMenu || !printAction) return;
    QAction* csv =
        AddMenuAction(saveMenu, QStringLiteral("CsvDatei"), QCoreApplication::translate("ModuleWindow", "&Tabelle (CSV)"), [this] { onSaveCsv(); });
    csv->setEnabled(printAction->isEnabled());
    connect(printAction, &QAction::enabledChanged, csv, &QAction::setEnabled);
}

void ModuleWindow::AddHelpMenu() {
    AddMenuAction(menuBar(), QStringLiteral("Erklaerung"), QCoreApplication::translate("ModuleWindow", "&Erklärung (F1)"),
                  [this] { onHelp(); });
}

QAction* ModuleWindow::Action(const QString& name) const { return FindAction(this, name); }

void ModuleWindow::onHelp() { HelpContext(menuHelpContext_); }

void ModuleWindow::onCopy() {
    if (exporter_) exporter_->onCopy();
}
void ModuleWindow::onSaveJpeg() {
    if (exporter_) exporter_->onSaveJpeg();
}
void ModuleWindow::onPrint() {
    if (exporter_) exporter_->onPrint();
}

void ModuleWindow::onSavePdf() {
    if (exporter_) exporter_->PdfClick();
}
void ModuleWindow::onSaveSvg() {
    if (exporter_) exporter_->SvgClick();
}
void ModuleWindow::onSavePng() {
    if (exporter_) exporter_->PngClick();
}
void ModuleWindow::onSaveGraphOnly() {
    // The graph box: the distributions' graph, the wheel's chart, the Galton board.
    for (const char* name : {"graphBox", "chartBox", "tableBox"})
        if (QWidget* box = client_->findChild<QWidget*>(QString::fromLatin1(name))) {
            SaveFigureOf(this, box, QCoreApplication::translate("ModuleWindow", "%1 Grafik.png").arg(windowTitle()),
                         SavedScheme(), Figures(), ModulePart::Graph);
            return;
        }
}
void ModuleWindow::onSaveCsv() {
    if (!exporter_) return;
    if (const std::optional<CsvTable> table = CsvExport()) exporter_->CsvClick(*table);
}

void ModuleWindow::Maximise() {
    layout()->setSizeConstraint(QLayout::SetMinimumSize);
    client_->setMinimumSize(clientSize_);
    client_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    setWindowState(windowState() | Qt::WindowMaximized);
}

void ModuleWindow::onActivated() {
    if (maximise_) Maximise();
}

void ModuleWindow::onDeactivated() { HelpQuit(); }

void ModuleWindow::ShowModal() {
    onActivated();
    if (windowState() & Qt::WindowMaximized) {
        // A native window made anew (the hidden window gave its own back)
        // must be told again: a state the widget already holds would not
        // reach the window manager, and the window would open unmaximised
        // at the maximised size.
        setWindowState(windowState() & ~Qt::WindowMaximized);
        showMaximized();
    } else {
        show();  // placed on the way (see setVisible)
    }
    QEventLoop loop;
    loop_ = &loop;
    loop.exec(QEventLoop::DialogExec);
    loop_ = nullptr;
    onDeactivated();
}

void ModuleWindow::showEvent(QShowEvent* event) {
    // Once shown, its frame is seen: a window placed with a frame assumed for
    // its kind is placed again with the real one, which later windows of its
    // kind are then placed with.
    if (!event->spontaneous()) CentreOnScreen(this);
    QMainWindow::showEvent(event);
}

void ModuleWindow::setVisible(bool visible) {
    // On every showing, however it is asked for, and before the native
    // window is made and mapped: it is made at its place and size, never
    // moved while the X server may still report an earlier place or size.
    if (visible && isHidden()) CentreOnScreen(this);
    QMainWindow::setVisible(visible);
}

bool ModuleWindow::focusNextPrevChild(bool next) {
    return MoveFocusInTabOrder(this, next) || QMainWindow::focusNextPrevChild(next);
}

void ModuleWindow::hideEvent(QHideEvent* event) {
    QMainWindow::hideEvent(event);
    GiveBackWhenHidden(this, event, [this] {
        for (PaintBox* box : findChildren<PaintBox*>()) box->Release();
        if (windowHandle()) destroy();
    });
}

void ModuleWindow::closeEvent(QCloseEvent* event) {
    if (run_ && run_->DeferClose()) {
        event->ignore();
        return;
    }
    event->accept();
    if (loop_) loop_->quit();
}

ModalDialog::ModalDialog(const QString& objectName, const QString& caption, QSize clientSize, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint) {
    setObjectName(objectName);
    setWindowTitle(caption);
    setFont(WindowFont(16, true));
    setFixedSize(clientSize);
    setAttribute(Qt::WA_QuitOnClose, false);
}

namespace {
// Qt ties the focus window's focus changes to the application when it is
// activated and unties them when another window is activated; a dialog
// closed while its window was the focus window is passed over, so a dialog
// kept for the next opening gathered one more tie at each opening, each one
// more call at every focus change in it. Untied here whenever it is not the
// focus window (before each opening and after it); Qt ties it again when it
// is next activated.
void ForgetFocusTracking(QWindow* window) {
    if (!window || window == QGuiApplication::focusWindow()) return;
    QObject::disconnect(window, SIGNAL(focusObjectChanged(QObject*)), qApp, SLOT(_q_updateFocusObject(QObject*)));
}
}  // namespace

int ModalDialog::ShowModalFor(QWidget* owner) {
    QWidget* const previous = parentWidget();
    const bool lent = owner && previous != owner;
    if (lent) setParent(owner, windowFlags());
    setWindowModality(owner ? Qt::WindowModal : Qt::ApplicationModal);
    // F1 in a dialog without a topic of its own opens its window's topic.
    const bool borrowsHelp = owner && HelpContextOf(this) == 0;
    if (borrowsHelp) SetHelpContext(this, HelpContextFrom(owner));
    ForgetFocusTracking(windowHandle());
    const int result = exec();  // placed on the way (see setVisible)
    if (borrowsHelp) SetHelpContext(this, 0);
    // The focus back where it was in the window, also when the dialog was
    // opened from the menu bar.
    if (auto* window = owner ? qobject_cast<ModuleWindow*>(owner->window()) : nullptr) window->ReturnFocus();
    // The window is the dialog's owner only while it is shown: whoever
    // created the dialog keeps it, so the window's end never deletes it.
    if (lent) setParent(previous, windowFlags());
    ForgetClosedPictures();
    ForgetFocusTracking(windowHandle());
    return result;
}

bool ModalDialog::focusNextPrevChild(bool next) {
    return MoveFocusInTabOrder(this, next) || QDialog::focusNextPrevChild(next);
}

void ModalDialog::SetKeyRules(KeyRules rules) {
    keyRules_ = rules;
    for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
}

void ModalDialog::AcceptOnlyDigits(QWidget* field, std::function<void()> refused) {
    digitFields_.emplace_back(field, std::move(refused));
    field->installEventFilter(this);
}

void ModalDialog::MoveOnByEnter(QWidget*) { focusNextChild(); }

bool ModalDialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) return QDialog::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    if (keyRules_ && keyRules_->enterMovesOn && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
        if (auto* button = qobject_cast<QPushButton*>(watched))
            button->click();
        else
            MoveOnByEnter(static_cast<QWidget*>(watched));
        return true;
    }
    // Alt with a letter is a command's key: never typed into a text field,
    // whether or not the dialog has a command on it.
    if (qobject_cast<QLineEdit*>(watched) && (key->modifiers() & Qt::AltModifier) && !key->text().isEmpty())
        return true;
    for (const auto& [field, refused] : digitFields_) {
        if (field != watched || !RefusedInNumberField(*key)) continue;
        ReleaseCapsLock();
        if (refused) refused();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void ModalDialog::keyPressEvent(QKeyEvent* event) {
    if (keyRules_ && !keyRules_->escapeCancels && event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

QPushButton* ModalDialog::MakeButton(QStyle::StandardPixmap picture, const QString& caption) {
    auto* button = new QPushButton(caption, this);
    pictures_.emplace_back(button, picture);
    return button;
}

void ModalDialog::setVisible(bool visible) {
    // The program's windows are centred on the screen (or fill it), so a
    // dialog centred on the screen is centred on its window, on its first
    // showing as on every later one, whether or not that window is framed
    // yet; placed before its native window is made and mapped (see
    // ModuleWindow::setVisible).
    if (visible && isHidden()) CentreOnScreen(this);
    QDialog::setVisible(visible);
}

void ModalDialog::showEvent(QShowEvent* event) {
    for (auto& [button, picture] : pictures_) button->setIcon(style()->standardIcon(picture));
    pictures_.clear();
    if (!event->spontaneous()) CentreOnScreen(this);  // with the frame now seen (see ModuleWindow::showEvent)
    QDialog::showEvent(event);
    if (!event->spontaneous()) onActivated();
}

}  // namespace zenoval
