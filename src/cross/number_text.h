#pragma once
// Numbers written as the analyses show them: "." as the decimal separator,
// no digit grouping, independent of the desktop's locale.

#include <QString>

namespace tess::cross {

// The general form: at most 15 significant digits, a "0" before the point
// below 1, no trailing zeros, no point for a whole number.
QString GeneralNumberText(double value);

// The pattern "0.00": always exactly two decimals.
QString TwoDecimalsText(double value);

// Reads a number text back with "." as the separator; anything else reads as 0.
double ReadNumberText(const QString& text);

}  // namespace tess::cross
