#pragma once
// The small dialog after the file name of a figure saved alone: its width in
// centimetres and, for a picture file, its density, so that its labels come
// out as large as those of a figure asked for on the command line.
#include <QDialog>

#include "export/PictureExport.h"

class QDoubleSpinBox;
class QSpinBox;

namespace zenoval {

class FigureSizeDialog : public QDialog {
    Q_OBJECT
public:
    // `picture`: the file is a PNG or JPEG picture, whose density is asked too.
    FigureSizeDialog(const FigureSizeChoice& proposed, bool picture, QWidget* parent = nullptr);
    // The size as the fields show it now.
    FigureSizeChoice Choice() const;

    QDoubleSpinBox* widthField = nullptr;
    QSpinBox* dpiField = nullptr;
};

}  // namespace zenoval
