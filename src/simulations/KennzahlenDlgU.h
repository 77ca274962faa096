#pragma once
// The key-figures dialog, shared by the wheel of fortune and the Galton
// board: the caller stores the four figures (StoreKeyFigures) and shows the
// dialog with ShowModalFor(window); the dialog paints them from the shared state.
#include <QHideEvent>

#include "frame/Help.h"
#include "frame/ModuleWindow.h"

class QGroupBox;
class QPushButton;

namespace zenoval {

class PaintBox;

class TfrmKennzahlenDlg : public ModalDialog {
    Q_OBJECT
public:
    TfrmKennzahlenDlg();

    void FormActivate() override;
    void FormDeactivate() { HelpQuit(); }
    void btnErklaerungClick() { HelpContext(HelpTopic::Kennzahlen); }

    QGroupBox* GrpHaufigkeit = nullptr;
    PaintBox* pntH = nullptr;
    QGroupBox* Grpwahrscheinlichkeit = nullptr;
    PaintBox* pntW = nullptr;
    QPushButton* btnErklaerung = nullptr;
    QPushButton* btnOk = nullptr;

protected:
    void hideEvent(QHideEvent* e) override {
        ModalDialog::hideEvent(e);
        if (!e->spontaneous()) FormDeactivate();
    }
};

}  // namespace zenoval
