/*
 * Provides the frame shared by module windows and dialogs: fixed-size client area, menus, export
 * and help commands, and modal running. The constructor builds the client and the menu bar, and
 * the Add methods then extend that bar, with AddFormularMenu also creating the exporter its
 * commands use. ShowModal activates the window, shows it and waits in a local event loop that
 * closeEvent ends. One application-wide flag, read at each activation, decides whether windows and
 * dialogs go through their maximising step.
 */
#include "ModuleWindow.h"

#include <QAction>
#include <QCloseEvent>
#include <QEventLoop>
#include <QApplication>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>

#include "Widgets.h"
#include "export/PictureExport.h"
#include "shell/Help.h"

namespace zenoval {

// Returns a reference so that callers can set the flag as well as read it. A change takes effect
// at the next FormActivate, not on windows already shown.
bool& MaximizeWindows() {
    static bool flag = false;
    return flag;
}

// The size must be settled by adjustSize before it is halved. On an area of 1920 x 1080 at the
// origin the centre is (959, 539), so an 800 x 600 window goes to (559, 239).
void CentreOnScreen(QWidget* window) {
    QScreen* screen = window->screen();
    if (!screen) return;
    window->adjustSize();
    const QRect area = screen->availableGeometry();
    const QSize size = window->frameGeometry().size().expandedTo(window->size());
    window->move(area.center() - QPoint(size.width() / 2, size.height() / 2));
}

namespace {
constexpr Qt::WindowFlags SingleBorder = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
}

ModuleWindow::ModuleWindow(const QString& objectName, const QString& caption, QSize clientSize,
                           int windowHelpContext, int menuHelpContext)
    : QMainWindow(nullptr, SingleBorder), clientSize_(clientSize), menuHelpContext_(menuHelpContext) {
    setObjectName(objectName);
    setWindowTitle(caption);
    // Closing this window must not count as closing the application's last window, which would
    // make Qt quit.
    setAttribute(Qt::WA_QuitOnClose, false);
    setFont(WindowFont(16, true));
    SetHelpContext(this, windowHelpContext);
    client_ = new QWidget(this);
    client_->setObjectName(QStringLiteral("Client"));
    client_->setFixedSize(clientSize);
    client_->setAutoFillBackground(true);
    setCentralWidget(client_);
    // Ties the window to its layout's size hint, so the fixed client plus the menu bar determines
    // the outer size. Maximise has to lift this again.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    menuBar()->setObjectName(QStringLiteral("MainMenu1"));
    menuBar()->setNativeMenuBar(false);
    menuBar()->setFont(QApplication::font());  // menus keep the desktop's menu font
    AddMenuAction(menuBar(), QStringLiteral("menSchliessen"), QStringLiteral("Schließen"),
                  [this] { menSchliessenClick(); });
}

ModuleWindow::~ModuleWindow() = default;

QAction* ModuleWindow::AddMenuAction(QWidget* menu, const QString& name, const QString& caption,
                                     std::function<void()> handler) {
    auto* action = new QAction(caption, this);
    action->setObjectName(name);
    // The action is a child of the window and the window is also the connection's context, so a
    // handler that captures the window is not called after its destruction.
    connect(action, &QAction::triggered, this, [handler = std::move(handler)] { handler(); });
    menu->addAction(action);
    return action;
}

QMenu* ModuleWindow::AddSubMenu(QWidget* menu, const QString& name, const QString& caption) {
    auto* sub = new QMenu(caption, this);
    sub->setObjectName(name);
    // A QMenu appears in its parent through a separate QAction, so both objects carry the name.
    sub->menuAction()->setObjectName(name);
    // The menu passed in must be a QMenuBar or a QMenu, since the other branch casts without
    // checking.
    if (auto* bar = qobject_cast<QMenuBar*>(menu))
        bar->addMenu(sub);
    else
        static_cast<QMenu*>(menu)->addMenu(sub);
    return sub;
}

void ModuleWindow::AddFormularMenu(const QString& defaultFileName, const QString& speichernCaption) {
    // Until this has run there is no exporter, and the three export handlers do nothing.
    exporter_ = std::make_unique<PictureExporter>(this, client_, defaultFileName);
    QMenu* formular = AddSubMenu(menuBar(), QStringLiteral("Formular"), QStringLiteral("&Formular"));
    QMenu* speichern = AddSubMenu(formular, QStringLiteral("Speichern"), speichernCaption);
    AddMenuAction(speichern, QStringLiteral("Zwischenablage"), QStringLiteral("&Zwischenablage"),
                  [this] { ZwischenablageClick(); });
    AddMenuAction(speichern, QStringLiteral("Datei"), QStringLiteral("&JPG-Datei"), [this] { DateiClick(); });
    AddMenuAction(formular, QStringLiteral("Drucken"), QStringLiteral("&Drucken"), [this] { DruckenClick(); });
}

void ModuleWindow::AddErklaerungMenu() {
    AddMenuAction(menuBar(), QStringLiteral("Erklaerung"), QStringLiteral("&Erklärung (F1)"),
                  [this] { ErklaerungClick(); });
}

QAction* ModuleWindow::Action(const QString& name) const { return FindAction(this, name); }

void ModuleWindow::ErklaerungClick() { HelpContext(menuHelpContext_); }

void ModuleWindow::ZwischenablageClick() {
    if (exporter_) exporter_->ZwischenablageClick();
}
void ModuleWindow::DateiClick() {
    if (exporter_) exporter_->DateiClick();
}
void ModuleWindow::DruckenClick() {
    if (exporter_) exporter_->DruckenClick();
}

// Releases the fixed size before asking for the maximised state, because the layout constraint and
// the maximum sizes would otherwise hold the window at its old size. The original client size
// remains as the minimum.
void ModuleWindow::Maximise() {
    layout()->setSizeConstraint(QLayout::SetMinimumSize);
    client_->setMinimumSize(clientSize_);
    client_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    setWindowState(windowState() | Qt::WindowMaximized);
}

void ModuleWindow::FormActivate() {
    if (MaximizeWindows()) Maximise();
}

void ModuleWindow::FormDeactivate() { HelpQuit(); }

void ModuleWindow::ShowModal() {
    // Comes before the state test below, since it may set the maximised flag. Centring applies to
    // the other case alone, as it would resize the window.
    FormActivate();
    if (windowState() & Qt::WindowMaximized) {
        showMaximized();
    } else {
        CentreOnScreen(this);
        show();
    }
    QEventLoop loop;
    // Lets closeEvent reach the loop, which lives on this stack frame; the pointer is cleared as
    // soon as exec returns so that it does not dangle.
    loop_ = &loop;
    loop.exec(QEventLoop::DialogExec);
    loop_ = nullptr;
    FormDeactivate();
}

void ModuleWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    // Outside ShowModal the pointer is null and closing just hides the window.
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

void ModalDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, for instance when a minimised dialog is
    // restored, and must not activate it a second time.
    if (!event->spontaneous()) FormActivate();
}

}  // namespace zenoval
