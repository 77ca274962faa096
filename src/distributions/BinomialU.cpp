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
TfrmBinomial::TfrmBinomial()
    : ModuleWindow(QStringLiteral("frmBinomial"), QCoreApplication::translate("BinomialU", "Binomialverteilung"), {1016, 714}, HelpTopic::Binomial, HelpTopic::Binomial) {
    QWidget* c = Client();

    auto* pnlUeberschrift = new Panel(c, QStringLiteral("pnlUeberschrift"), QRect(5, 5, 1005, 50));
    lblOben = new QLabel(pnlUeberschrift);
    lblOben->setObjectName(QStringLiteral("lblOben"));
    lblOben->setGeometry(10, 2, 990, 46);
    lblOben->setWordWrap(true);
    lblOben->setAlignment(Qt::AlignVCenter | Qt::AlignLeft);

    auto* grpAnzahl = new QGroupBox(QCoreApplication::translate("BinomialU", " Anzahl "), c);
    grpAnzahl->setObjectName(QStringLiteral("grpAnzahl"));
    grpAnzahl->setGeometry(5, 60, 220, 80);
    scrN = MakeScrollBar(grpAnzahl, QStringLiteral("scrN"), QRect(10, 26, 200, 25), BinomialMinN, BinomialMaxN, 10, 40);
    lblN = BottomLabel(grpAnzahl, QStringLiteral("lblN"), QStringLiteral("n = 40"));

    auto* grpWahr = new QGroupBox(QCoreApplication::translate("BinomialU", " Wahrscheinlichkeit für Treffer "), c);
    grpWahr->setObjectName(QStringLiteral("grpWahr"));
    grpWahr->setGeometry(240, 60, 280, 80);
    scrP = MakeScrollBar(grpWahr, QStringLiteral("scrP"), QRect(10, 26, 260, 25), BinomialMinPercent, BinomialMaxPercent, 10, 20);
    lblP = BottomLabel(grpWahr, QStringLiteral("lblP"), QStringLiteral("p = ") + FixedText(0.5L, 1));

    auto* pnlMy = new Panel(c, QStringLiteral("pnlMy"), QRect(530, 68, 100, 72));
    pntMy = new PaintBox(pnlMy, QStringLiteral("pntMy"), QRect(0, 0, 100, 72));
    pntMy->onPaint = [this](Canvas& canvas) {
        const auto& s = state_;
        PaintBinomialMu(canvas, s);
    };
    auto* pnlSigma = new Panel(c, QStringLiteral("pnlSigma"), QRect(640, 68, 100, 72));
    pntSigma = new PaintBox(pnlSigma, QStringLiteral("pntSigma"), QRect(0, 0, 100, 72));
    pntSigma->onPaint = [this](Canvas& canvas) {
        const auto& s = state_;
        PaintBinomialSigma(canvas, s);
    };

    auto* grpWahrscheinlichkeit = new QGroupBox(QCoreApplication::translate("BinomialU", " Wahrscheinlichkeiten  "), c);
    grpWahrscheinlichkeit->setObjectName(QStringLiteral("grpWahrscheinlichkeit"));
    grpWahrscheinlichkeit->setGeometry(750, 60, 260, 80);
    pntErg = new PaintBox(grpWahrscheinlichkeit, QStringLiteral("pntErg"), QRect(2, 21, 256, 57));
    pntErg->onPaint = [this](Canvas& canvas) {
        const auto& s = state_;
        PaintBinomialResult(canvas, s);
    };

    pntGrafik = new PaintBox(c, QStringLiteral("pntGrafik"), QRect(QPoint(5, 150), BinomialGraphSize), Qt::white);
    pntGrafik->onPaint = [this](Canvas& canvas) {
        BinomialFigure(state_).Paint(canvas, ModulePart::Graph, &pntGrafik->Kept());
    };

    pntMy->describe = [this] { return FormulaPlainText(BinomialMuText(state_)); };
    pntSigma->describe = [this] { return FormulaPlainText(BinomialSigmaText(state_)); };
    pntErg->describe = [this] { return ResultDescription(BinomialResultText(state_)); };
    pntGrafik->describe = [this] { return BinomialFigure(state_).Summary(ModulePart::Graph); };

    SetValueText(scrN, [](int n) { return QStringLiteral("n = %1").arg(n); });
    SetValueText(scrP, [](int percent) { return QStringLiteral("p = ") + FixedText(percent / 100.0L, 2); });
    // The results a reader steps to with Tab: mu, sigma, the probability, the graph.
    for (QWidget* result : {static_cast<QWidget*>(pntMy), static_cast<QWidget*>(pntSigma),
                            static_cast<QWidget*>(pntErg), static_cast<QWidget*>(pntGrafik)})
        MakeReachable(result);
    connect(scrN, &QScrollBar::valueChanged, this, [this] { scrNChange(); });
    connect(scrP, &QScrollBar::valueChanged, this, [this] { scrPChange(); });

    AddFormularMenu(QCoreApplication::translate("BinomialU", "Binomialverteilung"));
    AddTableItem();
    AddMenuAction(menuBar(), QStringLiteral("menWahr"), QCoreApplication::translate("BinomialU", "Wahrscheinlichkeiten"),
                  [this] { WahrscheinlichkeitenClick(); })
        ->setShortcut(QKeySequence(Qt::Key_F5));
    verteilungskurve_ = AddMenuAction(menuBar(), QStringLiteral("Verteilungskurve"), QCoreApplication::translate("BinomialU", "&Verteilungskurve zeichnen"),
                  [this] { VerteilungskurveClick(); });
    verteilungskurve_->setShortcut(QKeySequence(Qt::Key_F6));
    AddErklaerungMenu();
}

void TfrmBinomial::FormActivate() {
    ModuleWindow::FormActivate();
    BinomialState& s = state_;
    s.CurveVisible = false;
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
    BinomialRefresh(s);
    RepaintAll();
}

std::optional<CsvTable> TfrmBinomial::CsvExport() const { return BinomialFigure(state_).Table(); }

void TfrmBinomial::RepaintAll() {
    pntGrafik->update();
    pntMy->update();
    pntSigma->update();
    pntErg->update();
}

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
    s.BinomialP = static_cast<float>(scrP->value() / 100.0L);
    lblP->setText(QStringLiteral("p = ") + FixedText(s.BinomialP, 2));
    BinomialRefresh(s);
    RepaintAll();
}

void TfrmBinomial::WahrscheinlichkeitenClick() {
    if (!dialog_) return;
    const std::optional<BinomialState> chosen = dialog_->Ask(this, state_);
    TakeEvent(chosen);
    // A new result: the focus on it, so that a reader reads it at once.
    if (chosen && state_.BinomialResultValid) pntErg->setFocus(Qt::OtherFocusReason);
}

void TfrmBinomial::TakeEvent(const std::optional<BinomialState>& chosen) {
    if (chosen)
        state_ = *chosen;
    else
        state_.BinomialResultValid = false;
    pntErg->update();
    pntGrafik->update();
}

void TfrmBinomial::VerteilungskurveClick() {
    BinomialState& s = state_;
    s.CurveVisible = !s.CurveVisible;
    verteilungskurve_
        ->setText(s.CurveVisible ? QCoreApplication::translate("BinomialU", "Verteilungskurve löschen")
                                 : QCoreApplication::translate("BinomialU", "Verteilungskurve zeichnen"));
    pntGrafik->update();
}

}  // namespace zenoval
