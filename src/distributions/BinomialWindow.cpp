/*
 * Runs the binomial window from a single BinomialState: the scroll bars, the probability dialog
 * and the curve switch change state_, and the paint boxes read it back through callbacks. The
 * constructor attaches those callbacks, the signals and the menu items to the controls that
 * DistributionWindow builds. A change of n or p drops the last result, recomputes through
 * BinomialRefresh and repaints the four boxes. The curve switch and an event from the dialog need
 * no refresh and repaint just the boxes they touch.
 */
#include "BinomialWindow.h"
#include <QCoreApplication>

#include <algorithm>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QScrollBar>

#include "toolkit/Language.h"
#include "BinomialDialog.h"
#include "BinomialDraw.h"
#include "BinomialFigure.h"
#include "BinomialModel.h"
#include "toolkit/Canvas.h"
#include "toolkit/FixedText.h"
#include "toolkit/FormulaText.h"
#include "toolkit/AxisScale.h"
#include "frame/Help.h"
#include "frame/Widgets.h"

namespace zenoval {
BinomialWindow::BinomialWindow()
    : DistributionWindow(QStringLiteral("binomial"), QCoreApplication::translate("BinomialWindow", "Binomialverteilung"), {1016, 714}, HelpTopic::Binomial, HelpTopic::Binomial) {
    PartsLayout layout;
    layout.n = {QCoreApplication::translate("BinomialWindow", " Anzahl "), BinomialMinN, BinomialMaxN, 10, 40};
    layout.nText = QStringLiteral("n = 40");
    layout.p = {QCoreApplication::translate("BinomialWindow", " Wahrscheinlichkeit für Treffer "), BinomialMinPercent,
                BinomialMaxPercent, 10, 20};
    layout.resultGroupName = QStringLiteral("grpWahrscheinlichkeit");
    layout.resultCaption = QCoreApplication::translate("BinomialWindow", " Wahrscheinlichkeiten  ");
    layout.graphSize = BinomialGraphSize;
    // BuildParts creates the bars and boxes used below, so it has to run before any callback or
    // signal is attached. The heading callback runs inside this call and sets headingLabel, which
    // onActivated() relies on.
    BuildParts(layout, [this](Panel* headingPanel) {
        headingLabel = new QLabel(headingPanel);
        headingLabel->setObjectName(QStringLiteral("headingLabel"));
        headingLabel->setGeometry(10, 2, 990, 46);
        headingLabel->setWordWrap(true);
        headingLabel->setAlignment(Qt::AlignVCenter | Qt::AlignLeft);
    });

    // The callbacks read state_ at the moment of painting, so after a change an update() of the
    // box is enough.
    muBox->onPaint = [this](Canvas& canvas) {
        const auto& s = state_;
        PaintBinomialMu(canvas, s);
    };
    sigmaBox->onPaint = [this](Canvas& canvas) {
        const auto& s = state_;
        PaintBinomialSigma(canvas, s);
    };

    resultBox->onPaint = [this](Canvas& canvas) {
        const auto& s = state_;
        PaintBinomialResult(canvas, s);
    };

    graphBox->onPaint = [this](Canvas& canvas) {
        // The figure is built anew for each paint. What is to be reused between paints therefore
        // has to live in the box, which is why its Kept() is passed along.
        BinomialFigure(state_).Paint(canvas, ModulePart::Graph, &graphBox->Kept());
    };

    muBox->describe = [this] { return FormulaPlainText(BinomialMuText(state_)); };
    sigmaBox->describe = [this] { return FormulaPlainText(BinomialSigmaText(state_)); };
    resultBox->describe = [this] { return ResultDescription(BinomialResultText(state_)); };
    graphBox->describe = [this] { return BinomialFigure(state_).Summary(ModulePart::Graph); };

    // Connected after the bars got their starting positions, so building the window does not run
    // the handlers.
    connect(nBar, &QScrollBar::valueChanged, this, [this] { onNChanged(); });
    connect(pBar, &QScrollBar::valueChanged, this, [this] { onPChanged(); });

    AddDistributionMenus(QCoreApplication::translate("BinomialWindow", "Binomialverteilung"), QStringLiteral("menWahr"),
                         QCoreApplication::translate("BinomialWindow", "Wahrscheinlichkeiten"),
                         [this] { onProbabilities(); }, [this] {
                             // Runs inside AddDistributionMenus, which places this item between
                             // the probabilities item and help. It must set curveAction_, since
                             // onActivated() and onCurveToggled() use it without a null test.
                             curveAction_ = AddMenuAction(menuBar(), QStringLiteral("Verteilungskurve"), QCoreApplication::translate("BinomialWindow", "&Verteilungskurve zeichnen"),
                                                               [this] { onCurveToggled(); });
                             curveAction_->setShortcut(QKeySequence(Qt::Key_F6));
                         });
}

// Puts the window back to n = 40, p = 0.5, no curve and no result each time it is activated,
// whatever was set before.
void BinomialWindow::onActivated() {
    ModuleWindow::onActivated();
    BinomialState& s = state_;
    s.CurveVisible = false;
    s.BinomialResultValid = false;
    SetTextColour(headingLabel, Rgb::Navy);
    headingLabel->setFont(WindowFont(16, true));
    headingLabel->setText(QCoreApplication::translate("BinomialWindow", "Ein Zufallsexperiment wird n–mal unabhängig voneinander ausgeführt, wobei jeweils zwei Ausfälle "
        "möglich sind, Treffer oder Nichttreffer. Für einen Treffer beträgt die Wahrscheinlichkeit p."));
    s.BinomialN = 40;
    // setValue() signals only a real change, and then onNChanged() runs at once with the p still
    // in state_. With the bar already at 40 nothing runs, so the state and the label are set here
    // too.
    nBar->setValue(40);
    nLabel->setText(QStringLiteral("n = 40"));
    s.BinomialP = 0.5f;
    pBar->setValue(50);
    pLabel->setText(QStringLiteral("p = ") + FixedText(s.BinomialP, 2));
    curveAction_->setText(QCoreApplication::translate("BinomialWindow", "Verteilungskurve zeichnen"));
    // Needed after both values are set: a handler triggered above may have refreshed with the old
    // p, or no handler may have run at all.
    BinomialRefresh(s);
    RepaintAll();
}

std::shared_ptr<const ModuleFigures> BinomialWindow::Figures() const { return std::make_shared<BinomialFigure>(state_); }

std::optional<CsvTable> BinomialWindow::CsvExport() const { return BinomialFigure(state_).Table(); }

void BinomialWindow::RepaintAll() {
    graphBox->update();
    muBox->update();
    sigmaBox->update();
    resultBox->update();
}

void BinomialWindow::onNChanged() {
    BinomialState& s = state_;
    s.BinomialResultValid = false;
    nLabel->setText(QStringLiteral("n = %1").arg(nBar->value()));
    s.BinomialN = nBar->value();
    BinomialRefresh(s);
    RepaintAll();
}

void BinomialWindow::onPChanged() {
    BinomialState& s = state_;
    s.BinomialResultValid = false;
    // The bar counts whole percent: 35 / 100.0L gives 0.35, rounded to float once. An integer
    // division would give 0.
    s.BinomialP = static_cast<float>(pBar->value() / 100.0L);
    pLabel->setText(QStringLiteral("p = ") + FixedText(s.BinomialP, 2));
    BinomialRefresh(s);
    RepaintAll();
}

void BinomialWindow::onProbabilities() {
    if (!dialog_) return;
    // The dialog gets the current state and returns a full one, or nothing when no event was
    // accepted. TakeEvent() needs both cases, because leaving the dialog also removes the result
    // shown before.
    const std::optional<BinomialState> chosen = dialog_->Ask(this, state_);
    TakeEvent(chosen);
    // A new result: the focus on it, so that a reader reads it at once.
    if (chosen && state_.BinomialResultValid) resultBox->setFocus(Qt::OtherFocusReason);
}

// Replaces the whole state, not just the event. The mu and sigma boxes and the menu text are not
// renewed here, so a state passed in has to carry the same n, p and curve switch.
void BinomialWindow::TakeEvent(const std::optional<BinomialState>& chosen) {
    if (chosen)
        state_ = *chosen;
    else
        state_.BinomialResultValid = false;
    resultBox->update();
    graphBox->update();
}

void BinomialWindow::onCurveToggled() {
    BinomialState& s = state_;
    s.CurveVisible = !s.CurveVisible;
    // The item names what the next click does: with the curve now visible it offers to delete it.
    curveAction_
        ->setText(s.CurveVisible ? QCoreApplication::translate("BinomialWindow", "Verteilungskurve löschen")
                                 : QCoreApplication::translate("BinomialWindow", "Verteilungskurve zeichnen"));
    graphBox->update();
}

}  // namespace zenoval
