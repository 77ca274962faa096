#pragma once
// What the binomial and the normal probability dialogs share: the eight event
// choices on the left, the count panel and the bound fields on the right, the
// OK and cancel buttons, the error message that hands the focus back to the
// field at fault, and the keys Enter and Escape.
#include <QString>
#include <array>

#include "EventChoices.h"
#include "ModuleWindow.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace zenoval {

class PaintBox;
class Panel;

class ProbabilityDialog : public ModalDialog {
    Q_OBJECT
public:
    // The checked choice 1..8, 0 when none is.
    int SelectedChoice() const { return choices_.Selected(); }

    std::array<QRadioButton*, 8> choiceButtons{};
    std::array<PaintBox*, 8> choiceBoxes{};
    Panel* nPanel = nullptr;
    Panel* boundsPanel = nullptr;
    QLabel* lowerLabel = nullptr;
    QLabel* upperLabel = nullptr;
    QLineEdit* lowerField = nullptr;
    QLineEdit* upperField = nullptr;
    QPushButton* okButton = nullptr;
    QPushButton* cancelButton = nullptr;

protected:
    struct BoundCaptions {
        QString lower;  // the first field's caption when the event has two bounds
        QRect lowerLabel;
        QString upper;
        QRect upperLabel;
        QString single;  // the first field's caption when it is the event's only bound
    };
    ProbabilityDialog(const QString& objectName, const BoundCaptions& captions);

    // A choice selected by its radio button or its formula box.
    virtual void ChoiceClicked(int choice) = 0;
    // OK pressed: the dialog checks and closes itself when the event is accepted.
    virtual void OkClicked() = 0;

    // Called by the dialog at the end of its constructor: the given panels
    // take no focus, and the dialog's key rules hold for its controls: Enter
    // presses a focused button and moves on from any other control; Escape
    // cancels.
    void FinishControls(std::initializer_list<QWidget*> noFocus);
    // The first field's caption (and the name a reader hears) for an event
    // with one bound or with two; the second field shows with two.
    void ShowBoundFields(bool twoBounds);
    // The error message box; the field at fault gets the focus back.
    void ShowError(const QString& message, QLineEdit* field);

    EventChoices choices_;

private:
    QString lowerCaption_, singleCaption_;
};

}  // namespace zenoval
