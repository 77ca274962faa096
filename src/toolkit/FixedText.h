#pragma once
// Fixed-point number texts with the decimal comma, as the windows show them.
#include <QString>

#include "Format.h"

namespace zenoval {

inline QString FixedText(long double value, int decimals, int precision = 15) {
    return QString::fromStdString(FormatFixed(value, decimals, precision));
}

}  // namespace zenoval
