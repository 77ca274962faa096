/*
 * Builds the window in which n, p and the view are chosen, and keeps the numbers behind it in one
 * TransitionState. A scroll bar handler writes n or p into the state, TransitionRefresh derives
 * table, mu and sigma from them, and the boxes are then asked to repaint. The view is not stored
 * in the state but read from the radio buttons whenever something is painted or exported. Graph,
 * summary and export each go through a TransitionFigure made on the spot from the current state.
 */
#include "TransitionWindow.h"
#include <QCoreApplication>

#include <algorithm>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QRadioButton>
#include <QScrollBar>

#include "toolkit/Language.h"
#include "TransitionDraw.h"
#include "TransitionFigure.h"
#include "frame/Help.h"
#include "frame/Widgets.h"
#include "toolkit/Canvas.h"
#include "toolkit/FixedText.h"
#include "toolkit/FormulaText.h"
#include "toolkit/AxisScale.h"

namespace zenoval {
namespace {

// Two decimals are enough, since the bar sets p in whole hundredths.
QString PText(float p) { return QStringLiteral("p = ") + FixedText(p, 2); }

}  // namespace

// The order in here matters: the boxes exist before the signals that repaint them are connected,
// and the initial values raise no handler. The numbers are filled later, in onActivated.
TransitionWindow::TransitionWindow()
    : ModuleWindow(QStringLiteral("transition"), QCoreApplication::translate("TransitionWindow", "Von der Binomialverteilung zur Normalverteilung"),
                   {1016, 716}, HelpTopic::Transition, HelpTopic::Transition) {
    QWidget* c = Client();

    auto* headingPanel = new Panel(c, QStringLiteral("headingPanel"), QRect(5, 5, 1005, 50));
    headingBox = new PaintBox(headingPanel, QStringLiteral("headingBox"), QRect(0, 0, 1005, 50));
    // The callback asks for the view at painting time, so a change of view needs no more than an
    // update() of the box.
    headingBox->onPaint = [this](Canvas& canvas) {
        PaintTransitionHeading(canvas, View());
    };

    nGroup = MakeGroupBox(c, QStringLiteral("nGroup"), QCoreApplication::translate("TransitionWindow", " Anzahl "), QRect(5, 60, 220, 80));
    // The bar counts n directly, while pBar below counts hundredths: its 30..70 stand for p =
    // 0.30..0.70.
    nBar = MakeScrollBar(nGroup, QStringLiteral("nBar"), QRect(10, 26, 200, 25), TransitionMinN, TransitionMaxN, 10, 50);
    nLabel = BottomLabel(nGroup, QStringLiteral("nLabel"), QStringLiteral("n = 50"));

    probabilityGroup = MakeGroupBox(c, QStringLiteral("probabilityGroup"), QCoreApplication::translate("TransitionWindow", " Wahrscheinlichkeit "), QRect(255, 60, 280, 80));
    pBar = MakeScrollBar(probabilityGroup, QStringLiteral("pBar"), QRect(10, 26, 260, 25), TransitionMinPercent, TransitionMaxPercent, 10, 50);
    pLabel = BottomLabel(probabilityGroup, QStringLiteral("pLabel"), QStringLiteral("p = ") + FixedText(0.5L, 2));

    auto* muPanel = new Panel(c, QStringLiteral("muPanel"), QRect(565, 68, 100, 72));
    muBox = new PaintBox(muPanel, QStringLiteral("muBox"), QRect(0, 0, 100, 72));
    muBox->onPaint = [this](Canvas& canvas) {
        const auto& s = state_;
        PaintTransitionMu(canvas, s);
    };
    auto* sigmaPanel = new Panel(c, QStringLiteral("sigmaPanel"), QRect(695, 68, 100, 72));
    sigmaBox = new PaintBox(sigmaPanel, QStringLiteral("sigmaBox"), QRect(0, 0, 100, 72));
    sigmaBox->onPaint = [this](Canvas& canvas) {
        const auto& s = state_;
        PaintTransitionSigma(canvas, s);
    };

    distributionGroup =
        MakeGroupBox(c, QStringLiteral("distributionGroup"), QCoreApplication::translate("TransitionWindow", " Verteilung "), QRect(830, 60, 180, 80));
    // The caption boxes lie under the radio buttons, which are created after them.
    for (int i = 0; i < 3; ++i) {
        // The enum starts at 1 and the arrays at 0, so index 0 is KScale, 1 is MuFixed and 2 is
        // ZScale. View() and onViewBoxClicked rely on the same order.
        const auto view = static_cast<TransitionView>(i + 1);
        viewBoxes[i] = new PaintBox(distributionGroup, QStringLiteral("pntV%1").arg(i + 1), QRect(5, 18 + 19 * i, 170, 19));
        viewBoxes[i]->onPaint = [view](Canvas& canvas) {
            PaintTransitionViewCaption(canvas, view);
        };
        // i is captured by value; a reference would dangle once the loop has ended.
        viewBoxes[i]->onClick = [this, i] { onViewBoxClicked(i); };
    }
    for (int i = 0; i < 3; ++i) {
        viewButtons[i] = new QRadioButton(distributionGroup);
        viewButtons[i]->setObjectName(QStringLiteral("rbtn%1").arg(i + 1));
        viewButtons[i]->setGeometry(10, 20 + 19 * i, 16, 17);
        viewButtons[i]->setAccessibleName(FormulaPlainText(TransitionViewCaption(static_cast<TransitionView>(i + 1))));
        // Taken as a copy of the text, so box and button are described with the same words.
        viewBoxes[i]->describe = [caption = viewButtons[i]->accessibleName()] { return caption; };
    }
    // Checked before the connections are made, because the toggle would otherwise call
    // onViewChosen while graphBox is still null.
    viewButtons[0]->setChecked(true);
    for (QRadioButton* r : viewButtons)
        connect(r, &QRadioButton::toggled, this, [this](bool on) {
            // A change of view toggles two buttons, the old one off and the new one on; reacting
            // to the second alone gives one repaint.
            if (on) onViewChosen();
        });

    graphBox = new PaintBox(c, QStringLiteral("graphBox"), QRect(QPoint(5, 150), TransitionGraphSize), Qt::white);
    graphBox->onPaint = [this](Canvas& canvas) {
        // The figure lives for this one paint only, so the layers worth keeping are held by the
        // box and handed in.
        TransitionFigure(state_, View()).Paint(canvas, ModulePart::Graph, &graphBox->Kept());
    };

    headingBox->describe = [this] {
        const TransitionHeadingLines lines = TransitionHeading(View());
        return FormulaPlainText(lines.first + QLatin1Char(' ') + lines.second);
    };
    muBox->describe = [this] { return FormulaPlainText(TransitionMuText(state_)); };
    sigmaBox->describe = [this] { return FormulaPlainText(TransitionSigmaText(state_)); };
    graphBox->describe = [this] { return TransitionFigure(state_, View()).Summary(ModulePart::Graph); };

    SetValueText(nBar, [](int n) { return QStringLiteral("n = %1").arg(n); });
    SetValueText(pBar, [](int percent) { return QStringLiteral("p = ") + FixedText(percent / 100.0L, 2); });
    for (QWidget* result : {static_cast<QWidget*>(muBox), static_cast<QWidget*>(sigmaBox),
                            static_cast<QWidget*>(graphBox)})
        MakeReachable(result);
    connect(nBar, &QScrollBar::valueChanged, this, [this] { onNChanged(); });
    connect(pBar, &QScrollBar::valueChanged, this, [this] { onPChanged(); });

    AddFormMenu(QStringLiteral("Binomial-Normal"));
    AddTableItem();
    curveAction_ = AddMenuAction(menuBar(), QStringLiteral("Verteilungskurve"), QCoreApplication::translate("TransitionWindow", "&Verteilungskurve zeichnen"),
                  [this] { onCurveToggled(); });
    curveAction_->setShortcut(QKeySequence(Qt::Key_F6));
    AddHelpMenu();
}

TransitionView TransitionWindow::View() const {
    // Falls back to the k scale when neither of the other two buttons is checked.
    if (viewButtons[1]->isChecked()) return TransitionView::MuFixed;
    if (viewButtons[2]->isChecked()) return TransitionView::ZScale;
    return TransitionView::KScale;
}

// Puts the window back to n = 50, p = 0.5 and no curve. The chosen view is left as it is.
void TransitionWindow::onActivated() {
    ModuleWindow::onActivated();
    // Windows opened after this one keep their size: the start window takes
    // the cleared request back.
    SetMaximise(false);
    TransitionState& s = state_;
    s.TransitionCurveVisible = false;
    // p is set before the scroll bars move, so that no picture is drawn with p = 0.
    s.TransitionN = 50;
    s.TransitionP = 0.5f;
    s.TransitionCentreX = TransitionCentreColumn;
    // setValue emits valueChanged only when the value really changes. A bar already at 50 calls no
    // handler, which is why the label is set here and the numbers are refreshed explicitly below.
    nBar->setValue(50);
    nLabel->setText(QStringLiteral("n = 50"));
    pBar->setValue(50);
    pLabel->setText(PText(s.TransitionP));
    curveAction_->setText(QCoreApplication::translate("TransitionWindow", "Verteilungskurve zeichnen"));
    // Needed even when both bars were moved, since on a first activation at 50 and 50 no handler
    // has filled the table yet.
    TransitionRefresh(s);
    nGroup->setTitle(QCoreApplication::translate("TransitionWindow", " Anzahl (30–100) "));
    probabilityGroup->setTitle(QCoreApplication::translate("TransitionWindow", " Wahrscheinlichkeit (0,30–0,70) "));
    headingBox->update();
    muBox->update();
    sigmaBox->update();
    graphBox->update();
}

// The numbers are renewed first, as the three boxes read them from state_ when they paint. The
// heading depends on the view alone and is left out.
void TransitionWindow::RefreshAndRepaint() {
    TransitionRefresh(state_);
    muBox->update();
    sigmaBox->update();
    graphBox->update();
}

void TransitionWindow::onNChanged() {
    nLabel->setText(QStringLiteral("n = %1").arg(nBar->value()));
    state_.TransitionN = nBar->value();
    RefreshAndRepaint();
}

void TransitionWindow::onPChanged() {
    TransitionState& s = state_;
    // Divided in extended precision and rounded to single once: a bar at 37 gives the single
    // nearest to 0.37.
    s.TransitionP = static_cast<float>(pBar->value() / 100.0L);
    pLabel->setText(PText(s.TransitionP));
    RefreshAndRepaint();
}

// The view changes the drawing but not n, p or the table, so nothing is recomputed.
void TransitionWindow::onViewChosen() {
    headingBox->update();
    graphBox->update();
}

void TransitionWindow::onViewBoxClicked(int index) {
    if (index < 0 || index > 2) return;
    // Checking a button that is already checked emits no toggled signal, so the repaint is asked
    // for directly.
    if (viewButtons[index]->isChecked())
        onViewChosen();
    else
        viewButtons[index]->setChecked(true);  // its toggle repaints
}

void TransitionWindow::onCurveToggled() {
    TransitionState& s = state_;
    s.TransitionCurveVisible = !s.TransitionCurveVisible;
    // The menu entry names what the next click does, so its text is the opposite of the current
    // state.
    curveAction_
        ->setText(s.TransitionCurveVisible ? QCoreApplication::translate("TransitionWindow", "Verteilungskurve löschen")
                                           : QCoreApplication::translate("TransitionWindow", "Verteilungskurve zeichnen"));
    graphBox->update();
}

// The figure holds its own copy of the state, so the shared object stays valid and unchanged while
// the window goes on being used.
std::shared_ptr<const ModuleFigures> TransitionWindow::Figures() const { return std::make_shared<TransitionFigure>(state_, View()); }

std::optional<CsvTable> TransitionWindow::CsvExport() const { return TransitionFigure(state_, View()).Table(); }

}  // namespace zenoval
