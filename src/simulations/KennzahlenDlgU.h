#pragma once
// The key-figures dialog, shared by the wheel of fortune and the Galton
// board: shown over a window with the four figures of its run.
#include <QHideEvent>

#include "KeyFigures.h"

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

    // Shows the figures modally over owner.
    void Show(QWidget* owner, const KeyFigures& figures);
    const KeyFigures& Figures() const { return figures_; }

    void FormActivate() override;
    void FormDeactivate() { HelpQuit(); }
    void btnErklaerungClick() { HelpContext(HelpTopic::Kennzahlen); }

    QGroupBox* GrpHaufigkeit = nullptr;
    PaintBox* pntH = nullptr;
    QGroupBox* Grpwahrscheinlichkeit = nullptr;
    PaintBox* pntW = nullptr;
    QPushButton* btnErklaerung = nullptr;
    QPushButton* btnOk = nullptr;

private:
    KeyFigures figures_;

protected:
    void hideEvent(QHideEvent* e) override {
        ModalDialog::hideEvent(e);
        if (!e->spontaneous()) FormDeactivate();
    }
};

}  // namespace zenoval
