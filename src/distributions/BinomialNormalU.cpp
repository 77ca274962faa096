/*
 * Runs the transition window on one shared state_ plus the checked radio button. The scroll bars
 * write n and p into state_, TransitionRefresh works out what depends on them, and update() then
 * asks the paint boxes to redraw. The paint, description and export code reads state_ and View()
 * when it is called, so nothing has to be pushed to it. FormActivate puts n, p and the curve back
 * to their starting values, and it needs the widgets and the menu action that the constructor
 * made.
 */
#include "BinomialNormalU.h"
#include <QCoreApplication>

#include <algorithm>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QRadioButton>
#include <QScrollBar>

#include "toolkit/Language.h"
#include "BinomialNormalDraw.h"
#include "TransitionFigure.h"
#include "frame/Help.h"
#include "frame/Widgets.h"
#include "toolkit/Canvas.h"
#include "toolkit/FixedText.h"
#include "toolkit/FontU.h"
#include "toolkit/GlobalU.h"

namespace zenoval {
namespace {

QString PText(float p) { return QStringLiteral("p = ") + FixedText(p, 2); }

}  // namespace

// Builds the widgets first and connects the scroll bars last, so their handlers cannot run while a
// box they repaint is still missing. The lambdas capture this and read the members when called,
// which is why they can be set before state_ holds its starting values.
TfrmBinomialNormal::TfrmBinomialNormal()
    : ModuleWindow(QStringLiteral("frmBinomialNormal"), QCoreApplication::translate("BinomialNormalU", "Von der Binomialverteilung zur Normalverteilung"),
                   {1016, 716}, HelpTopic::Uebergang, HelpTopic::Uebergang) {
    QWidget* c = Client();

    auto* pnlUeberschrift = new Panel(c, QStringLiteral("pnlUeberschrift"), QRect(5, 5, 1005, 50));
    pntUeberschrift = new PaintBox(pnlUeberschrift, QStringLiteral("pntUeberschrift"), QRect(0, 0, 1005, 50));
    pntUeberschrift->onPaint = [this](Canvas& canvas) {
        PaintTransitionHeading(canvas, View());
    };

    grpAnzahl = MakeGroupBox(c, QStringLiteral("grpAnzahl"), QCoreApplication::translate("BinomialNormalU", " Anzahl "), QRect(5, 60, 220, 80));
    scrN = MakeScrollBar(grpAnzahl, QStringLiteral("scrN"), QRect(10, 26, 200, 25), TransitionMinN, TransitionMaxN, 10, 50);
    lblN = BottomLabel(grpAnzahl, QStringLiteral("lblN"), QStringLiteral("n = 50"));

    grpWahr = MakeGroupBox(c, QStringLiteral("grpWahr"), QCoreApplication::translate("BinomialNormalU", " Wahrscheinlichkeit "), QRect(255, 60, 280, 80));
    scrP = MakeScrollBar(grpWahr, QStringLiteral("scrP"), QRect(10, 26, 260, 25), TransitionMinPercent, TransitionMaxPercent, 10, 50);
    lblP = BottomLabel(grpWahr, QStringLiteral("lblP"), QStringLiteral("p = ") + FixedText(0.5L, 2));

    auto* pnlMy = new Panel(c, QStringLiteral("pnlMy"), QRect(565, 68, 100, 72));
    pntMy = new PaintBox(pnlMy, QStringLiteral("pntMy"), QRect(0, 0, 100, 72));
    pntMy->onPaint = [this](Canvas& canvas) {
        const auto& s = state_;
        PaintTransitionMu(canvas, s);
    };
    auto* pnlSigma = new Panel(c, QStringLiteral("pnlSigma"), QRect(695, 68, 100, 72));
    pntSigma = new PaintBox(pnlSigma, QStringLiteral("pntSigma"), QRect(0, 0, 100, 72));
    pntSigma->onPaint = [this](Canvas& canvas) {
        const auto& s = state_;
        PaintTransitionSigma(canvas, s);
    };

    grpVerteilung =
        MakeGroupBox(c, QStringLiteral("grpVerteilung"), QCoreApplication::translate("BinomialNormalU", " Verteilung "), QRect(830, 60, 180, 80));
    // The caption boxes lie under the radio buttons, which are created after them.
    for (int i = 0; i < 3; ++i) {
        // Index 0..2 becomes enum value 1..3. View() maps the same indexes to KScale, MuFixed and
        // ZScale, so the enum must keep that order or a caption would stand beside the wrong view.
        const auto view = static_cast<TransitionView>(i + 1);
        // Rows are 19 pixels apart. For i = 2 the box starts at y = 56 and ends at 75, inside the
        // 80 pixel high group.
        pntV[i] = new PaintBox(grpVerteilung, QStringLiteral("pntV%1").arg(i + 1), QRect(5, 18 + 19 * i, 170, 19));
        pntV[i]->onPaint = [view](Canvas& canvas) {
            PaintTransitionViewCaption(canvas, view);
        };
        // i is captured by value, because the loop variable is gone by the time a click arrives.
        pntV[i]->onClick = [this, i] { pntVClick(i); };
    }
    // The three buttons share one parent, so Qt makes them exclusive: checking one unchecks the
    // others. View() relies on this.
    for (int i = 0; i < 3; ++i) {
        rbtn[i] = new QRadioButton(grpVerteilung);
        rbtn[i]->setObjectName(QStringLiteral("rbtn%1").arg(i + 1));
        rbtn[i]->setGeometry(10, 20 + 19 * i, 16, 17);
        // The button itself carries no text, as the caption is painted in the box beside it. The
        // accessible name supplies the words, and the box reuses them for its description.
        rbtn[i]->setAccessibleName(FormulaPlainText(TransitionViewCaption(static_cast<TransitionView>(i + 1))));
        pntV[i]->describe = [caption = rbtn[i]->accessibleName()] { return caption; };
    }
    // Checked before the toggled signals are connected. Otherwise rbtnClick would run here and use
    // pntGrafik, which is created only further down.
    rbtn[0]->setChecked(true);
    for (QRadioButton* r : rbtn)
        connect(r, &QRadioButton::toggled, this, [this](bool on) {
            // A change of view toggles two buttons, one off and one on. Reacting only to the one
            // switched on gives a single repaint request.
            if (on) rbtnClick();
        });

    pntGrafik = new PaintBox(c, QStringLiteral("pntGrafik"), QRect(QPoint(5, 150), TransitionGraphSize), Qt::white);
    pntGrafik->onPaint = [this](Canvas& canvas) {
        // The figure is built afresh for each paint from the current state and view. The
        // description and the CSV export build theirs from the same two inputs, so they match the
        // picture.
        TransitionFigure(state_, View()).Paint(canvas, ModulePart::Graph, &pntGrafik->Kept());
    };

    pntUeberschrift->describe = [this] {
        const TransitionHeadingLines lines = TransitionHeading(View());
        return FormulaPlainText(lines.first + QLatin1Char(' ') + lines.second);
    };
    pntMy->describe = [this] { return FormulaPlainText(TransitionMuText(state_)); };
    pntSigma->describe = [this] { return FormulaPlainText(TransitionSigmaText(state_)); };
    pntGrafik->describe = [this] { return TransitionFigure(state_, View()).Summary(ModulePart::Graph); };

    SetValueText(scrN, [](int n) { return QStringLiteral("n = %1").arg(n); });
    // The bar holds whole percent, so 35 becomes 35 / 100 = 0.35, shown with two decimals as in
    // lblP.
    SetValueText(scrP, [](int percent) { return QStringLiteral("p = ") + FixedText(percent / 100.0L, 2); });
    for (QWidget* result : {static_cast<QWidget*>(pntMy), static_cast<QWidget*>(pntSigma),
                            static_cast<QWidget*>(pntGrafik)})
        MakeReachable(result);
    connect(scrN, &QScrollBar::valueChanged, this, [this] { ScrNChange(); });
    connect(scrP, &QScrollBar::valueChanged, this, [this] { ScrPChange(); });

    AddFormularMenu(QStringLiteral("Binomial-Normal"));
    AddTableItem();
    verteilungskurve_ = AddMenuAction(menuBar(), QStringLiteral("Verteilungskurve"), QCoreApplication::translate("BinomialNormalU", "&Verteilungskurve zeichnen"),
                  [this] { VerteilungskurveClick(); });
    verteilungskurve_->setShortcut(QKeySequence(Qt::Key_F6));
    AddErklaerungMenu();
}

// Only the second and third buttons are tested. KScale is the answer for the first one and also
// the fallback if none is checked.
TransitionView TfrmBinomialNormal::View() const {
    if (rbtn[1]->isChecked()) return TransitionView::MuFixed;
    if (rbtn[2]->isChecked()) return TransitionView::ZScale;
    return TransitionView::KScale;
}

// Resets n, p and the curve on activation but leaves the radio buttons alone, so the chosen view
// survives.
void TfrmBinomialNormal::FormActivate() {
    ModuleWindow::FormActivate();
    // Windows opened after this one keep their size: the start window takes
    // the cleared request back.
    SetMaximise(false);
    TransitionState& s = state_;
    s.TransitionCurveVisible = false;
    // p is set before the scroll bars move, so that no picture is drawn with p = 0.
    s.TransitionN = 50;
    s.TransitionP = 0.5f;
    s.TransitionCentreX = TransitionCentreColumn;
    // If the bar stood elsewhere, this emits valueChanged and ScrNChange refreshes at once. If it
    // is already at 50 there is no signal, so the label is set by hand and the refresh below is
    // still needed.
    scrN->setValue(50);
    lblN->setText(QStringLiteral("n = 50"));
    scrP->setValue(50);
    lblP->setText(PText(s.TransitionP));
    verteilungskurve_->setText(QCoreApplication::translate("BinomialNormalU", "Verteilungskurve zeichnen"));
    TransitionRefresh(s);
    // The ranges are written out in the titles and do not follow the TransitionMin and
    // TransitionMax constants, so both must be changed together.
    grpAnzahl->setTitle(QCoreApplication::translate("BinomialNormalU", " Anzahl (30–100) "));
    grpWahr->setTitle(QCoreApplication::translate("BinomialNormalU", " Wahrscheinlichkeit (0,30–0,70) "));
    pntUeberschrift->update();
    pntMy->update();
    pntSigma->update();
    pntGrafik->update();
}

// Recomputes before asking for repaints, since the boxes draw from state_. The heading is left out
// because it depends only on the view.
void TfrmBinomialNormal::RefreshAndRepaint() {
    TransitionRefresh(state_);
    pntMy->update();
    pntSigma->update();
    pntGrafik->update();
}

void TfrmBinomialNormal::ScrNChange() {
    lblN->setText(QStringLiteral("n = %1").arg(scrN->value()));
    state_.TransitionN = scrN->value();
    RefreshAndRepaint();
}

void TfrmBinomialNormal::ScrPChange() {
    TransitionState& s = state_;
    // The division is done in long double and narrowed to float only for storing: 35 gives 0.35 to
    // float precision.
    s.TransitionP = static_cast<float>(scrP->value() / 100.0L);
    lblP->setText(PText(s.TransitionP));
    RefreshAndRepaint();
}

// The view is not stored in state_ and changes neither n nor p, so no TransitionRefresh is needed.
// The mu and sigma boxes draw from state_ alone and stay as they are.
void TfrmBinomialNormal::rbtnClick() {
    pntUeberschrift->update();
    pntGrafik->update();
}

// Makes a click on a caption act like a click on its button. An index outside 0..2 is dropped
// before it reaches the array. Setting an already checked button emits no toggled signal, so that
// case calls rbtnClick directly.
void TfrmBinomialNormal::pntVClick(int index) {
    if (index < 0 || index > 2) return;
    if (rbtn[index]->isChecked())
        rbtnClick();
    else
        rbtn[index]->setChecked(true);  // its toggle repaints
}

// Flips the flag and lets the menu text name what the next click will do. The numbers do not
// change, so repainting the graph is enough.
void TfrmBinomialNormal::VerteilungskurveClick() {
    TransitionState& s = state_;
    s.TransitionCurveVisible = !s.TransitionCurveVisible;
    verteilungskurve_
        ->setText(s.TransitionCurveVisible ? QCoreApplication::translate("BinomialNormalU", "Verteilungskurve löschen")
                                           : QCoreApplication::translate("BinomialNormalU", "Verteilungskurve zeichnen"));
    pntGrafik->update();
}

// Exports the table for the view now chosen, so the same n and p can be exported under each of the
// three views.
std::optional<CsvTable> TfrmBinomialNormal::CsvExport() const { return TransitionFigure(state_, View()).Table(); }

}  // namespace zenoval
