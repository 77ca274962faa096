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
#include <QKeyEvent>
#include <QShowEvent>
#include <QDeadlineTimer>
#include <QTimer>
#include <algorithm>
#include <map>
#include <memory>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "Widgets.h"
#include "export/FigureExport.h"
#include "export/PictureExport.h"
#include "FrameExtents.h"
#include "Help.h"
#include "RunController.h"
#include "toolkit/GlobalDraw.h"

namespace zenoval {

namespace {

// The frame margins the window manager gives each kind of window (by its
// window flags), as it told or as a framed window of that kind showed.
std::map<int, QMargins>& KnownFrames() {
    static std::map<int, QMargins> frames;
    return frames;
}
int KindOf(const QWidget* w) { return static_cast<int>(w->windowFlags()); }

QMargins FrameMarginsOf(const QWidget* w) {
    const QRect f = w->frameGeometry(), g = w->geometry();
    return {g.left() - f.left(), g.top() - f.top(), f.right() - g.right(), f.bottom() - g.bottom()};
}
bool Framed(const QWidget* w) { return w->isVisible() && w->frameGeometry() != w->geometry(); }

// The window's own size: the one its fixed-size layout or setFixedSize
// gives it, or one it was given; nothing while neither is known (a window
// still at Qt's default size is not measured by it).
std::optional<QSize> OwnSize(QWidget* window) {
    if (QLayout* layout = window->layout()) layout->activate();
    const QSize fixed = window->minimumSize();
    if (fixed == window->maximumSize() && !fixed.isEmpty()) return fixed;
    if (window->testAttribute(Qt::WA_Resized) && !window->size().isEmpty()) return window->size();
    return std::nullopt;
}

// The frame of a window of this kind: seen on it now, known from before,
// or told by the window manager before it is shown. `sure` is false when
// none of these could tell (another kind's frame, or none, is assumed).
QMargins FrameFor(QWidget* window, bool* sure) {
    *sure = true;
    auto& known = KnownFrames();
    if (Framed(window)) return known[KindOf(window)] = FrameMarginsOf(window);
    if (auto it = known.find(KindOf(window)); it != known.end()) return it->second;
    // Asked once per kind in a run; a busy window manager can take a while.
    if (const std::optional<QMargins> told = AskFrameExtents(window, 2000)) return known[KindOf(window)] = *told;
    *sure = false;
    return known.empty() ? QMargins() : known.begin()->second;
}

// The client rectangle that puts a window of `size` with `frame` round it
// with its frame's top-left at `corner`, moved as little as needed to keep
// the frame on the screen's work area, and where it is larger than that,
// its title bar and left edge in reach.
QRect OnScreen(QPoint corner, QSize size, const QMargins& frame, const QRect& area) {
    const QSize outer = size.grownBy(frame);
    corner.setX(std::max(area.left(), std::min(corner.x(), area.right() + 1 - outer.width())));
    corner.setY(std::max(area.top(), std::min(corner.y(), area.bottom() + 1 - outer.height())));
    return {corner + QPoint(frame.left(), frame.top()), size};
}

QPoint CentredCorner(const QRect& around, QSize outer) {
    return around.center() + QPoint(1, 1) - QPoint(outer.width() / 2, outer.height() / 2);
}

constexpr const char* FramePollName = "zenoval-frame-poll";

// Where a window is placed: its client rectangle for a given frame.
using Placement = std::function<QRect(QSize size, const QMargins& frame)>;

// Places a window by `place` with the frame known for its kind. Where that
// frame was not known, the window is placed again once the window manager
// has framed it (polled briefly: a frame appears a little after show), and
// the frame is kept for later windows of its kind.
void PlaceWithFrame(QWidget* window, const Placement& place) {
    if (window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) return;
    const std::optional<QSize> size = OwnSize(window);
    if (!size) return;
    bool sure = false;
    // A window not yet made natively is first given its place with the frame
    // assumed for its kind: asking the window manager makes the native
    // window, and it is made where it belongs, not at Qt's default.
    if (!window->testAttribute(Qt::WA_WState_Created) && !KnownFrames().count(KindOf(window)))
        window->setGeometry(place(*size, KnownFrames().empty() ? QMargins() : KnownFrames().begin()->second));
    const QMargins frame = FrameFor(window, &sure);
    window->setGeometry(place(*size, frame));
    delete window->findChild<QTimer*>(QLatin1String(FramePollName), Qt::FindDirectChildrenOnly);
    if (sure) return;
    auto* timer = new QTimer(window);
    timer->setObjectName(QLatin1String(FramePollName));
    timer->setInterval(10);
    auto deadline = std::make_shared<QDeadlineTimer>(10000);  // a busy window manager can take seconds
    QObject::connect(timer, &QTimer::timeout, window, [window, timer, frame, place, size, deadline] {
        if (!window->isVisible() || (window->windowState() & Qt::WindowMaximized) || deadline->hasExpired()) {
            timer->deleteLater();
            return;
        }
        if (!Framed(window)) return;
        const QMargins real = FrameMarginsOf(window);
        KnownFrames()[KindOf(window)] = real;
        if (real != frame) window->setGeometry(place(*size, real));
        timer->deleteLater();
    });
    timer->start();
}

}  // namespace

void GiveBackWhenHidden(QWidget* window, const QHideEvent* event, std::function<void()> release) {
    if (event->spontaneous()) return;  // minimised: the window stays
    QTimer::singleShot(0, window, [window, release = std::move(release)] {
        if (!window->isHidden()) return;
        release();
#if defined(__GLIBC__)
        malloc_trim(0);  // the freed pictures back to the system, not kept in the heap
#endif
    });
}

void CentreOnScreen(QWidget* window) {
    QScreen* screen = window->screen();
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    PlaceWithFrame(window, [area](QSize size, const QMargins& frame) {
        return OnScreen(CentredCorner(area, size.grownBy(frame)), size, frame, area);
    });
}

void PlaceBeside(QWidget* window, const QWidget* caller) {
    if (!caller || !caller->isVisible()) {
        CentreOnScreen(window);
        return;
    }
    QScreen* screen = caller->screen();
    if (!screen) return;
    const QRect area = screen->availableGeometry(), by = caller->frameGeometry();
    PlaceWithFrame(window, [area, by](QSize size, const QMargins& frame) {
        const QSize outer = size.grownBy(frame);
        const int top = by.top();
        if (by.right() + 1 + outer.width() <= area.right() + 1)  // to its right
            return OnScreen({by.right() + 1, top}, size, frame, area);
        if (by.left() - outer.width() >= area.left())  // to its left
            return OnScreen({by.left() - outer.width(), top}, size, frame, area);
        return OnScreen(CentredCorner(by, outer), size, frame, area);  // over its middle
    });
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
    FormDeactivate();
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

int ModalDialog::ShowModalFor(QWidget* owner) {
    QWidget* const previous = parentWidget();
    const bool lent = owner && previous != owner;
    if (lent) setParent(owner, windowFlags());
    setWindowModality(owner ? Qt::WindowModal : Qt::ApplicationModal);
    // F1 in a dialog without a topic of its own opens its window's topic.
    const bool borrowsHelp = owner && HelpContextOf(this) == 0;
    if (borrowsHelp) SetHelpContext(this, HelpContextFrom(owner));
    const int result = exec();  // placed on the way (see setVisible)
    if (borrowsHelp) SetHelpContext(this, 0);
    // The focus back where it was in the window, also when the dialog was
    // opened from the menu bar.
    if (auto* window = owner ? qobject_cast<ModuleWindow*>(owner->window()) : nullptr) window->ReturnFocus();
    // The window is the dialog's owner only while it is shown: whoever
    // created the dialog keeps it, so the window's end never deletes it.
    if (lent) setParent(previous, windowFlags());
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
    if (!event->spontaneous()) FormActivate();
}

}  // namespace zenoval
