/*
 * Checks the scene model behind each animation frame and the frame pictures drawn from it.
 * frameScene(n) gives the scene of frame n, and sceneAt(t) gives the scene at a fractional time
 * between frames. The helpers reduce a phage to points mapped through its own parts: the outline
 * for checking whether it lies in the picture, and the coat for checking whether its protein is in
 * the cell. The tests follow the story in frame order: landing, injection, building the new
 * phages, and the cell bursting. The last test ties the scenes to the packaged PNG pictures.
 */
#include "demos/phage/scene.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QtMath>

#include "demos/phage/animation.h"

namespace tess::phage {
namespace {

const Phage& infecting(const Scene& scene) {
  // The infecting phage is expected to be the first phage of every scene.
  EXPECT_EQ(scene.phages.front().role, Phage::Role::Infecting);
  return scene.phages.front();
}

// Keeps the scene's order, so index i means the same new phage in every frame.
std::vector<Phage> offspring(const Scene& scene) {
  std::vector<Phage> all;
  for (const Phage& p : scene.phages) {
    if (p.role == Phage::Role::Offspring) all.push_back(p);
  }
  return all;
}

// The outermost points of a phage: fibre feet, head sides and top.
std::vector<QPointF> outline(const Phage& phage) {
  const PhageProfile profile(phage.sheath);
  const qreal reach = shape::kFibreReach;
  const qreal side = shape::kHeadWidth / 2;
  // Profile heights are negated for mapping, and each point is mapped through the part it belongs
  // to: the fibres, or the head.
  return {phage.map({-reach, 0}, phage.fibres), phage.map({reach, 0}, phage.fibres),
          phage.map({-side, -profile.headCentre}, phage.head),
          phage.map({side, -profile.headCentre}, phage.head),
          phage.map({0, -profile.headTop}, phage.head)};
}

// A phage is in the picture only when all five outline points are inside; one that straddles an
// edge is neither in nor out.
bool inPicture(const Phage& phage) {
  const QRectF picture(QPointF(0, 0), QSizeF(kFrameSize));
  for (const QPointF& p : outline(phage)) {
    if (!picture.contains(p)) return false;
  }
  return true;
}

bool outOfPicture(const Phage& phage) {
  const QRectF picture(QPointF(0, 0), QSizeF(kFrameSize));
  for (const QPointF& p : outline(phage)) {
    if (picture.contains(p)) return false;
  }
  return true;
}

// The protein of the infecting phage: head, the middle of the sheath, collar.
std::vector<QPointF> coat(const Phage& phage) {
  const PhageProfile profile(phage.sheath);
  return {phage.headCentre(), phage.map({0, -profile.headTop}, phage.head),
          phage.map({0, -(profile.sheathBottom + profile.sheathTop) / 2}, phage.tail),
          phage.map({0, -profile.sheathBottom}, phage.tail)};
}

// Frames 1 and 2 share one picture; PhageFrames below checks the same of their PNGs.
TEST(PhageScene, FramesOneAndTwoAreOnePicture) { EXPECT_EQ(frameScene(1), frameScene(2)); }

TEST(PhageScene, FrameTwentyFourIsFrameTwentyThreeWithItsWords) {
  Scene withoutWords = frameScene(24);
  withoutWords.captions.clear();
  EXPECT_EQ(withoutWords, frameScene(23));
}

TEST(PhageScene, OnlyFramesFourteenAndTwentyFourCarryWords) {
  for (int n = 1; n <= kFrameCount; ++n) {
    SCOPED_TRACE(n);
    const Scene scene = frameScene(n);
    if (n != 14 && n != 24) {
      EXPECT_TRUE(scene.captions.empty());
      continue;
    }
    ASSERT_EQ(scene.captions.size(), 1u);
    const Caption& words = scene.captions.front();
    EXPECT_TRUE(scene.cell.contains(words.at));
    if (n == 14) {
      EXPECT_EQ(words.text, QStringLiteral("细菌DNA"));
      // The bacterial DNA label must lie within 80 pixels of the ring.
      EXPECT_LT(std::hypot(words.at.x() - scene.cell.ring.x(), words.at.y() - scene.cell.ring.y()),
                80)
          << "beside the ring";
    } else {
      EXPECT_EQ(words.text, QStringLiteral("噬菌体DNA"));
      ASSERT_EQ(scene.coils.size(), 1u);
      // The phage DNA label must lie within 30 pixels of the single injected coil.
      EXPECT_LT(std::hypot(words.at.x() - scene.coils[0].centre.x(),
                           words.at.y() - scene.coils[0].centre.y()),
                30)
          << "beside the injected DNA";
    }
  }
}

TEST(PhageScene, ThePhageComesDownFromTheUpperLeftOntoTheCell) {
  const Scene first = frameScene(1);
  const Phage& start = infecting(first);
  EXPECT_TRUE(inPicture(start));
  EXPECT_LT(start.feet.x(), kFrameSize.width() / 3);
  EXPECT_LT(start.feet.y(), first.cell.body.top());
  qreal lastY = start.feet.y();
  for (int n = 2; n <= 14; ++n) {
    const Scene scene = frameScene(n);
    const Phage& phage = infecting(scene);
    // The feet may stay at one height between frames, but never rise.
    EXPECT_GE(phage.feet.y(), lastY) << "frame " << n << " goes down, never up";
    lastY = phage.feet.y();
  }
  const Scene landed = frameScene(14);
  const Phage& standing = infecting(landed);
  // The feet are on the top of the cell, within 0.01.
  EXPECT_NEAR(standing.feet.y(), landed.cell.body.top(), 0.01) << "on the top of the cell";
  EXPECT_EQ(standing.angle, 0);
  EXPECT_EQ(standing.fibreSpread, 1) << "on its tail fibres";
  EXPECT_EQ(standing.sheath, 0);
  EXPECT_EQ(standing.dna, 1);
  EXPECT_TRUE(landed.coils.empty());
}

// The protein coat never enters the cell; the DNA passes into it and stays
// as much as the head has lost.
TEST(PhageScene, OnlyTheDnaEntersTheCell) {
  // Quarter-frame steps from 1 to 39 give 153 samples, including times between frames.
  for (qreal t = 1; t <= 39; t += 0.25) {
    SCOPED_TRACE(t);
    const Scene scene = sceneAt(t);
    const Phage& phage = infecting(scene);
    for (const QPointF& p : coat(phage)) EXPECT_FALSE(scene.cell.contains(p));
    if (t > 14 && t <= 24) {
      const qreal injected = scene.coils.empty() ? 0 : scene.coils.front().size;
      // During injection, the DNA left in the head plus the first coil's size is always one whole.
      // For example, 0.3 in the head means a coil of 0.7.
      EXPECT_NEAR(phage.dna + injected, 1, 1e-9);
      for (const DnaCoil& c : scene.coils) EXPECT_TRUE(scene.cell.contains(c.centre));
      // Strands are drawn only while the DNA is partly injected.
      EXPECT_EQ(scene.strands.empty(), phage.dna == 0 || phage.dna == 1);
    }
  }
  const Scene injected = frameScene(23);
  EXPECT_EQ(infecting(injected).sheath, 1) << "the sheath has contracted";
  EXPECT_EQ(infecting(injected).dna, 0) << "the head is empty";
  EXPECT_TRUE(injected.strands.empty());
  EXPECT_EQ(injected.coils.size(), 1u);
}

TEST(PhageScene, NewPhagesAreMadeInsideTheCellUnderTheEmptyCoat) {
  for (int n = 24; n <= 32; ++n) {
    SCOPED_TRACE(n);
    const Scene scene = frameScene(n);
    const Phage& coat = infecting(scene);
    EXPECT_NEAR(coat.feet.y(), scene.cell.body.top(), 0.01) << "the empty coat stays on top";
    EXPECT_EQ(coat.dna, 0);
    for (const Phage& p : offspring(scene)) {
      EXPECT_TRUE(scene.cell.contains(p.headCentre()));
      // The fibre end point of each new phage must also lie inside the cell.
      EXPECT_TRUE(scene.cell.contains(p.feet + p.fibres.offset));
      EXPECT_EQ(p.sheath, 0);
    }
    for (const DnaCoil& c : scene.coils) EXPECT_TRUE(scene.cell.contains(c.centre));
  }
  // Frame 25 has more coils than 24, and frame 27 has five, one for each new phage.
  EXPECT_LT(frameScene(24).coils.size(), frameScene(25).coils.size()) << "the DNA is copied";
  EXPECT_EQ(frameScene(27).coils.size(), 5u);
  for (int n : {31, 32}) {
    const Scene scene = frameScene(n);
    const std::vector<Phage> made = offspring(scene);
    ASSERT_EQ(made.size(), 5u) << n;
    for (const Phage& p : made) EXPECT_TRUE(p.complete()) << n;
    EXPECT_TRUE(scene.coils.empty()) << "every copy is packed into a head";
  }
}

TEST(PhageScene, TheCellBurstsAndFourFreeNewPhagesAreLeft) {
  for (int n = 33; n <= 38; ++n) {
    SCOPED_TRACE(n);
    const Scene scene = frameScene(n);
    EXPECT_GT(scene.cell.dashed, 0);
    EXPECT_GT(scene.cell.ringDotted, 0);
    // The fill must drop in each frame from 33 to 38, compared with the frame before.
    EXPECT_LT(scene.cell.fill, frameScene(n - 1).cell.fill) << "fading to a pale patch";
    EXPECT_FALSE(scene.dots.empty());
  }
  EXPECT_EQ(frameScene(38).cell.ringOpacity, 0) << "the ring has gone";
  const Scene last = frameScene(39);
  EXPECT_EQ(last.cell.fill, 0);
  EXPECT_EQ(last.cell.outline, 0);
  EXPECT_TRUE(last.dots.empty());
  EXPECT_TRUE(outOfPicture(infecting(last)));
  // Of the new phages left at frame 39, exactly four must be wholly in the picture, and the rest
  // wholly out.
  int free = 0;
  for (const Phage& p : offspring(last)) {
    EXPECT_TRUE(p.complete());
    if (inPicture(p)) {
      ++free;
    } else {
      EXPECT_TRUE(outOfPicture(p)) << "a new phage is either in the picture or gone";
    }
  }
  EXPECT_EQ(free, 4);
}

TEST(PhageScene, NeighbouringFramesMoveLittle) {
  for (int n = 1; n < kFrameCount; ++n) {
    SCOPED_TRACE(n);
    const Scene a = frameScene(n);
    const Scene b = frameScene(n + 1);
    // Phages are paired by index, so frames where the count changes are skipped.
    if (a.phages.size() != b.phages.size()) continue;
    for (size_t i = 0; i < a.phages.size(); ++i) {
      const QPointF step = b.phages[i].feet - a.phages[i].feet;
      EXPECT_LT(std::hypot(step.x(), step.y()), 32);
      // Between neighbouring frames the feet move less than 32, the angle less than 16 and the
      // head centre less than 34.
      EXPECT_LT(std::abs(b.phages[i].angle - a.phages[i].angle), 16);
      const QPointF headStep = b.phages[i].headCentre() - a.phages[i].headCentre();
      EXPECT_LT(std::hypot(headStep.x(), headStep.y()), 34);
    }
  }
}

// The pictures the form shows are the ones drawn from these scenes.
TEST(PhageFrames, AreDrawnWithTheirWords) {
  for (int n = 1; n <= kFrameCount; ++n) {
    SCOPED_TRACE(n);
    const QImage frame(QStringLiteral(":/art/phage/%1.png").arg(n));
    ASSERT_FALSE(frame.isNull());
    EXPECT_EQ(frame.size(), kFrameSize);
    // Pixel (0, 0) must be white.
    EXPECT_EQ(frame.pixelColor(0, 0), QColor(Qt::white)) << "a white ground";
    const QString words = n == 14   ? QStringLiteral("细菌DNA")
                          : n == 24 ? QStringLiteral("噬菌体DNA")
                                    : QString();
    // The words drawn on a frame are stored in the PNG's "Captions" text and must match the
    // scene's captions.
    EXPECT_EQ(frame.text(QStringLiteral("Captions")), words);
  }
  EXPECT_EQ(QImage(QStringLiteral(":/art/phage/1.png")),
            QImage(QStringLiteral(":/art/phage/2.png")));
  EXPECT_NE(QImage(QStringLiteral(":/art/phage/23.png")),
            QImage(QStringLiteral(":/art/phage/24.png")));
}

}  // namespace
}  // namespace tess::phage
