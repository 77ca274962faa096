/*
 * Builds the controls and menus shared by the distribution windows. BuildParts lays them out at
 * fixed pixel positions from a PartsLayout and leaves the paint boxes without pictures, which the
 * derived window attaches afterwards. AddDistributionMenus adds the menu entries in the order of
 * its calls, with a slot for the window's own items.
 */
#include "DistributionWindow.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QScrollBar>

#include "toolkit/FixedText.h"

namespace zenoval {

void DistributionWindow::BuildParts(const PartsLayout& layout, const std::function<void(Panel*)>& heading) {
    QWidget* c = Client();

    // The callback runs right away, before any other control is made, so it must not touch nBar,
    // graphBox and the like, which are still null.
    heading(new Panel(c, QStringLiteral("headingPanel"), QRect(5, 5, 1005, 50)));

    nGroup = MakeGroupBox(c, QStringLiteral("nGroup"), layout.n.caption, QRect(5, 60, 220, 80));
    nBar = MakeScrollBar(nGroup, QStringLiteral("nBar"), QRect(10, 26, 200, 25), layout.n.min,
                               layout.n.max, layout.n.page, layout.n.position);
    nLabel = BottomLabel(nGroup, QStringLiteral("nLabel"), layout.nText);

    probabilityGroup = MakeGroupBox(c, QStringLiteral("probabilityGroup"), layout.p.caption, QRect(240, 60, 280, 80));
    pBar = MakeScrollBar(probabilityGroup, QStringLiteral("pBar"), QRect(10, 26, 260, 25), layout.p.min,
                               layout.p.max, layout.p.page, layout.p.position);
    pLabel = BottomLabel(probabilityGroup, QStringLiteral("pLabel"), QStringLiteral("p = ") + FixedText(0.5L, 1));

    // The panels start at 68 and are 72 high, so they end at 140, level with the group boxes (60 +
    // 80).
    auto* muPanel = new Panel(c, QStringLiteral("muPanel"), QRect(530, 68, 100, 72));
    muBox = new PaintBox(muPanel, QStringLiteral("muBox"), QRect(0, 0, 100, 72));
    auto* sigmaPanel = new Panel(c, QStringLiteral("sigmaPanel"), QRect(640, 68, 100, 72));
    sigmaBox = new PaintBox(sigmaPanel, QStringLiteral("sigmaBox"), QRect(0, 0, 100, 72));

    resultGroup = MakeGroupBox(c, layout.resultGroupName, layout.resultCaption, QRect(750, 60, 260, 80));
    // Leaves 21 pixels for the group's caption and 2 at the other edges: 2 + 256 of 260 across, 21
    // + 57 of 80 down.
    resultBox = new PaintBox(resultGroup, QStringLiteral("resultBox"), QRect(2, 21, 256, 57));

    graphBox = new PaintBox(c, QStringLiteral("graphBox"), QRect(QPoint(5, 150), layout.graphSize), Qt::white,
                                   layout.graphKeeping);

    SetValueText(nBar, [](int n) { return QStringLiteral("n = %1").arg(n); });
    // Position 35 reads as "p = 0,35", the same form the p label takes.
    SetValueText(pBar, [](int percent) { return QStringLiteral("p = ") + FixedText(percent / 100.0L, 2); });
    // The results a reader steps to with Tab: mu, sigma, the probability, the graph.
    for (PaintBox* result : {muBox, sigmaBox, resultBox, graphBox}) MakeReachable(result);
}

void DistributionWindow::AddDistributionMenus(const QString& fileName, const QString& probabilitiesName,
                                              const QString& probabilitiesCaption, std::function<void()> probabilities,
                                              const std::function<void()>& more) {
    AddFormMenu(fileName);
    AddTableItem();
    AddMenuAction(menuBar(), probabilitiesName, probabilitiesCaption, std::move(probabilities))
        ->setShortcut(QKeySequence(Qt::Key_F5));
    // Calling an empty std::function would throw, and `more` is empty by default. It runs before
    // the help menu is added so that help stays last.
    if (more) more();
    AddHelpMenu();
}

}  // namespace zenoval
