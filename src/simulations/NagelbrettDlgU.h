#pragma once
// The start-values dialog of the Galton board.
#include "frame/ModuleWindow.h"

namespace zenoval {

class TfrmNagelbrettDlg : public ModalDialog {
public:
    TfrmNagelbrettDlg() : ModalDialog(QStringLiteral("frmNagelbrettDlg"), QStringLiteral("Startwerte"), {587, 406}) {}
};

}  // namespace zenoval
