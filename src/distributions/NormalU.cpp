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
    : ModuleWindow(QStringLiteral("frmNormal"), QCoreApplication::translate("NormalU", "Normalverteilung"), {1016, 714}, HelpTopic::Normal,
                   HelpTopic::Normal) {
    QWidget* c = Client();

    auto* pnlUeberschrift = new Panel(c, QStringLiteral("pnlUeberschrift"), QRect(5, 5, 1005, 50));
    pntUeberschrift = new PaintBox(pnlUeberschrift, QStringLiteral("pntUeberschrift"), QRect(0, 0, 1005, 50));
    pntUeberschrift->onPaint = [](Canvas& canvas) {
        PaintNormalHeading(canvas);
    };

    grpAnzahl = new QGroupBox(QCoreApplication::translate("NormalU", " Anzahl "), c);
    grpAnzahl->setObjectName(QStringLiteral("grpAnzahl"));
    grpAnzahl->setGeometry(5, 60, 220, 80);
    scrN = MakeScrollBar(grpAnzahl, QStringLiteral("scrN"), QRect(10, 26, 200, 25), NormalMinN, NormalMaxN, 100, 500);
    lblN = BottomLabel(grpAnzahl, QStringLiteral("lblN"), QStringLiteral("n = 500"));

    grpWahr = new QGroupBox(QCoreApplication::translate("NormalU", " Wahrscheinlichkeit "), c);
    grpWahr->setObjectName(QStringLiteral("grpWahr"));
    grpWahr->setGeometry(240, 60, 280, 80);
    scrP = MakeScrollBar(grpWahr, QStringLiteral("scrP"), QRect(10, 26, 260, 25), NormalMinPercent, NormalMaxPercent, 10, 50);
    lblP = BottomLabel(grpWahr, QStringLiteral("lblP"), QStringLiteral("p = ") + FixedText(0.5L, 1));

    auto* pnlMy = new Panel(c, QStringLiteral("pnlMy"), QRect(530, 68, 100, 72));
    pntMy = new PaintBox(pnlMy, QStringLiteral("pntMy"), QRect(0, 0, 100, 72));
    pntMy->onPaint = [this](Canvas& canvas) {
        const auto& s = state_;
        PaintNormalMu(canvas, s);
    };
    auto* pnlSigma = new Panel(c, QStringLiteral("pnlSigma"), QRect(640, 68, 100, 72));
    pntSigma = new PaintBox(pnlSigma, QStringLiteral("pntSigma"), QRect(0, 0, 100, 72));
    pntSigma->onPaint = [this](Canvas& canvas) {
        const auto& s = state_;
        PaintNormalSigma(canvas, s);
    };

    grpErg = new QGroupBox(QCoreApplication::translate("NormalU", " Wahrscheinlichkeiten  "), c);
    grpErg->setObjectName(QStringLiteral("grpErg"));
    grpErg->setGeometry(750, 60, 260, 80);
    pntErg = new PaintBox(grpErg, QStringLiteral("pntErg"), QRect(2, 21, 256, 57));
    pntErg->onPaint = [this](Canvas& canvas) {
        const auto& s = state_;
        PaintNormalResult(canvas, s);
    };

    pntGrafik = new PaintBox(c, QStringLiteral("pntGrafik"), QRect(QPoint(5, 150), NormalGraphSize), Qt::white,
                             PaintBox::Keeping::Picture);
    pntGrafik->onPaint = [this](Canvas& canvas) {
        NormalFigure(state_).Paint(canvas, ModulePart::Graph, &pntGrafik->Kept());
    };

    pntUeberschrift->describe = [] { return NormalHeadingText(); };
    pntMy->describe = [this] { return FormulaPlainText(NormalMuText(state_)); };
    pntSigma->describe = [this] { return FormulaPlainText(NormalSigmaText(state_)); };
    pntErg->describe = [this] { return ResultDescription(NormalResultText(state_)); };
    pntGrafik->describe = [this] { return NormalFigure(state_).Summary(ModulePart::Graph); };

    SetValueText(scrN, [](int n) { return QStringLiteral("n = %1").arg(n); });
    SetValueText(scrP, [](int percent) { return QStringLiteral("p = ") + FixedText(percent / 100.0L, 2); });
    for (QWidget* result : {static_cast<QWidget*>(pntMy), static_cast<QWidget*>(pntSigma),
                            static_cast<QWidget*>(pntErg), static_cast<QWidget*>(pntGrafik)})
        MakeReachable(result);
    connect(scrN, &QScrollBar::valueChanged, this, [this] { ScrNChange(); });
    connect(scrP, &QScrollBar::valueChanged, this, [this] { ScrPChange(); });

    AddFormularMenu(QCoreApplication::translate("NormalU", "Normalverteilung"));
    AddTableItem();
    AddMenuAction(menuBar(), QStringLiteral("Wahrscheinlichkeiten"), QCoreApplication::translate("NormalU", "&Wahrscheinlichkeiten"),
                  [this] { WahrscheinlichkeitenClick(); })
        ->setShortcut(QKeySequence(Qt::Key_F5));
    AddErklaerungMenu();
}

void TfrmNormal::FormActivate() {
    ModuleWindow::FormActivate();
    NormalState& s = state_;
    s.NormalResultValid = false;
    s.NormalN = scrN->value();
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
