/*
 * Declares a window titled Normalverteilung that hands its name, size and help topics to
 * ModuleWindow and then adds two menus.
 */
#pragma once
// The normal distribution window.
#include "frame/Help.h"
#include "frame/ModuleWindow.h"

namespace zenoval {

class TfrmNormal : public ModuleWindow {
public:
    TfrmNormal() : ModuleWindow(QStringLiteral("frmNormal"), QStringLiteral("Normalverteilung"), {1016, 714}, HelpTopic::Normal, HelpTopic::Normal) {
        AddFormularMenu(QStringLiteral("Normalverteilung"));
        AddErklaerungMenu();
    }
};

}  // namespace zenoval
