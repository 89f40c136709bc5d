#pragma once
// The recessive tester that the mother is crossed with.

#include <QString>

namespace tess::testcross {

// For each pair whose second letter is present, that letter in lower case,
// written twice: "DdTtRr" gives "ddttrr", "DdT" gives "dd".
QString testerGenotype(const QString& mother);

// The tester's phenotype words, by its length alone: the recessive words of
// its pairs joined ("矮茎顶生" for four letters); empty below two letters.
QString testerPhenotypeWords(const QString& tester);

}  // namespace tess::testcross
