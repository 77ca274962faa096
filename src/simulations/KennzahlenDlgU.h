#pragma once
// The key-figures dialog.
#include <QHideEvent>

#include "shell/Help.h"
#include "toolkit/ModuleWindow.h"
#include "toolkit/Widgets.h"

namespace zenoval {

class TfrmKennzahlenDlg : public ModalDialog {
public:
    TfrmKennzahlenDlg()
        : ModalDialog(QStringLiteral("frmKennzahlenDlg"), QStringLiteral("Kennzahlen von Zenoval"), {422, 333}) {
        SetHelpContext(this, 107);
    }
    void FormDeactivate() { HelpQuit(); }

protected:
    void hideEvent(QHideEvent* e) override {
        ModalDialog::hideEvent(e);
        if (!e->spontaneous()) FormDeactivate();
    }
};

}  // namespace zenoval
