#pragma once
// The wheel-of-fortune window.
#include "frame/Help.h"
#include "frame/ModuleWindow.h"

namespace zenoval {

class TfrmGluecksrad : public ModuleWindow {
public:
    TfrmGluecksrad() : ModuleWindow(QStringLiteral("frmGluecksrad"), QStringLiteral("Glücksrad"), {1016, 714}, HelpTopic::Gluecksrad, HelpTopic::Gluecksrad) {
        AddFormularMenu(QStringLiteral("Glücksrad"));
        AddErklaerungMenu();
    }
};

}  // namespace zenoval
