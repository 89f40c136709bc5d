// Runs the reader over a fixed number of mutated packages, from a fixed
// seed, so that every run is the same run. A finding aborts.
#include <QCoreApplication>
#include <cstdio>
#include <random>

#include "docx_fuzz.h"

namespace {

const char* const kTokens[] = {
    "<w:p>",
    "</w:p>",
    "<w:r>",
    "</w:r>",
    "<w:t>",
    "</w:t>",
    "<w:pPr><w:jc w:val=\"end\"/></w:pPr>",
    "<w:bookmarkStart w:id=\"1\" w:name=\"单选题第1题\"/>",
    "<w:bookmarkEnd w:id=\"1\"/>",
    "<w:bookmarkStart w:id=\"0\" w:name=\"\"/>",
    "<w:bookmarkEnd w:id=\"0\"/>",
    "<w:tab/>",
    "<w:br/>",
    "<w:rPr><w:sz w:val=\"1e308\"/><w:rFonts w:eastAsiaTheme=\"minorEastAsia\"/></w:rPr>",
    "<w:rPr><w:b w:val=\"off\"/><w:u w:val=\"none\"/><w:vertAlign w:val=\"subscript\"/></w:rPr>",
    "<w:drawing><wp:inline><wp:extent cx=\"-1\" cy=\"99999999999999999\"/><a:blip "
    "r:embed=\"rIdImg1\"/></wp:inline></w:drawing>",
    "<mc:AlternateContent><mc:Fallback>",
    "</mc:Fallback></mc:AlternateContent>",
    "<w:del>",
    "</w:del>",
    "<w:txbxContent><w:p>",
    "</w:p></w:txbxContent>",
    "&amp;",
    "&#0;",
    "&#x1F;",
    "<![CDATA[",
    "]]>",
    "<!DOCTYPE x>",
    "<?pi?>",
    "<!-- -->",
    "\xEF\xBB\xBF",
    "\xFF",
    "\x00"};

QByteArray mutate(QByteArray b, std::mt19937& rng) {
  const int steps = 1 + static_cast<int>(rng() % 4);
  for (int s = 0; s < steps; ++s) {
    const auto at =
        b.isEmpty() ? 0 : static_cast<qsizetype>(rng() % static_cast<unsigned>(b.size()));
    switch (rng() % 5) {
      case 0:
        if (!b.isEmpty()) b[at] = static_cast<char>(b[at] ^ (1 << (rng() % 8)));
        break;
      case 1: b.remove(at, 1 + static_cast<qsizetype>(rng() % 64)); break;
      case 2: b.insert(at, kTokens[rng() % std::size(kTokens)]); break;
      case 3:
        b.insert(at, b.mid(static_cast<qsizetype>(rng() % (b.size() + 1)), 1 + rng() % 200));
        break;
      case 4: b.truncate(at); break;
    }
  }
  return b;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const long runs = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 2000;
  std::mt19937 rng(20260504);
  const auto seeds = tess::testing::fuzzSeeds();
  std::vector<QByteArray> mains;
  for (const QByteArray& s : seeds) mains.push_back(tess::testing::mainPartOf(s));
  for (long i = 0; i < runs; ++i) {
    const std::size_t pick = rng() % seeds.size();
    // Most runs change the XML inside a sound zip; some change the zip itself.
    const QByteArray input =
        rng() % 4 == 0 ? mutate(seeds[pick], rng)
                       : tess::testing::withMainPart(seeds[pick], mutate(mains[pick], rng));
    tess::testing::fuzzDocx(reinterpret_cast<const std::uint8_t*>(input.constData()),
                            static_cast<std::size_t>(input.size()));
  }
  std::printf("%ld runs, no findings\n", runs);
  return 0;
}
