/*
 * Runs the window that shows the normal distribution. Two scroll bars feed n and p into one
 * NormalState, and the painters and text descriptions of mu, sigma, the result and the graph read
 * that state whenever they are called. Since mu and sigma are derived from n and p,
 * NormalRecomputeMuSigma has to run after either is written. A change of a parameter drops the
 * shown result, and the probability dialog brings a new one by handing back a whole state, which
 * TakeEvent stores.
 */
#include "NormalU.h"
#include <QCoreApplication>

#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QScrollBar>

#include "NormalDlgU.h"
#include "NormalDraw.h"
#include "NormalFigure.h"
#include "NormalModel.h"
#include "frame/Help.h"
#include "frame/Widgets.h"
#include "toolkit/Canvas.h"
#include "toolkit/FixedText.h"
#include "toolkit/FontU.h"
#include "toolkit/GlobalU.h"

namespace zenoval {

TfrmNormal::TfrmNormal()
    : DistributionWindow(QStringLiteral("frmNormal"), QCoreApplication::translate("NormalU", "Normalverteilung"), {1016, 714}, HelpTopic::Normal,
                         HelpTopic::Normal) {
    PartsLayout layout;
    layout.n = {QCoreApplication::translate("NormalU", " Anzahl "), NormalMinN, NormalMaxN, 100, 500};
    // Repeats the 500 at the end of layout.n, so the two have to be changed together.
    layout.nText = QStringLiteral("n = 500");
    layout.p = {QCoreApplication::translate("NormalU", " Wahrscheinlichkeit "), NormalMinPercent, NormalMaxPercent, 10, 50};
    layout.resultGroupName = QStringLiteral("grpErg");
    layout.resultCaption = QCoreApplication::translate("NormalU", " Wahrscheinlichkeiten  ");
    layout.graphSize = NormalGraphSize;
    layout.graphKeeping = PaintBox::Keeping::Picture;
    // BuildParts must have run this callback by the time it returns, because onPaint is set on
    // pntUeberschrift right afterwards.
    const Parts parts = BuildParts(layout, [this](Panel* pnlUeberschrift) {
        pntUeberschrift = new PaintBox(pnlUeberschrift, QStringLiteral("pntUeberschrift"), QRect(0, 0, 1005, 50));
    });
    grpAnzahl = parts.grpAnzahl;
    grpWahr = parts.grpWahr;
    scrN = parts.scrN;
    lblN = parts.lblN;
    scrP = parts.scrP;
    lblP = parts.lblP;
    pntMy = parts.pntMy;
    pntSigma = parts.pntSigma;
    grpErg = parts.grpErg;
    pntErg = parts.pntErg;
    pntGrafik = parts.pntGrafik;

    pntUeberschrift->onPaint = [](Canvas& canvas) {
        PaintNormalHeading(canvas);
    };
    pntMy->onPaint = [this](Canvas& canvas) {
        const auto& s = state_;
        PaintNormalMu(canvas, s);
    };
    pntSigma->onPaint = [this](Canvas& canvas) {
        const auto& s = state_;
        PaintNormalSigma(canvas, s);
    };

    pntErg->onPaint = [this](Canvas& canvas) {
        const auto& s = state_;
        PaintNormalResult(canvas, s);
    };

    // The figure is built from the current state for this one paint. What lasts between paints is
    // the box's Kept(), passed by address.
    pntGrafik->onPaint = [this](Canvas& canvas) {
        NormalFigure(state_).Paint(canvas, ModulePart::Graph, &pntGrafik->Kept());
    };

    pntUeberschrift->describe = [] { return NormalHeadingText(); };
    pntMy->describe = [this] { return FormulaPlainText(NormalMuText(state_)); };
    pntSigma->describe = [this] { return FormulaPlainText(NormalSigmaText(state_)); };
    pntErg->describe = [this] { return ResultDescription(NormalResultText(state_)); };
    pntGrafik->describe = [this] { return NormalFigure(state_).Summary(ModulePart::Graph); };

    // Connected after the bars are built, so the handlers do not run for values set during the
    // building. FormActivate reads both bars itself.
    connect(scrN, &QScrollBar::valueChanged, this, [this] { ScrNChange(); });
    connect(scrP, &QScrollBar::valueChanged, this, [this] { ScrPChange(); });

    AddDistributionMenus(QCoreApplication::translate("NormalU", "Normalverteilung"), QStringLiteral("Wahrscheinlichkeiten"),
                         QCoreApplication::translate("NormalU", "&Wahrscheinlichkeiten"),
                         [this] { WahrscheinlichkeitenClick(); });
}

void TfrmNormal::FormActivate() {
    ModuleWindow::FormActivate();
    NormalState& s = state_;
    s.NormalResultValid = false;
    s.NormalN = scrN->value();
    // Divided in extended precision and rounded once to single: 35 becomes the single nearest to
    // 0.35.
    s.NormalP = static_cast<float>(scrP->value() / 100.0L);
    NormalRecomputeMuSigma(s);
    grpAnzahl->setTitle(QCoreApplication::translate("NormalU", " Anzahl (10–1000) "));
    grpWahr->setTitle(QCoreApplication::translate("NormalU", " Wahrscheinlichkeit (0,10–0,90) "));
    pntMy->update();
    pntSigma->update();
    pntErg->update();
    pntGrafik->Invalidate();
}

void TfrmNormal::ParametersChanged() {
    NormalState& s = state_;
    // A result that goes takes its shading with it.
    if (s.NormalResultValid) pntGrafik->Invalidate();
    // Cleared only after the test above. In the other order the test would never hold and the old
    // shading would stay on the graph.
    s.NormalResultValid = false;
    NormalRecomputeMuSigma(s);
    pntMy->update();
    pntSigma->update();
    pntErg->update();
}

void TfrmNormal::ScrNChange() {
    lblN->setText(QStringLiteral("n = %1").arg(scrN->value()));
    state_.NormalN = scrN->value();
    ParametersChanged();
}

void TfrmNormal::ScrPChange() {
    NormalState& s = state_;
    s.NormalP = static_cast<float>(scrP->value() / 100.0L);
    // The label is written from the stored single, so it shows the p that the state computes with.
    lblP->setText(QStringLiteral("p = ") + FixedText(s.NormalP, 2));
    ParametersChanged();
}

void TfrmNormal::WahrscheinlichkeitenClick() {
    if (!dialog_) return;
    const std::optional<NormalState> chosen = dialog_->Ask(this, state_);
    TakeEvent(chosen);
    // A new result: the focus on it, so that a reader reads it at once.
    if (chosen && state_.NormalResultValid) pntErg->setFocus(Qt::OtherFocusReason);
}

// An accepted event replaces the whole state, n, p, mu and sigma included. With nothing handed
// back only the valid flag falls, and the other numbers stay as they were.
void TfrmNormal::TakeEvent(const std::optional<NormalState>& chosen) {
    if (chosen)
        state_ = *chosen;
    else
        state_.NormalResultValid = false;
    pntErg->update();
    pntGrafik->Invalidate();
}

std::optional<CsvTable> TfrmNormal::CsvExport() const { return NormalFigure(state_).Table(); }

}  // namespace zenoval
