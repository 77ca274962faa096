/*
 * Builds the normal distribution window and keeps its boxes in step with one NormalState. Moving a
 * bar writes n or p, clears the result, recomputes mu and sigma and asks the dependent boxes to
 * repaint. The dialog works the other way: it is given the state and may hand back a new one,
 * which TakeEvent stores before the result and the graph repaint. Figures and CsvExport build
 * their output from the same state, so an export matches what the window holds at that moment.
 */
#include "NormalWindow.h"
#include <QCoreApplication>

#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QScrollBar>

#include "NormalDialog.h"
#include "NormalDraw.h"
#include "NormalFigure.h"
#include "NormalModel.h"
#include "frame/Help.h"
#include "frame/Widgets.h"
#include "toolkit/Canvas.h"
#include "toolkit/FixedText.h"
#include "toolkit/FormulaText.h"
#include "toolkit/AxisScale.h"

namespace zenoval {

NormalWindow::NormalWindow()
    : DistributionWindow(QStringLiteral("normal"), QCoreApplication::translate("NormalWindow", "Normalverteilung"), {1016, 714}, HelpTopic::Normal,
                         HelpTopic::Normal) {
    PartsLayout layout;
    layout.n = {QCoreApplication::translate("NormalWindow", " Anzahl "), NormalMinN, NormalMaxN, 100, 500};
    layout.nText = QStringLiteral("n = 500");
    layout.p = {QCoreApplication::translate("NormalWindow", " Wahrscheinlichkeit "), NormalMinPercent, NormalMaxPercent, 10, 50};
    layout.resultGroupName = QStringLiteral("resultGroup");
    layout.resultCaption = QCoreApplication::translate("NormalWindow", " Wahrscheinlichkeiten  ");
    layout.graphSize = NormalGraphSize;
    layout.graphKeeping = PaintBox::Keeping::Picture;
    // The boxes used below, such as muBox and graphBox, need to exist once this call returns, and
    // the callback has to have made headingBox by then.
    BuildParts(layout, [this](Panel* headingPanel) {
        headingBox = new PaintBox(headingPanel, QStringLiteral("headingBox"), QRect(0, 0, 1005, 50));
    });

    headingBox->onPaint = [](Canvas& canvas) {
        PaintNormalHeading(canvas);
    };
    // The painters capture the window and read state_ when they run, so a handler need only change
    // the state and ask for a repaint.
    muBox->onPaint = [this](Canvas& canvas) {
        const auto& s = state_;
        PaintNormalMu(canvas, s);
    };
    sigmaBox->onPaint = [this](Canvas& canvas) {
        const auto& s = state_;
        PaintNormalSigma(canvas, s);
    };

    resultBox->onPaint = [this](Canvas& canvas) {
        const auto& s = state_;
        PaintNormalResult(canvas, s);
    };

    graphBox->onPaint = [this](Canvas& canvas) {
        NormalFigure(state_).Paint(canvas, ModulePart::Graph, &graphBox->Kept());
    };

    // The descriptions use the same text functions on the same state, so what is read aloud
    // follows the numbers without an update of its own.
    headingBox->describe = [] { return NormalHeadingText(); };
    muBox->describe = [this] { return FormulaPlainText(NormalMuText(state_)); };
    sigmaBox->describe = [this] { return FormulaPlainText(NormalSigmaText(state_)); };
    resultBox->describe = [this] { return ResultDescription(NormalResultText(state_)); };
    graphBox->describe = [this] { return NormalFigure(state_).Summary(ModulePart::Graph); };

    connect(nBar, &QScrollBar::valueChanged, this, [this] { onNChanged(); });
    connect(pBar, &QScrollBar::valueChanged, this, [this] { onPChanged(); });

    AddDistributionMenus(QCoreApplication::translate("NormalWindow", "Normalverteilung"), QStringLiteral("Wahrscheinlichkeiten"),
                         QCoreApplication::translate("NormalWindow", "&Wahrscheinlichkeiten"),
                         [this] { onProbabilities(); });
}

// Activation starts afresh from the bars: an earlier result is dropped, and n and p are read
// before mu and sigma are formed from them.
void NormalWindow::onActivated() {
    ModuleWindow::onActivated();
    NormalState& s = state_;
    s.NormalResultValid = false;
    s.NormalN = nBar->value();
    s.NormalP = static_cast<float>(pBar->value() / 100.0L);
    NormalRecomputeMuSigma(s);
    nGroup->setTitle(QCoreApplication::translate("NormalWindow", " Anzahl (10–1000) "));
    probabilityGroup->setTitle(QCoreApplication::translate("NormalWindow", " Wahrscheinlichkeit (0,10–0,90) "));
    muBox->update();
    sigmaBox->update();
    resultBox->update();
    graphBox->Invalidate();
}

// Expects the new n or p to be in the state already. The graph is repainted here only when a
// result was showing, which is why the flag is tested before it is cleared.
void NormalWindow::ParametersChanged() {
    NormalState& s = state_;
    // A result that goes takes its shading with it.
    if (s.NormalResultValid) graphBox->Invalidate();
    s.NormalResultValid = false;
    NormalRecomputeMuSigma(s);
    muBox->update();
    sigmaBox->update();
    resultBox->update();
}

void NormalWindow::onNChanged() {
    nLabel->setText(QStringLiteral("n = %1").arg(nBar->value()));
    state_.NormalN = nBar->value();
    ParametersChanged();
}

void NormalWindow::onPChanged() {
    NormalState& s = state_;
    s.NormalP = static_cast<float>(pBar->value() / 100.0L);
    pLabel->setText(QStringLiteral("p = ") + FixedText(s.NormalP, 2));
    ParametersChanged();
}

void NormalWindow::onProbabilities() {
    if (!dialog_) return;
    // An empty answer means that no event was accepted. TakeEvent then clears the result, and the
    // focus stays where it was.
    const std::optional<NormalState> chosen = dialog_->Ask(this, state_);
    TakeEvent(chosen);
    // A new result: the focus on it, so that a reader reads it at once.
    if (chosen && state_.NormalResultValid) resultBox->setFocus(Qt::OtherFocusReason);
}

void NormalWindow::TakeEvent(const std::optional<NormalState>& chosen) {
    // The state is taken over whole, so the bounds, the z values and the valid flag arrive
    // together and cannot mix with those of an earlier event.
    if (chosen)
        state_ = *chosen;
    else
        state_.NormalResultValid = false;
    resultBox->update();
    graphBox->Invalidate();
}

// Makes a new figure from the state at the time of the call.
std::shared_ptr<const ModuleFigures> NormalWindow::Figures() const { return std::make_shared<NormalFigure>(state_); }

std::optional<CsvTable> NormalWindow::CsvExport() const { return NormalFigure(state_).Table(); }

}  // namespace zenoval
