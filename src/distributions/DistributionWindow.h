#pragma once
// What the binomial and the normal distribution windows are built of alike:
// a heading across the top, the scroll bars for n and p in their group boxes
// with the value labels below them, mu and sigma in bevelled panels, the
// result box in its group, the graph box, and the menus "Formular",
// "Wahrscheinlichkeiten" and help.
#include <QRect>
#include <QSize>
#include <QString>
#include <functional>

#include "frame/ModuleWindow.h"
#include "frame/Widgets.h"

class QGroupBox;
class QLabel;
class QScrollBar;

namespace zenoval {

class Panel;

class DistributionWindow : public ModuleWindow {
    Q_OBJECT
public:
    // The controls both windows have, made by BuildParts; the window gives
    // the boxes their pictures and texts.
    QGroupBox* nGroup = nullptr;
    QScrollBar* nBar = nullptr;
    QLabel* nLabel = nullptr;
    QGroupBox* probabilityGroup = nullptr;
    QScrollBar* pBar = nullptr;
    QLabel* pLabel = nullptr;
    PaintBox* muBox = nullptr;
    PaintBox* sigmaBox = nullptr;
    QGroupBox* resultGroup = nullptr;
    PaintBox* resultBox = nullptr;
    PaintBox* graphBox = nullptr;

protected:
    using ModuleWindow::ModuleWindow;

    // A scroll bar's group caption, range, page step and starting position.
    struct BarSetting {
        QString caption;
        int min = 0;
        int max = 0;
        int page = 0;
        int position = 0;
    };
    // What differs between the windows' controls.
    struct PartsLayout {
        BarSetting n;              // "nGroup" with "scrN" and "lblN"
        QString nText;             // what "lblN" shows at first
        BarSetting p;              // "probabilityGroup" with "scrP" and "lblP"
        QString resultGroupName;   // the group box round "resultBox"
        QString resultCaption;
        QSize graphSize;           // "graphBox" below the controls
        PaintBox::Keeping graphKeeping = PaintBox::Keeping::Layers;
    };
    // Makes the controls on the client in the Tab order they are visited in:
    // the heading panel "headingPanel", filled by `heading`, then n, p, mu,
    // sigma, the result and the graph. The scroll bars read as "n = 40" and
    // "p = 0,50"; mu, sigma, the result and the graph are stops of the Tab
    // order for a reader.
    void BuildParts(const PartsLayout& layout, const std::function<void(Panel*)>& heading);

    // The menus after "Schließen": "&Formular" (saving under fileName) with
    // the table item, the probabilities item (F5) opening the probability
    // dialog, what `more` adds, and help.
    void AddDistributionMenus(const QString& fileName, const QString& probabilitiesName,
                              const QString& probabilitiesCaption, std::function<void()> probabilities,
                              const std::function<void()>& more = {});
};

}  // namespace zenoval
