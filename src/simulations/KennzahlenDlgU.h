#pragma once
// The key-figures dialog.
#include <QHideEvent>

#include "frame/Help.h"
#include "frame/ModuleWindow.h"
#include "frame/Widgets.h"

namespace zenoval {

class TfrmKennzahlenDlg : public ModalDialog {
public:
    TfrmKennzahlenDlg()
        : ModalDialog(QStringLiteral("frmKennzahlenDlg"), QStringLiteral("Kennzahlen von Zenoval"), {422, 333}) {
        SetHelpContext(this, HelpTopic::Kennzahlen);
    }
    void FormDeactivate() { HelpQuit(); }

protected:
    void hideEvent(QHideEvent* e) override {
        ModalDialog::hideEvent(e);
        if (!e->spontaneous()) FormDeactivate();
    }
};

}  // namespace zenoval
