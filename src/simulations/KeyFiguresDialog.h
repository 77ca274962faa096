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

class KeyFiguresDialog : public ModalDialog {
    Q_OBJECT
public:
    KeyFiguresDialog();

    // Shows the figures modally over owner.
    void Show(QWidget* owner, const KeyFigures& figures);
    const KeyFigures& Figures() const { return figures_; }

    void onActivated() override;
    void onDeactivated() { HelpQuit(); }
    void onHelpClicked() { HelpContext(HelpTopic::KeyFigures); }

    QGroupBox* frequencyGroup = nullptr;
    PaintBox* frequencyBox = nullptr;
    QGroupBox* probabilityGroup = nullptr;
    PaintBox* probabilityBox = nullptr;
    QPushButton* helpButton = nullptr;
    QPushButton* okButton = nullptr;

private:
    KeyFigures figures_;

protected:
    void hideEvent(QHideEvent* e) override {
        ModalDialog::hideEvent(e);
        if (!e->spontaneous()) onDeactivated();
    }
};

}  // namespace zenoval
