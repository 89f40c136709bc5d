#pragma once
// The texts of the offspring analyses, as the message areas show them.

#include <QString>

#include "cross/offspring.h"

namespace tess::cross {

inline const QString kSelfCrossNote = QStringLiteral("【特别说明：此杂交组合相当于自交过程】");
inline const QString kTestCrossNote = QStringLiteral("【特别说明：此杂交组合相当于测交过程】");

// Where a genotype analysis is shown: the left message area, or the copy
// kept for the report, whose two labels have no leading blank.
enum class GenotypeTextFor { MessageArea, ReportCopy };

QString OffspringGenotypeText(const OffspringTable& genotypes, GenotypeTextFor target);
QString OffspringPhenotypeText(const OffspringTable& phenotypes, const QString& crossTypeNote);

}  // namespace tess::cross
