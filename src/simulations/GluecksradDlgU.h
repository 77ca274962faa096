#pragma once
// The start-values dialog of the wheel of fortune.
#include "frame/ModuleWindow.h"

namespace zenoval {

class TfrmGluecksradDlg : public ModalDialog {
public:
    TfrmGluecksradDlg() : ModalDialog(QStringLiteral("frmGluecksradDlg"), QStringLiteral("Startwerte"), {492, 443}) {}
};

}  // namespace zenoval
