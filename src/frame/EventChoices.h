#pragma once
// The group of the eight event choices that both probability dialogs show:
// a framed bevel per choice with its formula box and its radio button.
// Clicking a radio button or a formula box reports the choice (1..8).
#include <QRect>
#include <QString>
#include <array>
#include <functional>

class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QWidget;

namespace zenoval {

class PaintBox;

struct EventChoices {
    QGroupBox* probabilityGroup = nullptr;
    std::array<QFrame*, 8> choiceFrames{};
    std::array<PaintBox*, 8> choiceBoxes{};
    std::array<QRadioButton*, 8> choiceButtons{};

    // The checked choice 1..8, 0 when none is.
    int Selected() const;
};

// Builds probabilityGroup (" Wahrscheinlichkeiten ") in the dialog with R1 checked.
EventChoices BuildEventChoices(QWidget* dialog, std::function<void(int choice)> onChoice);

// The two bound fields with their captions on the bounds panel; the upper
// (right) ones hidden at first.
struct BoundFields {
    QLabel* lowerLabel = nullptr;
    QLabel* upperLabel = nullptr;
    QLineEdit* lowerField = nullptr;
    QLineEdit* upperField = nullptr;
};
BoundFields BuildBoundFields(QWidget* boundsPanel, const QString& lowerCaption, QRect lowerLabel,
                             const QString& upperCaption, QRect upperLabel);

}  // namespace zenoval
