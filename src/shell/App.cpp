/*
 * Sets up the application and its windows. The Zenoval constructor gives each module window and
 * dialog a factory, prepares resources, translation, icon and help keys, and then makes the start
 * window, which reaches the modules through closures calling get(). Create() notes the object name
 * of what it makes in one process-wide list, which CreationOrder() returns. Constructor and
 * destructor both use qApp, so the QApplication must exist before a Zenoval and outlive it.
 * AfterFirstPaint and OpenModule work on the start window from outside: one waits for its first
 * painting, the other triggers its menu commands.
 */
#include "App.h"

#include <QAction>
#include <QApplication>
#include <QIcon>
#include <QIconEngine>
#include <QPainter>
#include <QLibraryInfo>
#include <QLocale>
#include <QTimer>
#include <QTranslator>

#include "frame/Help.h"
#include "toolkit/Language.h"
#include "StartWindow.h"
#include "distributions/BinomialDialog.h"
#include "distributions/TransitionWindow.h"
#include "distributions/BinomialWindow.h"
#include "distributions/NormalDialog.h"
#include "distributions/NormalWindow.h"
#include "simulations/WheelStartDialog.h"
#include "simulations/WheelWindow.h"
#include "simulations/KeyFiguresDialog.h"
#include "simulations/GaltonStartDialog.h"
#include "simulations/GaltonWindow.h"

// The pictures and help topics live in a static library: register them.
static void InitZenovalResources() { Q_INIT_RESOURCE(zenoval); }

namespace zenoval {

namespace {
QStringList& Created() {
    static QStringList names;
    return names;
}
template <class T, class... Args>
std::unique_ptr<T> Create(Args&&... args) {
    // The name is read once the constructor has run, so T must set its object name there. A window
    // is listed before the dialogs that its factory is the first to fetch.
    auto w = std::make_unique<T>(std::forward<Args>(args)...);
    Created().append(w->objectName());
    return w;
}
}  // namespace

namespace {

// The program's icon in its six sizes, read from the resources only when a
// picture of it is first asked for (a window manager's title bar, the About
// box), not while the program starts.
class ProgramIconEngine final : public QIconEngine {
public:
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> sizes;
        for (int size : Sizes) sizes.append(QSize(size, size));
        return sizes;
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Files().actualSize(size, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Files().pixmap(size, mode, state);
    }
    // The scale is passed on as the device pixel ratio: size 32 at scale 2 asks for 64 pixels,
    // which the 64-pixel file fills without enlarging.
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override {
        return Files().pixmap(size, scale, mode, state);
    }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        Files().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    // The copy starts with an empty files_ and fills it on its own first use.
    QIconEngine* clone() const override { return new ProgramIconEngine; }
    QString key() const override { return QStringLiteral("zenoval-program-icon"); }

private:
    static constexpr int Sizes[] = {16, 32, 48, 64, 128, 256};
    const QIcon& Files() {
        if (files_.isNull())
            for (int size : Sizes)
                files_.addFile(QStringLiteral(":/icons/zenoval-%1.png").arg(size), QSize(size, size));
        return files_;
    }
    QIcon files_;
};

}  // namespace

QIcon ProgramIcon() { return QIcon(new ProgramIconEngine); }

// The factories capture this, so the object must stay at its address. The wheel and Galton windows
// share keyFiguresDialog and draw from the same random_.
Zenoval::Zenoval()
    : wheelStartDialog([] { return Create<WheelStartDialog>(); }),
      wheel([this] {
          auto w = Create<WheelWindow>();
          w->SetDialogs(wheelStartDialog.get(), keyFiguresDialog.get());
          w->SetRandom(&random_);
          return w;
      }),
      binomial([this] {
          auto w = Create<BinomialWindow>();
          w->SetProbabilityDialog(binomialDialog.get());
          return w;
      }),
      transition([] { return Create<TransitionWindow>(); }),
      normalDialog([] { return Create<NormalDialog>(); }),
      normal([this] {
          auto w = Create<NormalWindow>();
          w->SetProbabilityDialog(normalDialog.get());
          return w;
      }),
      binomialDialog([] { return Create<BinomialDialog>(); }),
      galtonStartDialog([] { return Create<GaltonStartDialog>(); }),
      galton([this] {
          auto w = Create<GaltonWindow>();
          w->SetStartValuesDialog(galtonStartDialog.get());
          w->SetKeyFiguresDialog(keyFiguresDialog.get());
          w->SetRandom(&random_);
          // galtonStream is read only when the window is made; setting it later has no effect
          // here.
          if (galtonStream) w->SetStreamMode(true, false);
          return w;
      }),
      keyFiguresDialog([] { return Create<KeyFiguresDialog>(); }) {
    InitZenovalResources();
    // Qt's own dialogs (file, print, message boxes) speak the program's language too.
    translator_ = std::make_unique<QTranslator>();
    // For a language code "de" this finds qtbase_de.qm. If no file loads, nothing is installed and
    // Qt's dialogs keep their built-in English.
    if (translator_->load(QLocale(QString::fromLatin1(LanguageCode(CurrentLanguage()))), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator_.get());
    // The list is static and would otherwise still hold the names from an earlier Zenoval; cleared
    // here, it begins with the start window.
    Created().clear();
    QApplication::setApplicationName(QStringLiteral("Zenoval"));
    QApplication::setWindowIcon(ProgramIcon());
    // Closing the last window leaves the event loop running, so the program ends only by an
    // explicit quit.
    QApplication::setQuitOnLastWindowClosed(false);
    helpKeys_ = std::make_unique<HelpKeyFilter>();
    qApp->installEventFilter(helpKeys_.get());

    startWindow = Create<StartWindow>();
    // The module windows (and their dialogs) are made when the start
    // window's menu first opens them.
    startWindow->SetModuleWindows({[this] { return wheel.get(); }, [this] { return galton.get(); },
                                [this] { return binomial.get(); }, [this] { return transition.get(); },
                                [this] { return normal.get(); }});
}

// The body runs while the members still exist, so the filter and translator leave the application
// before they are deleted. Removing a translator that was never installed does nothing.
Zenoval::~Zenoval() {
    HelpQuit();
    qApp->removeEventFilter(helpKeys_.get());
    QCoreApplication::removeTranslator(translator_.get());
}

QStringList Zenoval::CreationOrder() const { return Created(); }

namespace {
// A one-shot watcher owned by the watched widget: if that widget dies unpainted, the watcher goes
// with it and then_ never runs.
class FirstPaintWatch : public QObject {
public:
    FirstPaintWatch(QWidget* watched, std::function<void()> then) : QObject(watched), then_(std::move(then)) {
        watched->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            // The filter sees the event before the widget paints, so the call is queued to run
            // after the painting.
            QTimer::singleShot(0, qApp, std::move(then_));
            deleteLater();
        }
        return false;
    }

private:
    std::function<void()> then_;
};
}  // namespace

void AfterFirstPaint(StartWindow& start, std::function<void()> then) {
    new FirstPaintWatch(start.centralWidget(), std::move(then));
}

void OpenModule(StartWindow& start, StartModule module) {
    // Indexed by the value of StartModule, so the order must match the enumerators: 0 triggers
    // "Glcksrad1", 4 "Normal". A command that is not found is skipped.
    static constexpr const char* MenuCommand[] = {"Glcksrad1", "Nagelbrett", "Binomial", "Uebergang", "Normal"};
    if (QAction* command = start.Action(QLatin1String(MenuCommand[static_cast<int>(module)])))
        command->trigger();
}

}  // namespace zenoval
