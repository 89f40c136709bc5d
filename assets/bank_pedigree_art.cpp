// The pedigrees of the question bank: squares for men, circles for women,
// the affected filled, one row a generation.

#include <vector>

#include "bank_art.h"

namespace tess::artwork::bank_art {
namespace {

constexpr qreal kSymbol = 10;  // half the side of a square, the radius of a circle

struct Member {
  QPointF at;
  bool male;
  bool affected;
  int number;
};

void member(QPainter& p, const Member& m) {
  p.setPen(QPen(kInk, 1.3));
  p.setBrush(m.affected ? kInk : Qt::white);
  if (m.male)
    p.drawRect(QRectF(m.at - QPointF(kSymbol, kSymbol), QSizeF(2 * kSymbol, 2 * kSymbol)));
  else
    p.drawEllipse(m.at, kSymbol, kSymbol);
  centredText(p, m.at + QPointF(0, kSymbol + 15), QString::number(m.number), 12);
}

// The marriage line, and the line down to the children's row.
void family(QPainter& p, const Member& a, const Member& b, const std::vector<Member>& children) {
  p.setPen(QPen(kInk, 1.3));
  p.drawLine(a.at + QPointF(kSymbol, 0), b.at - QPointF(kSymbol, 0));
  if (children.empty()) return;
  const qreal mid = (a.at.x() + b.at.x()) / 2;
  const qreal row = children.front().at.y() - kSymbol - 14;
  p.drawLine(QPointF(mid, a.at.y()), QPointF(mid, row));
  p.drawLine(QPointF(std::min(mid, children.front().at.x()), row),
             QPointF(std::max(mid, children.back().at.x()), row));
  for (const Member& c : children) p.drawLine(QPointF(c.at.x(), row), c.at - QPointF(0, kSymbol));
}

void generations(QPainter& p, const std::vector<qreal>& rows) {
  static const char* const numerals[] = {"Ⅰ", "Ⅱ", "Ⅲ"};
  for (size_t i = 0; i < rows.size(); ++i)
    text(p, QPointF(10, rows[i] + 5), QString::fromUtf8(numerals[i]));
}

// 正常男性, 正常女性, then the affected ones, one under the other.
void legend(QPainter& p, QPointF at, const QString& affected) {
  const struct {
    bool male;
    bool affected;
    QString word;
  } rows[] = {{true, false, QStringLiteral("正常男性")},
              {false, false, QStringLiteral("正常女性")},
              {true, true, affected + QStringLiteral("男性")},
              {false, true, affected + QStringLiteral("女性")}};
  for (int i = 0; i < 4; ++i) {
    const QPointF c = at + QPointF(0, i * 24);
    p.setPen(QPen(kInk, 1.1));
    p.setBrush(rows[i].affected ? kInk : Qt::white);
    if (rows[i].male)
      p.drawRect(QRectF(c - QPointF(6, 6), QSizeF(12, 12)));
    else
      p.drawEllipse(c, 6, 6);
    text(p, c + QPointF(12, 5), rows[i].word, 12);
  }
}

// Two generations: a couple and their children.
QImage twoGenerations(bool fatherAffected, bool motherAffected, const std::vector<Member>& children,
                      const QString& affectedWord) {
  QImage image = page(400, 130);
  QPainter p(&image);
  begin(p);
  const Member father{{110, 28}, true, fatherAffected, 1};
  const Member mother{{180, 28}, false, motherAffected, 2};
  generations(p, {28, 98});
  family(p, father, mother, children);
  member(p, father);
  member(p, mother);
  for (const Member& c : children) member(p, c);
  legend(p, QPointF(290, 30), affectedWord);
  return image;
}

// Three generations: a couple, their children, and the children of one of
// them (`parent`) with a spouse who stands to the right in the same row.
QImage threeGenerations(const Member& father, const Member& mother,
                        const std::vector<Member>& children, const Member& parent,
                        const Member& spouse, const std::vector<Member>& grandchildren,
                        const QString& affectedWord) {
  QImage image = page(420, 200);
  QPainter p(&image);
  begin(p);
  generations(p, {28, 98, 168});
  family(p, father, mother, children);
  family(p, parent, spouse, grandchildren);
  for (const Member& m : {father, mother, spouse}) member(p, m);
  for (const Member& m : children) member(p, m);
  for (const Member& m : grandchildren) member(p, m);
  legend(p, QPointF(310, 60), affectedWord);
  return image;
}

}  // namespace

void drawPedigrees(const Keep& keep) {
  // Ⅲ-1 takes his grandfather Ⅰ-1's colour blindness through his mother Ⅱ-2.
  {
    const Member ii2{{150, 98}, false, false, 2}, ii3{{210, 98}, true, false, 3};
    keep("pedigree_colour_blind",
         threeGenerations({{110, 28}, true, true, 1}, {{180, 28}, false, false, 2},
                          {{{90, 98}, true, false, 1}, ii2}, ii2, ii3,
                          {{{160, 168}, true, true, 1}, {{200, 168}, false, false, 2}},
                          QStringLiteral("色盲")));
  }
  keep("pedigree_recessive",
       twoGenerations(
           false, false,
           {{{80, 98}, false, false, 1}, {{135, 98}, false, true, 2}, {{190, 98}, true, false, 3}},
           QStringLiteral("患病")));
  keep("pedigree_dominant",
       twoGenerations(true, true, {{{115, 98}, false, false, 1}, {{175, 98}, true, true, 2}},
                      QStringLiteral("患病")));
  keep("pedigree_haemophilia",
       twoGenerations(
           false, false,
           {{{80, 98}, true, true, 1}, {{135, 98}, false, false, 2}, {{190, 98}, true, false, 3}},
           QStringLiteral("血友病")));
  {
    const Member ii3{{190, 98}, true, true, 3}, ii4{{250, 98}, false, true, 4};
    keep("pedigree_dominant_three",
         threeGenerations({{110, 28}, true, true, 1}, {{180, 28}, false, false, 2},
                          {{{70, 98}, false, true, 1}, {{130, 98}, true, false, 2}, ii3}, ii3, ii4,
                          {{{195, 168}, false, false, 1}, {{245, 168}, true, true, 2}},
                          QStringLiteral("患病")));
  }
}

}  // namespace tess::artwork::bank_art
