#include "ModuleWindow.h"
#include <QCoreApplication>

#include <QAction>
#include <QCloseEvent>
#include <QEventLoop>
#include <QApplication>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QHideEvent>
#include <QShowEvent>
#include <QDeadlineTimer>
#include <QTimer>
#include <memory>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "Widgets.h"
#include "export/FigureExport.h"
#include "export/PictureExport.h"
#include "Help.h"
#include "RunController.h"

namespace zenoval {

namespace {

QMargins& LastFrameMargins() {
    static QMargins margins;
    return margins;
}

QMargins FrameMarginsOf(const QWidget* w) {
    const QRect f = w->frameGeometry(), g = w->geometry();
    return {g.left() - f.left(), g.top() - f.top(), f.right() - g.right(), f.bottom() - g.bottom()};
}

// The size the window has on the screen: its own once laid out, else what
// its layout asks for; empty while neither is known.
QSize RealSize(const QWidget* window) {
    if (!window->size().isEmpty()) return window->size();
    return window->sizeHint().expandedTo(window->minimumSize());
}

// False when the window's size is not known yet: it is then left where it is.
bool PlaceCentred(QWidget* window, const QMargins& frame) {
    QScreen* screen = window->screen();
    const QSize size = RealSize(window);
    if (!screen || size.isEmpty()) return false;
    const QRect area = screen->availableGeometry();
    const QSize outer = size.grownBy(frame);
    // move() places the frame's top-left corner.
    window->move(area.center() + QPoint(1, 1) - QPoint(outer.width() / 2, outer.height() / 2));
    return true;
}

constexpr const char* FramePollName = "zenoval-frame-poll";

}  // namespace

void CentreOnScreen(QWidget* window) {
    if (window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) return;
    window->adjustSize();
    const bool framed = window->isVisible() && window->frameGeometry() != window->geometry();
    const QMargins assumed = framed ? FrameMarginsOf(window) : LastFrameMargins();
    const bool placed = PlaceCentred(window, assumed);
    if (framed && placed) return;
    // Once the window manager has put its frame round the window (and its
    // size is known), centre the frame it really has: polled briefly, a frame
    // appears a little after show. A poll of an earlier showing gives way.
    delete window->findChild<QTimer*>(QLatin1String(FramePollName), Qt::FindDirectChildrenOnly);
    auto* timer = new QTimer(window);
    timer->setObjectName(QLatin1String(FramePollName));
    timer->setInterval(10);
    auto deadline = std::make_shared<QDeadlineTimer>(10000);  // a busy window manager can take seconds
    QObject::connect(timer, &QTimer::timeout, window, [window, timer, assumed, placed, deadline] {
        if (!window->isVisible() || (window->windowState() & Qt::WindowMaximized) || deadline->hasExpired()) {
            timer->deleteLater();
            return;
        }
        if (window->frameGeometry() == window->geometry()) return;
        const QMargins real = FrameMarginsOf(window);
        if ((real == assumed && placed) || PlaceCentred(window, real)) {
            LastFrameMargins() = real;
            timer->deleteLater();
        }
    });
    timer->start();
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
    schliessen_ = AddMenuAction(menuBar(), QStringLiteral("menSchliessen"), QCoreApplication::translate("ModuleWindow", "Schließen"),
                                [this] { menSchliessenClick(); });
    schliessen_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_W));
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

void ModuleWindow::AddFormularMenu(const QString& defaultFileName, const QString& speichernCaption) {
    exporter_ = std::make_unique<PictureExporter>(this, client_, defaultFileName);
    QMenu* formular = AddSubMenu(menuBar(), QStringLiteral("Formular"), QCoreApplication::translate("ModuleWindow", "&Formular"));
    QMenu* speichern = AddSubMenu(formular, QStringLiteral("Speichern"), speichernCaption.isEmpty() ? QCoreApplication::translate("ModuleWindow", "S&peichern") : speichernCaption);
    speichern_ = speichern->menuAction();
    AddMenuAction(speichern, QStringLiteral("Zwischenablage"), QCoreApplication::translate("ModuleWindow", "&Zwischenablage"),
                  [this] { ZwischenablageClick(); })
        ->setShortcut(QKeySequence::Copy);
    AddMenuAction(speichern, QStringLiteral("Datei"), QCoreApplication::translate("ModuleWindow", "&JPG-Datei"), [this] { DateiClick(); })
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    AddMenuAction(speichern, QStringLiteral("PdfDatei"), QCoreApplication::translate("ModuleWindow", "P&DF-Datei"), [this] { PdfDateiClick(); })
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    AddMenuAction(speichern, QStringLiteral("SvgDatei"), QCoreApplication::translate("ModuleWindow", "&SVG-Datei"), [this] { SvgDateiClick(); });
    AddMenuAction(speichern, QStringLiteral("PngDatei"), QCoreApplication::translate("ModuleWindow", "&PNG-Datei"), [this] { PngDateiClick(); });
    AddMenuAction(speichern, QStringLiteral("NurGrafik"), QCoreApplication::translate("ModuleWindow", "nur &Grafik …"), [this] { NurGrafikClick(); });
    drucken_ = AddMenuAction(formular, QStringLiteral("Drucken"), QCoreApplication::translate("ModuleWindow", "&Drucken"), [this] { DruckenClick(); });
    drucken_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
}

void ModuleWindow::SetExportEnabled(bool on) {
    if (drucken_) drucken_->setEnabled(on);
    if (speichern_) speichern_->setEnabled(on);
}

void ModuleWindow::AddTableItem() {
    auto* speichern = speichern_ ? speichern_->menu() : nullptr;
    QAction* drucken = drucken_;
    if (!speichern || !drucken) return;
    QAction* csv =
        AddMenuAction(speichern, QStringLiteral("CsvDatei"), QCoreApplication::translate("ModuleWindow", "&Tabelle (CSV)"), [this] { CsvDateiClick(); });
    csv->setEnabled(drucken->isEnabled());
    connect(drucken, &QAction::enabledChanged, csv, &QAction::setEnabled);
}

void ModuleWindow::AddErklaerungMenu() {
    AddMenuAction(menuBar(), QStringLiteral("Erklaerung"), QCoreApplication::translate("ModuleWindow", "&Erklärung (F1)"),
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

void ModuleWindow::PdfDateiClick() {
    if (exporter_) exporter_->PdfClick();
}
void ModuleWindow::SvgDateiClick() {
    if (exporter_) exporter_->SvgClick();
}
void ModuleWindow::PngDateiClick() {
    if (exporter_) exporter_->PngClick();
}
void ModuleWindow::NurGrafikClick() {
    // The graph box: the distributions' graph, the wheel's chart, the Galton board.
    for (const char* name : {"pntGrafik", "pntGraf", "pntTab"})
        if (QWidget* box = client_->findChild<QWidget*>(QString::fromLatin1(name))) {
            SaveFigureOf(this, box, QCoreApplication::translate("ModuleWindow", "%1 Grafik.png").arg(windowTitle()));
            return;
        }
}
void ModuleWindow::CsvDateiClick() {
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

void ModuleWindow::FormActivate() {
    if (maximise_) Maximise();
}

void ModuleWindow::FormDeactivate() { HelpQuit(); }

void ModuleWindow::ShowModal() {
    FormActivate();
    if (windowState() & Qt::WindowMaximized)
        showMaximized();
    else
        show();  // centred by showEvent
    QEventLoop loop;
    loop_ = &loop;
    loop.exec(QEventLoop::DialogExec);
    loop_ = nullptr;
    FormDeactivate();
}

void ModuleWindow::showEvent(QShowEvent* event) {
    // On every showing, so that no opening keeps a place computed without its size.
    if (!event->spontaneous()) CentreOnScreen(this);
    QMainWindow::showEvent(event);
}

bool ModuleWindow::focusNextPrevChild(bool next) {
    return MoveFocusInTabOrder(this, next) || QMainWindow::focusNextPrevChild(next);
}

void ModuleWindow::hideEvent(QHideEvent* event) {
    QMainWindow::hideEvent(event);
    if (event->spontaneous()) return;  // minimised: the window stays
    QTimer::singleShot(0, this, [this] {
        if (!isHidden()) return;
        for (PaintBox* box : findChildren<PaintBox*>()) box->Release();
        if (windowHandle()) destroy();
#if defined(__GLIBC__)
        malloc_trim(0);  // the freed pictures back to the system, not kept in the heap
#endif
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

int ModalDialog::ShowModalFor(QWidget* owner) {
    QWidget* const previous = parentWidget();
    const bool lent = owner && previous != owner;
    if (lent) setParent(owner, windowFlags());
    setWindowModality(owner ? Qt::WindowModal : Qt::ApplicationModal);
    // F1 in a dialog without a topic of its own opens its window's topic.
    const bool borrowsHelp = owner && HelpContextOf(this) == 0;
    if (borrowsHelp) SetHelpContext(this, HelpContextFrom(owner));
    const int result = exec();
    if (borrowsHelp) SetHelpContext(this, 0);
    // The window is the dialog's owner only while it is shown: whoever
    // created the dialog keeps it, so the window's end never deletes it.
    if (lent) setParent(previous, windowFlags());
    return result;
}

bool ModalDialog::PressedByEnter(QObject* watched) {
    auto* button = qobject_cast<QPushButton*>(watched);
    if (button) button->click();
    return button != nullptr;
}

QPushButton* ModalDialog::MakeButton(QStyle::StandardPixmap picture, const QString& caption) {
    auto* button = new QPushButton(caption, this);
    pictures_.emplace_back(button, picture);
    return button;
}

void ModalDialog::showEvent(QShowEvent* event) {
    for (auto& [button, picture] : pictures_) button->setIcon(style()->standardIcon(picture));
    pictures_.clear();
    // The program's windows are centred on the screen (or fill it), so a
    // dialog centred on the screen is centred on its window, on its first
    // showing as on every later one, whether or not that window is framed yet.
    if (!event->spontaneous()) CentreOnScreen(this);
    QDialog::showEvent(event);
    if (!event->spontaneous()) FormActivate();
}

}  // namespace zenoval
