#include "DistributionWindow.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QScrollBar>

#include "toolkit/FixedText.h"

namespace zenoval {

DistributionWindow::Parts DistributionWindow::BuildParts(const PartsLayout& layout,
                                                        const std::function<void(Panel*)>& heading) {
    QWidget* c = Client();
    Parts parts;

    heading(new Panel(c, QStringLiteral("pnlUeberschrift"), QRect(5, 5, 1005, 50)));

    parts.grpAnzahl = MakeGroupBox(c, QStringLiteral("grpAnzahl"), layout.n.caption, QRect(5, 60, 220, 80));
    parts.scrN = MakeScrollBar(parts.grpAnzahl, QStringLiteral("scrN"), QRect(10, 26, 200, 25), layout.n.min,
                               layout.n.max, layout.n.page, layout.n.position);
    parts.lblN = BottomLabel(parts.grpAnzahl, QStringLiteral("lblN"), layout.nText);

    parts.grpWahr = MakeGroupBox(c, QStringLiteral("grpWahr"), layout.p.caption, QRect(240, 60, 280, 80));
    parts.scrP = MakeScrollBar(parts.grpWahr, QStringLiteral("scrP"), QRect(10, 26, 260, 25), layout.p.min,
                               layout.p.max, layout.p.page, layout.p.position);
    parts.lblP = BottomLabel(parts.grpWahr, QStringLiteral("lblP"), QStringLiteral("p = ") + FixedText(0.5L, 1));

    auto* pnlMy = new Panel(c, QStringLiteral("pnlMy"), QRect(530, 68, 100, 72));
    parts.pntMy = new PaintBox(pnlMy, QStringLiteral("pntMy"), QRect(0, 0, 100, 72));
    auto* pnlSigma = new Panel(c, QStringLiteral("pnlSigma"), QRect(640, 68, 100, 72));
    parts.pntSigma = new PaintBox(pnlSigma, QStringLiteral("pntSigma"), QRect(0, 0, 100, 72));

    parts.grpErg = MakeGroupBox(c, layout.resultGroupName, layout.resultCaption, QRect(750, 60, 260, 80));
    parts.pntErg = new PaintBox(parts.grpErg, QStringLiteral("pntErg"), QRect(2, 21, 256, 57));

    parts.pntGrafik = new PaintBox(c, QStringLiteral("pntGrafik"), QRect(QPoint(5, 150), layout.graphSize), Qt::white,
                                   layout.graphKeeping);

    SetValueText(parts.scrN, [](int n) { return QStringLiteral("n = %1").arg(n); });
    SetValueText(parts.scrP, [](int percent) { return QStringLiteral("p = ") + FixedText(percent / 100.0L, 2); });
    // The results a reader steps to with Tab: mu, sigma, the probability, the graph.
    for (PaintBox* result : {parts.pntMy, parts.pntSigma, parts.pntErg, parts.pntGrafik}) MakeReachable(result);
    return parts;
}

void DistributionWindow::AddDistributionMenus(const QString& fileName, const QString& probabilitiesName,
                                              const QString& probabilitiesCaption, std::function<void()> probabilities,
                                              const std::function<void()>& more) {
    AddFormularMenu(fileName);
    AddTableItem();
    AddMenuAction(menuBar(), probabilitiesName, probabilitiesCaption, std::move(probabilities))
        ->setShortcut(QKeySequence(Qt::Key_F5));
    if (more) more();
    AddErklaerungMenu();
}

}  // namespace zenoval
