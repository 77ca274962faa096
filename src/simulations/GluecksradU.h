#pragma once
// The wheel-of-fortune window.
#include "toolkit/ModuleWindow.h"

namespace zenoval {

class TfrmGluecksrad : public ModuleWindow {
public:
    TfrmGluecksrad() : ModuleWindow(QStringLiteral("frmGluecksrad"), QStringLiteral("Glücksrad"), {1016, 714}, 101, 101) {
        AddFormularMenu(QStringLiteral("Glücksrad"));
        AddErklaerungMenu();
    }
};

}  // namespace zenoval
