#pragma once
// The probability dialog of the normal distribution window.
#include "frame/ModuleWindow.h"

namespace zenoval {

class TfrmNormalDlg : public ModalDialog {
public:
    TfrmNormalDlg()
        : ModalDialog(QStringLiteral("frmNormalDlg"), QStringLiteral("Berechnung von Wahrscheinlichkeiten"), {547, 403}) {}
};

}  // namespace zenoval
