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
    QGroupBox* grpWahr = nullptr;
    std::array<QFrame*, 8> bevR{};
    std::array<PaintBox*, 8> pntR{};
    std::array<QRadioButton*, 8> R{};

    // The checked choice 1..8, 0 when none is.
    int Selected() const;
};

// Builds grpWahr (" Wahrscheinlichkeiten ") in the dialog with R1 checked.
EventChoices BuildEventChoices(QWidget* dialog, std::function<void(int choice)> onChoice);

// The two bound fields with their captions on the bounds panel; the upper
// (right) ones hidden at first.
struct BoundFields {
    QLabel* lblU = nullptr;
    QLabel* lblO = nullptr;
    QLineEdit* edtU = nullptr;
    QLineEdit* edtO = nullptr;
};
BoundFields BuildBoundFields(QWidget* pnlGrenzen, const QString& lowerCaption, QRect lowerLabel,
                             const QString& upperCaption, QRect upperLabel);

}  // namespace zenoval
