#pragma once
// The Galton board window. F1 opens the window's own topic 106, the menu
// command the topic 102.
#include "frame/Help.h"
#include "frame/ModuleWindow.h"

namespace zenoval {

class TfrmNagelbrett : public ModuleWindow {
public:
    TfrmNagelbrett() : ModuleWindow(QStringLiteral("frmNagelbrett"), QStringLiteral("Nagelbrett"), {1016, 722}, HelpTopic::Nagelbrett, HelpTopic::NagelbrettMenu) {
        AddFormularMenu(QStringLiteral("Galtonbrett"), QStringLiteral("&Speichern"));
        AddErklaerungMenu();
    }
};

}  // namespace zenoval
