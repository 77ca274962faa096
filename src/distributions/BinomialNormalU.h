#pragma once
// The transition window from the binomial to the normal distribution.
#include "toolkit/ModuleWindow.h"

namespace zenoval {

class TfrmBinomialNormal : public ModuleWindow {
public:
    TfrmBinomialNormal()
        : ModuleWindow(QStringLiteral("frmBinomialNormal"),
                       QStringLiteral("Von der Binomialverteilung zur Normalverteilung"), {1016, 716}, 104, 104) {
        AddFormularMenu(QStringLiteral("Binomial-Normal"));
        AddErklaerungMenu();
    }
};

}  // namespace zenoval
