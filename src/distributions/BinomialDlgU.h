#pragma once
// The probability dialog of the binomial window: one of eight events with its
// bounds, handed to the window through the binomial module state.
#include <array>

#include "frame/ModuleWindow.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace zenoval {

class PaintBox;
class Panel;

class TfrmBinomialDlg : public ModalDialog {
    Q_OBJECT
public:
    TfrmBinomialDlg();

    void FormActivate() override;
    // Selecting choice i (1..8) by its radio button or its formula box.
    void RClick(int i);
    void pntRClick(QObject* sender);
    void CheckTest();
    void btnOkClick();
    void btnAbbrechenClick() { reject(); }

    int SelectedChoice() const;

    std::array<QRadioButton*, 8> R{};
    std::array<PaintBox*, 8> pntR{};
    Panel* pnlN = nullptr;
    Panel* pnlGrenzen = nullptr;
    Panel* pnlMS = nullptr;
    Panel* pnlP = nullptr;
    PaintBox* pntMS = nullptr;
    PaintBox* pntP = nullptr;
    QLabel* lblU = nullptr;
    QLabel* lblO = nullptr;
    QLineEdit* edtU = nullptr;
    QLineEdit* edtO = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnAbbrechen = nullptr;

    // Leaving the dialog any other way than by an accepted OK clears the result.
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowError(const QString& message, QLineEdit* field);
};

}  // namespace zenoval
