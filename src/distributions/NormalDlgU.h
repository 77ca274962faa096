#pragma once
// The probability dialog of the normal distribution window: one of eight
// events, with whole-number bounds standardised to z = (k - mu) / sigma while
// the user types, handed to the window through the normal module state.
#include <array>

#include "frame/EventChoices.h"
#include "frame/ModuleWindow.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace zenoval {

class PaintBox;
class Panel;

class TfrmNormalDlg : public ModalDialog {
    Q_OBJECT
public:
    TfrmNormalDlg();

    void FormActivate() override;
    // Selecting choice i (1..8) by its radio button or its formula box.
    void RClick(int i);
    void pntRClick(QObject* sender);
    void CheckTest();
    void EdtUChange();
    void EdtOChange();
    void BitBtnOkClick();
    void BitBtnAbbrechenClick() { reject(); }

    int SelectedChoice() const { return choices_.Selected(); }

    std::array<QRadioButton*, 8> R{};
    std::array<PaintBox*, 8> pntR{};
    Panel* pnlN = nullptr;
    PaintBox* pntAnzeige = nullptr;
    Panel* pnlGrenzen = nullptr;
    QLabel* lblU = nullptr;
    QLabel* lblO = nullptr;
    QLineEdit* edtU = nullptr;
    QLineEdit* edtO = nullptr;
    Panel* pnlZ = nullptr;
    PaintBox* pntZ = nullptr;
    Panel* pnlP = nullptr;
    PaintBox* pntP = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnAbbrechen = nullptr;

    // Leaving the dialog any other way than by an accepted OK clears the result.
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowError(const QString& message, QLineEdit* field);
    EventChoices choices_;
};

}  // namespace zenoval
