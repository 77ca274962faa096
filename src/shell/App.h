#pragma once
// The program's windows: the start window at start, every other window and
// dialog made when it is first asked for, each once, and kept until the
// program ends.
#include <QIcon>
#include <QObject>
#include <QTranslator>
#include <functional>
#include <memory>

#include "CommandLine.h"
#include "toolkit/Random.h"

namespace zenoval {

class StartWindow;
class WheelStartDialog;
class WheelWindow;
class BinomialWindow;
class TransitionWindow;
class NormalDialog;
class NormalWindow;
class BinomialDialog;
class GaltonStartDialog;
class GaltonWindow;
class KeyFiguresDialog;

// The program's icon in all its sizes; every window carries it.
QIcon ProgramIcon();

// A window made when it is first asked for: by `make`, which also hands it
// the other windows it works with.
template <class T>
class OnFirstUse {
public:
    explicit OnFirstUse(std::function<std::unique_ptr<T>()> make) : make_(std::move(make)) {}
    T* get() const {
        if (!object_) object_ = make_();
        return object_.get();
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    // Made already (asking would not make it).
    bool Made() const { return object_ != nullptr; }

private:
    std::function<std::unique_ptr<T>()> make_;
    mutable std::unique_ptr<T> object_;
};

class Zenoval {
public:
    Zenoval();
    ~Zenoval();

    std::unique_ptr<StartWindow> startWindow;
    OnFirstUse<WheelStartDialog> wheelStartDialog;
    OnFirstUse<WheelWindow> wheel;
    OnFirstUse<BinomialWindow> binomial;
    OnFirstUse<TransitionWindow> transition;
    OnFirstUse<NormalDialog> normalDialog;
    OnFirstUse<NormalWindow> normal;
    OnFirstUse<BinomialDialog> binomialDialog;
    OnFirstUse<GaltonStartDialog> galtonStartDialog;
    OnFirstUse<GaltonWindow> galton;
    OnFirstUse<KeyFiguresDialog> keyFiguresDialog;
    // The command line's --strom: the Galton board starts with the ball
    // stream for this session (set before the window is first used).
    bool galtonStream = false;

    // Object names in the order the windows were created.
    QStringList CreationOrder() const;

private:
    // The simulations' numbers, seeded at each activation of their window
    // (from --seed when it was given).
    EngineRandom random_;
    std::unique_ptr<QObject> helpKeys_;
    std::unique_ptr<QTranslator> translator_;
};

// Runs `then` once, as soon as the start window has been painted for the
// first time (queued, so the painted picture is on the screen first).
void AfterFirstPaint(StartWindow& start, std::function<void()> then);

// Opens a module the way the start window's menu command does.
void OpenModule(StartWindow& start, StartModule module);

}  // namespace zenoval
