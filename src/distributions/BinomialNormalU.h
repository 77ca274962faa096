#pragma once
// The transition window from the binomial to the normal distribution.
#include "frame/Help.h"
#include "frame/ModuleWindow.h"

namespace zenoval {

class TfrmBinomialNormal : public ModuleWindow {
public:
    TfrmBinomialNormal()
        : ModuleWindow(QStringLiteral("frmBinomialNormal"),
                       QStringLiteral("Von der Binomialverteilung zur Normalverteilung"), {1016, 716}, HelpTopic::Uebergang, HelpTopic::Uebergang) {
        AddFormularMenu(QStringLiteral("Binomial-Normal"));
        AddErklaerungMenu();
    }
};

}  // namespace zenoval
