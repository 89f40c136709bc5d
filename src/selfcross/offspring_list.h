#pragma once
// The offspring genotypes of a plant crossed with itself, as the self-cross
// laboratory lists them.

#include <QString>
#include <QStringList>

#include "genetics/genotype.h"

namespace tess::selfcross {

// The offspring genotypes of the letter slots in listing order: a mixed pair Xx
// gives XX, Xx, xx; pair 1 varies fastest, and of pairs 2 and 3 pair 2 is the
// faster unless pair 1 is pure.
QStringList offspringGenotypes(const genetics::AlleleLetters& letters);

// The fixed ratio line for 1, 3, 9 or 27 genotypes; empty for any other number.
QString offspringRatioText(qsizetype genotypes);

// The whole message-area text of the offspring list.
QString offspringListText(const genetics::AlleleLetters& letters);

}  // namespace tess::selfcross
