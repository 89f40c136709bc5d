#include "demos/phage/scene.h"

#include <QtMath>
#include <algorithm>
#include <array>
#include <optional>

namespace tess::phage {
namespace {

qreal clamp01(qreal x) { return std::clamp(x, qreal(0), qreal(1)); }

// 0 before a, 1 after b, an S-curve between.
qreal smooth(qreal a, qreal b, qreal t) {
  const qreal x = clamp01((t - a) / (b - a));
  return x * x * (3 - 2 * x);
}

qreal lerp(qreal a, qreal b, qreal u) { return a + (b - a) * u; }
QPointF lerp(QPointF a, QPointF b, qreal u) { return a + (b - a) * u; }

// A repeatable scatter in [0, 1) for the k-th dot.
qreal scatter(int k, qreal salt) {
  const qreal x = qSin(k * 12.9898 + salt * 78.233) * 43758.5453;
  return x - qFloor(x);
}

const QRectF kCellBody(16, 102, 232, 76);
const QPointF kRing(216, 140);

// The descent: from the upper left along a gentle curve onto the cell's top.
const QPointF kStart(34, 46);
const QPointF kBend(86, 62);
const QPointF kLanding(112, 102);
constexpr qreal kStartAngle = -30;

// The injected DNA lies under the phage, where its first copy is made.
const QPointF kInjected(112, 142);

struct Offspring {
  QPointF feet;  // where it is assembled
  qreal angle;
  QPointF coil;       // where its DNA copy waits before packing
  qreal copiedAt;     // when that copy leaves the injected DNA; <0 for the injected DNA itself
  QPointF headShift;  // where head and tail first appear, off their place
  QPointF tailShift;
  QPointF freeFeet;  // where it ends up after the cell bursts
  qreal freeAngle;
};

// Five new phages side by side, left of the ring; the middle one packs the
// injected DNA itself. After the burst the last one leaves the picture.
const std::array<Offspring, 5> kOffspring = {{
    {{44, 166}, -8, {46, 142}, 25.4, {5, -5}, {-4, 9}, {42, 78}, -28},
    {{78, 163}, 4, {79, 142}, 24.2, {-4, -5}, {5, 9}, {92, 184}, -6},
    {{112, 167}, -5, kInjected, -1, {4, -5}, {-5, 9}, {158, 66}, 22},
    {{146, 164}, 6, {145, 142}, 24.8, {-5, -5}, {4, 9}, {214, 182}, 14},
    {{180, 166}, 10, {178, 142}, 26.0, {3, -5}, {-3, 9}, {292, 132}, 50},
}};

Phage infectingPhage(qreal t) {
  Phage phage;
  phage.role = Phage::Role::Infecting;
  const qreal x = clamp01((t - 2) / 11.5);
  const qreal u = 1 - (1 - x) * (1 - x);
  phage.feet = (1 - u) * (1 - u) * kStart + 2 * u * (1 - u) * kBend + u * u * kLanding;
  phage.angle = kStartAngle * (1 - u);
  phage.fibreSpread = 0.3 + 0.7 * smooth(10.5, 13.6, t);
  phage.sheath = smooth(14, 17.6, t);
  phage.dna = 1 - clamp01((t - 16.4) / 6.6);
  // The empty coat drifts off the top once the cell has burst.
  const qreal away = smooth(32.8, 38.6, t);
  phage.feet += QPointF(-12, -108) * away;
  phage.angle -= 15 * away;
  return phage;
}

Phage offspringPhage(const Offspring& o, int i, qreal t) {
  Phage phage;
  const qreal stagger = 0.1 * i;
  phage.head.opacity = smooth(25.4 + stagger, 26.4 + stagger, t);
  phage.tail.opacity = smooth(25.8 + stagger, 26.8 + stagger, t);
  phage.fibres.opacity = smooth(29.3 + stagger, 30.1 + stagger, t);
  const qreal join = 1 - smooth(28.5, 29.8, t);
  phage.head.offset = o.headShift * join;
  phage.tail.offset = o.tailShift * join;
  phage.fibres.offset = QPointF(0, 6) * (1 - smooth(29.8 + stagger, 30.9, t));
  phage.fibreSpread = smooth(29.8 + stagger, 30.9, t);
  phage.dna = smooth(27.9 + stagger, 28.6 + stagger, t);
  const qreal spread = smooth(32.4, 39, t);
  phage.feet = lerp(o.feet, o.freeFeet, spread);
  phage.angle = lerp(o.angle, o.freeAngle, spread);
  return phage;
}

// The DNA copy of offspring i: made, waiting, then packed into its head.
std::optional<DnaCoil> offspringCoil(const Offspring& o, const Phage& phage, int i, qreal t) {
  DnaCoil coil;
  if (o.copiedAt < 0) {
    coil.centre = kInjected;
    coil.size = clamp01((t - 16.4) / 6.6);
  } else {
    const qreal made = smooth(o.copiedAt, o.copiedAt + 1.2, t);
    coil.centre = lerp(kInjected, o.coil, made);
    coil.size = lerp(0.3, 1, made);
    coil.opacity = smooth(o.copiedAt, o.copiedAt + 0.3, t);
  }
  const qreal stagger = 0.1 * i;
  const qreal packing = smooth(27 + stagger, 28.2 + stagger, t);
  coil.centre = lerp(coil.centre, phage.headCentre(), packing);
  coil.size *= lerp(1, 0.5, packing);
  coil.opacity *= 1 - phage.dna;
  if (coil.size <= 0 || coil.opacity <= 0) return std::nullopt;
  return coil;
}

// Violet dots along the outline, inset a little.
std::vector<QPointF> outlineDots() {
  std::vector<QPointF> dots;
  const qreal r = kCellBody.height() / 2 - 3;
  const qreal left = kCellBody.left() + kCellBody.height() / 2;
  const qreal right = kCellBody.right() - kCellBody.height() / 2;
  const qreal cy = kCellBody.center().y();
  const qreal straight = right - left;
  const qreal arc = M_PI * r;
  const qreal perimeter = 2 * straight + 2 * arc;
  const int count = 44;
  for (int k = 0; k < count; ++k) {
    qreal s = perimeter * k / count;
    if (s < straight) {
      dots.emplace_back(left + s, cy - r);
    } else if ((s -= straight) < arc) {
      const qreal a = -M_PI / 2 + s / r;
      dots.emplace_back(right + r * qCos(a), cy + r * qSin(a));
    } else if ((s -= arc) < straight) {
      dots.emplace_back(right - s, cy + r);
    } else {
      s -= straight;
      const qreal a = M_PI / 2 + s / r;
      dots.emplace_back(left + r * qCos(a), cy + r * qSin(a));
    }
  }
  return dots;
}

// Where a dot of the burst cell flies: away from the cell's axis.
QPointF flown(QPointF from, int k, qreal t) {
  const qreal cx = std::clamp(from.x(), kCellBody.left() + 36, kCellBody.right() - 36);
  QPointF away = from - QPointF(cx, kCellBody.center().y());
  const qreal length = std::hypot(away.x(), away.y());
  away = length > 0 ? away / length : QPointF(0, -1);
  const qreal turn = (scatter(k, 1) - 0.5) * 1.2;
  const QPointF dir(away.x() * qCos(turn) - away.y() * qSin(turn),
                    away.x() * qSin(turn) + away.y() * qCos(turn));
  const qreal reach = (14 + 34 * scatter(k, 2)) * clamp01((t - 32.6) / 6.4);
  return from + dir * reach;
}

std::vector<Dot> cellDots(qreal t) {
  std::vector<Dot> dots;
  const std::vector<QPointF> outline = outlineDots();
  const auto fade = [t](int k) { return 1 - smooth(35.6 + 1.4 * scatter(k, 3), 38.8, t); };
  for (int k = 0; k < int(outline.size()); ++k) {
    const qreal opacity = fade(k);
    if (opacity > 0) dots.push_back({flown(outline[k], k, t), opacity});
  }
  // The cell's contents spill out as it bursts.
  for (int k = 0; k < 28; ++k) {
    const int id = 100 + k;
    const qreal opacity = fade(id) * smooth(32.6, 33.6, t);
    if (opacity <= 0) continue;
    const QPointF inside(kCellBody.left() + 30 + (kCellBody.width() - 60) * scatter(id, 4),
                         kCellBody.top() + 18 + (kCellBody.height() - 36) * scatter(id, 5));
    dots.push_back({flown(inside, id, t), opacity});
  }
  return dots;
}

Cell cellAt(qreal t) {
  Cell cell;
  cell.body = kCellBody;
  cell.ring = kRing;
  cell.dashed = smooth(32.3, 33.6, t);
  cell.outline = 1 - smooth(32.4, 38.3, t);
  cell.fill = (1 - 0.72 * smooth(32.4, 36.5, t)) * (1 - smooth(37.2, 39, t));
  cell.ringDotted = smooth(32.3, 33.6, t);
  cell.ringOpacity = 1 - smooth(33.5, 37.6, t);
  return cell;
}

}  // namespace

PhageProfile::PhageProfile(qreal sheath)
    : baseplateBottom(shape::kBaseplateLift * (1 - sheath)),
      sheathBottom(baseplateBottom + shape::kBaseplateHeight),
      sheathTop(sheathBottom + shape::kSheathLength * (1 - sheath / 2)),
      sheathWidth(shape::kSheathWidth * (1 + 0.45 * sheath)),
      headBottom(sheathTop + shape::kCollarHeight),
      headCentre(headBottom + shape::kHeadHeight / 2),
      headTop(headBottom + shape::kHeadHeight),
      tubeBottom(lerp(shape::kBaseplateLift, -shape::kTubeReach, sheath)) {}

QPointF Phage::map(QPointF local, const PartPlace& part) const {
  const qreal a = qDegreesToRadians(angle);
  return feet + part.offset +
         QPointF(local.x() * qCos(a) - local.y() * qSin(a),
                 local.x() * qSin(a) + local.y() * qCos(a));
}

QPointF Phage::headCentre() const {
  return map(QPointF(0, -PhageProfile(sheath).headCentre), head);
}

bool Phage::complete() const {
  const PartPlace joined;
  return head == joined && tail == joined && fibres == joined && dna == 1 && fibreSpread == 1;
}

bool Cell::contains(QPointF point) const {
  const qreal r = body.height() / 2;
  const QPointF axis(std::clamp(point.x(), body.left() + r, body.right() - r), body.center().y());
  const QPointF d = point - axis;
  return d.x() * d.x() + d.y() * d.y() <= r * r;
}

Scene sceneAt(qreal t) {
  Scene scene;
  scene.cell = cellAt(t);
  scene.dots = cellDots(t);
  const Phage infecting = infectingPhage(t);
  scene.phages.push_back(infecting);
  for (int i = 0; i < int(kOffspring.size()); ++i) {
    const Phage phage = offspringPhage(kOffspring[i], i, t);
    if (auto coil = offspringCoil(kOffspring[i], phage, i, t)) scene.coils.push_back(*coil);
    if (phage.head.opacity > 0) scene.phages.push_back(phage);
  }
  if (infecting.dna > 0 && infecting.dna < 1) {
    scene.strands.push_back({infecting.headCentre(), kInjected});
  }
  return scene;
}

Scene frameScene(int frame) {
  Scene scene = sceneAt(frame);
  if (frame == 14) scene.captions.push_back({QStringLiteral("细菌DNA"), kRing + QPointF(-66, 4)});
  if (frame == 24)
    scene.captions.push_back({QStringLiteral("噬菌体DNA"), kInjected + QPointF(12, 4)});
  return scene;
}

}  // namespace tess::phage
