/*
 * Builds the dialog that asks for a figure's width and density. The constructor fills two spin
 * boxes from the proposed choice, and Choice() reads them back, so the fields themselves are the
 * only state. OK and Cancel merely close the dialog with a result; the caller has to look at that
 * result before using Choice().
 */
#include "FigureSizeDialog.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

namespace zenoval {

FigureSizeDialog::FigureSizeDialog(const FigureSizeChoice& proposed, bool picture, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("FigureSizeDialog"));
    setWindowTitle(QCoreApplication::translate("FigureSizeDialog", "Größe der Grafik"));
    auto* layout = new QVBoxLayout(this);
    auto* hint = new QLabel(
        QCoreApplication::translate("FigureSizeDialog", "Mit einer Breite wird die Grafik für diese Größe neu gesetzt: ihre Beschriftung kommt in etwa 10 Punkt heraus. 0 cm: so groß wie im Fenster."),
        this);
    hint->setWordWrap(true);
    layout->addWidget(hint);
    auto* form = new QFormLayout;
    widthField = new QDoubleSpinBox(this);
    widthField->setObjectName(QStringLiteral("Breite"));
    // Range and decimals come before the value, because setValue fits the number to both: 12.34 is
    // kept as 12.3.
    widthField->setRange(0, MaxFigureWidthCm);
    widthField->setDecimals(1);
    widthField->setSingleStep(0.5);
    widthField->setSuffix(QStringLiteral(" cm"));
    // Qt shows this text at the minimum, so it stands for 0 only while the range starts there.
    widthField->setSpecialValueText(QCoreApplication::translate("FigureSizeDialog", "wie im Fenster"));
    widthField->setValue(proposed.widthCm);
    form->addRow(QCoreApplication::translate("FigureSizeDialog", "&Breite:"), widthField);
    dpiField = new QSpinBox(this);
    dpiField->setObjectName(QStringLiteral("Aufloesung"));
    // A spin box ends at 99 by default; setting the value first would cut 300 dpi down to that.
    dpiField->setRange(MinFigureDpi, MaxFigureDpi);
    dpiField->setSuffix(QStringLiteral(" dpi"));
    dpiField->setValue(proposed.dpi);
    // A disabled field keeps its value, so Choice() still returns a density for vector files.
    dpiField->setEnabled(picture);
    form->addRow(QCoreApplication::translate("FigureSizeDialog", "&Auflösung (PNG):"), dpiField);
    layout->addLayout(form);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

FigureSizeChoice FigureSizeDialog::Choice() const { return {widthField->value(), dpiField->value()}; }

}  // namespace zenoval
