/*
 * Connects the controls of the binomial window to one BinomialState. A moved scroll bar drops the
 * last event result, stores the new n or p, calls BinomialRefresh and repaints. The probability
 * dialog works differently: it receives the state and hands back a whole new one, or nothing,
 * which TakeEvent stores. The paint boxes, their descriptions and the CSV export all read state_
 * when called. FormActivate sets the starting values and needs the menus to be built already.
 */
#include "BinomialU.h"
#include <QCoreApplication>

#include <algorithm>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QScrollBar>

#include "toolkit/Language.h"
#include "BinomialDlgU.h"
#include "BinomialDraw.h"
#include "BinomialFigure.h"
#include "BinomialModel.h"
#include "toolkit/Canvas.h"
#include "toolkit/FixedText.h"
#include "toolkit/FontU.h"
#include "toolkit/GlobalU.h"
#include "frame/Help.h"
#include "frame/Widgets.h"

namespace zenoval {
// Describes the layout, lets the base class build the widgets from it, then attaches the drawing
// and the signals. The curve action is made inside the last callback given to
// AddDistributionMenus. FormActivate and VerteilungskurveClick use that pointer without a check,
// so the callback must have run before either of them.
TfrmBinomial::TfrmBinomial()
    : DistributionWindow(QStringLiteral("frmBinomial"), QCoreApplication::translate("BinomialU", "Binomialverteilung"), {1016, 714}, HelpTopic::Binomial, HelpTopic::Binomial) {
    PartsLayout layout;
    layout.n = {QCoreApplication::translate("BinomialU", " Anzahl "), BinomialMinN, BinomialMaxN, 10, 40};
    layout.nText = QStringLiteral("n = 40");
    layout.p = {QCoreApplication::translate("BinomialU", " Wahrscheinlichkeit für Treffer "), BinomialMinPercent,
                BinomialMaxPercent, 10, 20};
    layout.resultGroupName = QStringLiteral("grpWahrscheinlichkeit");
    layout.resultCaption = QCoreApplication::translate("BinomialU", " Wahrscheinlichkeiten  ");
    layout.graphSize = BinomialGraphSize;
    // The callback fills the heading panel with a word-wrapped label. Its text, font and colour
    // follow in FormActivate.
    const Parts parts = BuildParts(layout, [this](Panel* pnlUeberschrift) {
        lblOben = new QLabel(pnlUeberschrift);
        lblOben->setObjectName(QStringLiteral("lblOben"));
        lblOben->setGeometry(10, 2, 990, 46);
        lblOben->setWordWrap(true);
        lblOben->setAlignment(Qt::AlignVCenter | Qt::AlignLeft);
    });
    // The handlers reach the widgets through these members, so they must be filled before the
    // signals are connected below.
    scrN = parts.scrN;
    lblN = parts.lblN;
    scrP = parts.scrP;
    lblP = parts.lblP;
    pntMy = parts.pntMy;
    pntSigma = parts.pntSigma;
    pntErg = parts.pntErg;
    pntGrafik = parts.pntGrafik;

    pntMy->onPaint = [this](Canvas& canvas) {
        const auto& s = state_;
        PaintBinomialMu(canvas, s);
    };
    pntSigma->onPaint = [this](Canvas& canvas) {
        const auto& s = state_;
        PaintBinomialSigma(canvas, s);
    };

    pntErg->onPaint = [this](Canvas& canvas) {
        const auto& s = state_;
        PaintBinomialResult(canvas, s);
    };

    pntGrafik->onPaint = [this](Canvas& canvas) {
        BinomialFigure(state_).Paint(canvas, ModulePart::Graph, &pntGrafik->Kept());
    };

    pntMy->describe = [this] { return FormulaPlainText(BinomialMuText(state_)); };
    pntSigma->describe = [this] { return FormulaPlainText(BinomialSigmaText(state_)); };
    pntErg->describe = [this] { return ResultDescription(BinomialResultText(state_)); };
    pntGrafik->describe = [this] { return BinomialFigure(state_).Summary(ModulePart::Graph); };

    connect(scrN, &QScrollBar::valueChanged, this, [this] { scrNChange(); });
    connect(scrP, &QScrollBar::valueChanged, this, [this] { scrPChange(); });

    AddDistributionMenus(QCoreApplication::translate("BinomialU", "Binomialverteilung"), QStringLiteral("menWahr"),
                         QCoreApplication::translate("BinomialU", "Wahrscheinlichkeiten"),
                         [this] { WahrscheinlichkeitenClick(); }, [this] {
                             verteilungskurve_ = AddMenuAction(menuBar(), QStringLiteral("Verteilungskurve"), QCoreApplication::translate("BinomialU", "&Verteilungskurve zeichnen"),
                                                               [this] { VerteilungskurveClick(); });
                             verteilungskurve_->setShortcut(QKeySequence(Qt::Key_F6));
                         });
}

// Returns to n = 40 and p = 0.5 with no curve and no event result. The menu text is reset along
// with the curve flag, because VerteilungskurveClick keeps the two in step.
void TfrmBinomial::FormActivate() {
    ModuleWindow::FormActivate();
    BinomialState& s = state_;
    s.CurveVisible = false;
    // Cleared here as well as in the scroll handlers, since those do not run when the bars already
    // stand at 40 and 50.
    s.BinomialResultValid = false;
    SetTextColour(lblOben, Rgb::Navy);
    lblOben->setFont(WindowFont(16, true));
    lblOben->setText(QCoreApplication::translate("BinomialU", "Ein Zufallsexperiment wird n–mal unabhängig voneinander ausgeführt, wobei jeweils zwei Ausfälle "
        "möglich sind, Treffer oder Nichttreffer. Für einen Treffer beträgt die Wahrscheinlichkeit p."));
    s.BinomialN = 40;
    scrN->setValue(40);
    lblN->setText(QStringLiteral("n = 40"));
    s.BinomialP = 0.5f;
    scrP->setValue(50);
    lblP->setText(QStringLiteral("p = ") + FixedText(s.BinomialP, 2));
    verteilungskurve_->setText(QCoreApplication::translate("BinomialU", "Verteilungskurve zeichnen"));
    // Runs once n and p are both in state_. It cannot be left to the scroll handlers, because
    // setValue emits no signal for an unchanged value.
    BinomialRefresh(s);
    RepaintAll();
}

std::optional<CsvTable> TfrmBinomial::CsvExport() const { return BinomialFigure(state_).Table(); }

// Only schedules the painting, so callers must finish BinomialRefresh first. The heading is a
// plain label with fixed text and needs no call.
void TfrmBinomial::RepaintAll() {
    pntGrafik->update();
    pntMy->update();
    pntSigma->update();
    pntErg->update();
}

// The event result was worked out for the old n, so it is marked invalid before the refresh. The
// user has to choose the event again.
void TfrmBinomial::scrNChange() {
    BinomialState& s = state_;
    s.BinomialResultValid = false;
    lblN->setText(QStringLiteral("n = %1").arg(scrN->value()));
    s.BinomialN = scrN->value();
    BinomialRefresh(s);
    RepaintAll();
}

void TfrmBinomial::scrPChange() {
    BinomialState& s = state_;
    s.BinomialResultValid = false;
    // The bar counts whole percent: 20 is stored as 0.2, rounded to float.
    s.BinomialP = static_cast<float>(scrP->value() / 100.0L);
    lblP->setText(QStringLiteral("p = ") + FixedText(s.BinomialP, 2));
    BinomialRefresh(s);
    RepaintAll();
}

// Does nothing until SetProbabilityDialog has supplied a dialog. TakeEvent must come before the
// focus test, because the test reads the flag of the state just stored.
void TfrmBinomial::WahrscheinlichkeitenClick() {
    if (!dialog_) return;
    const std::optional<BinomialState> chosen = dialog_->Ask(this, state_);
    TakeEvent(chosen);
    // A new result: the focus on it, so that a reader reads it at once.
    if (chosen && state_.BinomialResultValid) pntErg->setFocus(Qt::OtherFocusReason);
}

// Replaces the whole state, including n, p and the curve flag, but does not touch the scroll bars,
// labels or menu text. The state passed in must therefore agree with them on those values. Nothing
// is recomputed here either, so its derived values must already fit. Without a state, only the
// result is dropped and n, p and the curve stay.
void TfrmBinomial::TakeEvent(const std::optional<BinomialState>& chosen) {
    if (chosen)
        state_ = *chosen;
    else
        state_.BinomialResultValid = false;
    pntErg->update();
    pntGrafik->update();
}

// Leaves the event result valid, since showing or hiding the curve changes neither n nor p.
void TfrmBinomial::VerteilungskurveClick() {
    BinomialState& s = state_;
    s.CurveVisible = !s.CurveVisible;
    verteilungskurve_
        ->setText(s.CurveVisible ? QCoreApplication::translate("BinomialU", "Verteilungskurve löschen")
                                 : QCoreApplication::translate("BinomialU", "Verteilungskurve zeichnen"));
    pntGrafik->update();
}

}  // namespace zenoval
