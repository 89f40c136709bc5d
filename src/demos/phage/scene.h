#pragma once
// What the infection animation shows at any moment, as one description that
// the frames are drawn from: a function of time in frame units, so that
// frame n is the scene at time n and neighbouring frames move smoothly.
// Sizes are pixels of the 264 x 191 frame; y grows downwards.

#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QString>
#include <vector>

namespace tess::phage {

constexpr QSize kFrameSize(264, 191);

// The parts of a phage, measured upwards from the feet of its tail fibres
// (the phage stands upright at angle 0).
namespace shape {
constexpr qreal kFibreReach = 17;    // foot of a spread fibre, either side
constexpr qreal kBaseplateLift = 3;  // baseplate above the feet while standing
constexpr qreal kBaseplateHeight = 2;
constexpr qreal kBaseplateWidth = 13;
constexpr qreal kSheathLength = 20;  // stretched; contracted it is half as long
constexpr qreal kSheathWidth = 8;    // stretched; contracted it is wider
constexpr qreal kCollarHeight = 2;
constexpr qreal kHeadWidth = 20;
constexpr qreal kHeadHeight = 25;
constexpr qreal kTubeReach = 2;  // how far the tube pierces below the feet
}  // namespace shape

// Heights of a phage's parts above its feet for a sheath contracted by
// `sheath` (0 stretched, 1 contracted): the baseplate comes down onto the
// surface and the head follows the shortening sheath.
struct PhageProfile {
  qreal baseplateBottom;
  qreal sheathBottom;
  qreal sheathTop;
  qreal sheathWidth;
  qreal headBottom;
  qreal headCentre;
  qreal headTop;
  qreal tubeBottom;  // the tail tube shows below the baseplate only while contracting
  explicit PhageProfile(qreal sheath);
};

// A part of a phage that has not yet joined it stands off its place.
struct PartPlace {
  QPointF offset;  // in frame pixels
  qreal opacity = 1;
  bool operator==(const PartPlace&) const = default;
};

struct Phage {
  enum class Role { Infecting, Offspring };
  Role role = Role::Offspring;
  QPointF feet;           // where the tail fibres stand
  qreal angle = 0;        // degrees clockwise from upright
  qreal sheath = 0;       // 0 stretched, 1 contracted
  qreal dna = 1;          // the share of its DNA the head holds
  qreal fibreSpread = 1;  // 0 folded along the tail, 1 spread to stand on
  PartPlace head, tail, fibres;
  bool operator==(const Phage&) const = default;

  // The point of the frame where a point given above the feet lies.
  QPointF map(QPointF local, const PartPlace& part) const;
  QPointF headCentre() const;
  bool complete() const;
};

// The phage DNA free in the cell, drawn as a coiled strand.
struct DnaCoil {
  QPointF centre;
  qreal size = 1;  // 1 is a whole phage's DNA
  qreal opacity = 1;
  bool operator==(const DnaCoil&) const = default;
};

// The DNA on its way from the head through the tail into the cell.
struct Strand {
  QPointF from;  // the head's centre
  QPointF to;    // the injected coil
  bool operator==(const Strand&) const = default;
};

struct Cell {
  QRectF body;        // the rod; its ends are semicircles
  qreal outline = 1;  // opacity of its outline
  qreal dashed = 0;   // 0 a whole outline, 1 broken up
  qreal fill = 1;     // opacity of its light blue inside
  QPointF ring;       // centre of the bacterial DNA
  qreal ringOpacity = 1;
  qreal ringDotted = 0;
  bool operator==(const Cell&) const = default;
  // Whether a point lies inside the rod.
  bool contains(QPointF point) const;
};

// A violet dot of cell material, along the outline or scattered.
struct Dot {
  QPointF at;
  qreal opacity = 1;
  bool operator==(const Dot&) const = default;
};

struct Caption {
  QString text;
  QPointF at;  // left end of the baseline
  bool operator==(const Caption&) const = default;
};

struct Scene {
  Cell cell;
  std::vector<Dot> dots;
  std::vector<DnaCoil> coils;
  std::vector<Phage> phages;  // the infecting phage first, then the new ones
  std::vector<Strand> strands;
  std::vector<Caption> captions;
  bool operator==(const Scene&) const = default;
};

// The scene at time t, t from 1 (frame 1) to 39 (frame 39).
Scene sceneAt(qreal t);

// Frame n (1 .. 39): the scene at time n with the words that frame carries.
Scene frameScene(int frame);

}  // namespace tess::phage
