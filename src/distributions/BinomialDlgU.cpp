#include "BinomialDlgU.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

#include "BinomialDraw.h"
#include "BinomialModel.h"
#include "toolkit/Canvas.h"
#include "toolkit/EventDraw.h"
#include "toolkit/FontU.h"
#include "toolkit/GlobalDraw.h"
#include "frame/EventChoices.h"
#include "frame/Widgets.h"

namespace zenoval {
namespace {

}  // namespace

TfrmBinomialDlg::TfrmBinomialDlg()
    : ModalDialog(QStringLiteral("frmBinomialDlg"), QStringLiteral("Berechnung von Wahrscheinlichkeiten"),
                  {547, 403}) {
    const EventChoices choices = BuildEventChoices(this, [this](int i) { RClick(i); });
    R = choices.R;
    pntR = choices.pntR;

    pnlN = new Panel(this, QStringLiteral("pnlN"), QRect(280, 16, 260, 40));
    pnlGrenzen = new Panel(this, QStringLiteral("pnlGrenzen"), QRect(280, 80, 260, 80));
    const BoundFields bounds = BuildBoundFields(pnlGrenzen, QStringLiteral("Untere Grenze"), QRect(10, 8, 111, 25),
                                                QStringLiteral("Obere Grenze"), QRect(144, 8, 103, 25));
    lblU = bounds.lblU;
    lblO = bounds.lblO;
    edtU = bounds.edtU;
    edtO = bounds.edtO;

    pnlMS = new Panel(this, QStringLiteral("pnlMS"), QRect(280, 216, 260, 40));
    pntMS = new PaintBox(pnlMS, QStringLiteral("pntMS"), QRect(0, 0, 260, 40));
    pntMS->onPaint = [this](QPainter& p) {
        Canvas canvas(p);
        PaintBinomialDialogMuSigma(canvas, SelectedChoice(), Binomial());
    };
    pnlP = new Panel(this, QStringLiteral("pnlP"), QRect(280, 270, 260, 41));
    pntP = new PaintBox(pnlP, QStringLiteral("pntP"), QRect(0, 0, 260, 41));
    pntP->onPaint = [this](QPainter& p) {
        Canvas canvas(p);
        PaintBinomialDialogBounds(canvas, SelectedChoice(), Binomial());
    };

    btnAbbrechen = MakeButton(QStyle::SP_DialogCancelButton, QStringLiteral("Abbrechen"));
    btnAbbrechen->setObjectName(QStringLiteral("btnAbbrechen"));
    btnAbbrechen->setGeometry(280, 362, 120, 35);
    btnAbbrechen->setAutoDefault(false);
    connect(btnAbbrechen, &QPushButton::clicked, this, [this] { btnAbbrechenClick(); });
    btnOk = MakeButton(QStyle::SP_DialogOkButton, QStringLiteral("OK"));
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnOk->setGeometry(418, 362, 120, 35);
    btnOk->setAutoDefault(false);
    connect(btnOk, &QPushButton::clicked, this, [this] { btnOkClick(); });

    // Tab order: the bound fields, OK, cancel, then the choices.
    setTabOrder(edtU, edtO);
    setTabOrder(edtO, btnOk);
    setTabOrder(btnOk, btnAbbrechen);
    QWidget* previous = btnAbbrechen;
    for (QRadioButton* r : R) {
        setTabOrder(previous, r);
        previous = r;
    }
    for (QWidget* w : {static_cast<QWidget*>(pnlN), static_cast<QWidget*>(pnlGrenzen),
                       static_cast<QWidget*>(pnlMS), static_cast<QWidget*>(pnlP)})
        w->setFocusPolicy(Qt::NoFocus);

    // The dialog sees every key before its controls.
    for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
}

int TfrmBinomialDlg::SelectedChoice() const {
    for (int i = 0; i < 8; ++i)
        if (R[i]->isChecked()) return i + 1;
    return 0;
}

void TfrmBinomialDlg::FormActivate() {
    ReleaseCapsLock();
    pnlN->setCaption(QStringLiteral("Anzahl: n = %1").arg(Binomial().BinomialN));
    // Typing starts in the lower bound whenever it is shown.
    if (!edtU->isHidden() && !pnlGrenzen->isHidden()) edtU->setFocus(Qt::ActiveWindowFocusReason);
}

void TfrmBinomialDlg::RClick(int i) {
    R[i - 1]->setChecked(true);
    CheckTest();
    BinomialState& s = Binomial();
    if (EventOf(i).entered) {
        edtU->setFocus();
    } else {
        WriteDerivedBounds(i, s);
        pntMS->update();
        pntP->update();
    }
    s.BinomialChoice = static_cast<std::uint8_t>(i);
}

void TfrmBinomialDlg::pntRClick(QObject* sender) {
    for (int i = 0; i < 8; ++i)
        if (sender == pntR[i]) RClick(i + 1);
}

void TfrmBinomialDlg::CheckTest() {
    const int choice = SelectedChoice();
    const bool entered = EventOf(choice).entered;
    pnlN->setVisible(entered);
    pnlGrenzen->setVisible(entered);
    pnlMS->setVisible(!entered);
    pnlP->setVisible(!entered);
    lblO->setVisible(EventOf(choice).upperField);
    edtO->setVisible(EventOf(choice).upperField);
}

void TfrmBinomialDlg::ShowError(const QString& message, QLineEdit* field) {
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Fehler"), message, QMessageBox::Ok, this);
    box.exec();
    field->setFocus();
}

void TfrmBinomialDlg::btnOkClick() {
    BinomialState& s = Binomial();
    const int choice = SelectedChoice();
    if (EventOf(choice).entered) {
        const BoundError e = CheckEnteredBounds(static_cast<std::uint8_t>(choice), edtU->text().toStdString(),
                                                edtO->text().toStdString(), s);
        if (e != BoundError::None) {
            QLineEdit* field = IsUpperError(e) ? edtO : edtU;
            ShowError(QString::fromStdString(BoundErrorMessage(e, field->text().toStdString())), field);
            return;
        }
    } else {
        WriteDerivedBounds(choice, s);
    }
    s.BinomialResultValid = true;
    accept();
}

void TfrmBinomialDlg::reject() {
    Binomial().BinomialResultValid = false;
    ModalDialog::reject();
}

bool TfrmBinomialDlg::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return ModalDialog::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    if (enter) {
        // A focused button is pressed by Enter; elsewhere Enter moves on in tab order.
        if (auto* button = qobject_cast<QPushButton*>(watched)) {
            button->click();
        } else {
            focusNextChild();
        }
        return true;
    }
    if ((watched == edtU || watched == edtO) && !key->text().isEmpty()) {
        const QChar c = key->text().at(0);
        // X11 gives Delete the text "\x7f"; it edits like Backspace.
        const bool passes = (c >= u'0' && c <= u'9') || c == u'\b' || c == u'\x1b' || c == u'\t' ||
                            c == u'\x7f' || key->key() == Qt::Key_Backtab || key->key() == Qt::Key_Delete;
        if (!passes) {
            ReleaseCapsLock();
            return true;
        }
    }
    return ModalDialog::eventFilter(watched, event);
}

}  // namespace zenoval
