#include "platform/fonts.h"

#include <QFont>
#include <QStringList>

namespace tess::platform {

void installFontSubstitutions() {
  const QString microHei = QStringLiteral("WenQuanYi Micro Hei");
  const QString zenHei = QStringLiteral("WenQuanYi Zen Hei");
  // 黑体 sets Latin letters at half the width of a Chinese one; only the mono
  // cut of Zen Hei does, so that 18 strand letters fit their design width.
  const QString zenHeiMono = QStringLiteral("WenQuanYi Zen Hei Mono");
  const QString uming = QStringLiteral("AR PL UMing CN");
  const QString dejavu = QStringLiteral("DejaVu Sans");
  QFont::insertSubstitutions(QStringLiteral("微软雅黑"), {microHei, zenHei});
  // 黑体 draws Latin letters half-width: six genotype letters fit their box.
  QFont::insertSubstitutions(QStringLiteral("黑体"), {zenHeiMono, zenHei, microHei});
  QFont::insertSubstitutions(QStringLiteral("宋体"), {uming, zenHei});
  // Tahoma captions are Chinese as often as Latin: one face with both avoids a
  // fallback search for every Chinese caption.
  QFont::insertSubstitutions(QStringLiteral("Tahoma"), {microHei, dejavu});
  QFont::insertSubstitutions(dejavu, {microHei});
}

}  // namespace tess::platform
