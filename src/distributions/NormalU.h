#pragma once
// The normal distribution window.
#include "toolkit/ModuleWindow.h"

namespace zenoval {

class TfrmNormal : public ModuleWindow {
public:
    TfrmNormal() : ModuleWindow(QStringLiteral("frmNormal"), QStringLiteral("Normalverteilung"), {1016, 714}, 105, 105) {
        AddFormularMenu(QStringLiteral("Normalverteilung"));
        AddErklaerungMenu();
    }
};

}  // namespace zenoval
