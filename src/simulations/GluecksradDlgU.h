#pragma once
// The start-values dialog of the wheel of fortune: sector angle, spins,
// repetitions, delay and the curve switch, with a small picture of the wheel.
#include "frame/ModuleWindow.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;

namespace zenoval {

class PaintBox;
class Panel;

class TfrmGluecksradDlg : public ModalDialog {
    Q_OBJECT
public:
    TfrmGluecksradDlg();

    void FormActivate() override;
    void ScrAChange();
    void ScrDrehungChange();
    void ScrFaktorChange();
    void chkVerteilungClick();
    void BitBtnOkClick();
    void BitBtnAbbruchClick();
    // The check of the repetitions field; true when it passed.
    bool FehlerPruefung();
    // Shows or hides the curve switch for n spins at the current angle.
    void DistributionRule(int n);

    // The close box: keeps the last number of repetitions that passed the
    // check; without one it counts as a cancel.
    void reject() override;

    int PointerAngle() const { return pointerAngle_; }
    int Beeps() const { return beeps_; }

    QGroupBox* grpA = nullptr;
    QScrollBar* scrA = nullptr;
    Panel* pnlA = nullptr;
    QGroupBox* grpB = nullptr;
    Panel* pnlB = nullptr;
    QGroupBox* GrpDrehung = nullptr;
    QScrollBar* ScrDrehung = nullptr;
    QLabel* LblDrehung = nullptr;
    QGroupBox* grpWH = nullptr;
    QLabel* lblWH = nullptr;
    QLineEdit* edtAnzahl = nullptr;
    QGroupBox* grpZeit = nullptr;
    QScrollBar* scrFaktor = nullptr;
    QLabel* lblSchnell = nullptr;
    QLabel* lblWert = nullptr;
    QLabel* lblLangsam = nullptr;
    Panel* pnlKreis = nullptr;
    PaintBox* pntKreis = nullptr;
    QGroupBox* grpTreffer = nullptr;
    QLabel* pnlP = nullptr;
    QGroupBox* grpVerteilung = nullptr;
    QCheckBox* chkVerteilung = nullptr;
    QGroupBox* grpTxt = nullptr;
    QLabel* lbLTxt = nullptr;
    QPushButton* BitBtnAbbruch = nullptr;
    QPushButton* BitBtnOk = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void ShowError(const QString& message);
    bool aborting_ = false;
    int lastPassed_ = 0;
    int pointerAngle_ = 0;
    int beeps_ = 0;
};

}  // namespace zenoval
