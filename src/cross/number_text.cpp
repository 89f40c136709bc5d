#include "cross/number_text.h"

#include <algorithm>
#include <cmath>

namespace tess::cross {

QString GeneralNumberText(double value) {
  if (value == 0 || !std::isfinite(value)) return QStringLiteral("0");
  constexpr int kSignificant = 15;
  // Fixed notation with as many decimals as 15 significant digits need, so
  // that no exponent ever appears.
  const int magnitude = static_cast<int>(std::floor(std::log10(std::fabs(value))));
  const int decimals = std::max(0, kSignificant - 1 - magnitude);
  QString text = QString::number(value, 'f', decimals);
  if (text.contains(QLatin1Char('.'))) {
    while (text.endsWith(QLatin1Char('0'))) text.chop(1);
    if (text.endsWith(QLatin1Char('.'))) text.chop(1);
  }
  if (text == QLatin1String("-0")) return QStringLiteral("0");
  return text;
}

QString TwoDecimalsText(double value) { return QString::number(value, 'f', 2); }

double ReadNumberText(const QString& text) {
  bool ok = false;
  const double value = text.trimmed().toDouble(&ok);
  return ok ? value : 0.0;
}

}  // namespace tess::cross
