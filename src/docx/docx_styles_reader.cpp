/*
 * Reads a theme's font names and a styles part into run-property layers, then turns a run's layers
 * into a concrete character format. read() stores the document defaults and each style's own run
 * properties, alignment and basedOn; flat() resolves a style's chain once and caches it, and
 * paragraphStyle() lays a paragraph style over the defaults, keeping only the last result. Font
 * names are turned into indexes by fontId(), and format() turns them back into names. The theme
 * must be given to the constructor before read(), since rFonts theme attributes are resolved as
 * they are read.
 */
#include <cmath>

#include "docx/docx_reader_parts.h"
#include "docx/xml_reader.h"

namespace tess::docx {

namespace {

// A style's own layer is depth 0, so at most 16 styles of a chain contribute; the 17th link and
// beyond give nothing.
constexpr int kMaxStyleChain = 16;
// Word's font names are shorter; a longer one is not a font and would be
// hashed again for every run that inherits it.
constexpr qsizetype kMaxFontName = 64;

// Sizes are in half-points, so "24" gives 12 points; non-numbers, non-finite, zero, negative and
// values over 3276 give nothing, and the size stays inherited.
std::optional<double> halfPointsToPoints(QByteArrayView v) {
  bool ok = false;
  const double hp = v.toDouble(&ok);
  if (!ok || !std::isfinite(hp) || hp <= 0 || hp > 3276) return std::nullopt;
  return hp / 2;
}

// The whole run is tested, so one character at or above U+2E80 makes the entire run prefer its
// East Asian font.
bool hasEastAsian(QStringView text) {
  for (QChar c : text)
    if (c.unicode() >= 0x2E80) return true;
  return false;
}

}  // namespace

// Unknown values give nothing, so the style's alignment stays unset and is inherited; "start" and
// "end" map to left and right with no regard to direction.
std::optional<Alignment> alignmentFrom(QByteArrayView v) {
  if (same(v, "left") || same(v, "start")) return Alignment::Left;
  if (same(v, "center")) return Alignment::Center;
  if (same(v, "right") || same(v, "end")) return Alignment::Right;
  if (same(v, "both") || same(v, "distribute") || same(v, "justify") || v.endsWith("Kashida") ||
      same(v, "thaiDistribute"))
    return Alignment::Justify;
  return std::nullopt;
}

// Any element other than a font scheme is recursed into, so the schemes are found at any depth. A
// later latin overwrites an earlier one even when empty, while an East Asian name is taken only
// when non-empty.
void readThemeFonts(XmlReader& x, ThemeFonts& t) {
  x.children([&] {
    const bool major = x.is(Ns::A, "majorFont");
    if (!major && !x.is(Ns::A, "minorFont")) return readThemeFonts(x, t);
    QString& latin = major ? t.majorLatin : t.minorLatin;
    QString& eastAsia = major ? t.majorEastAsia : t.minorEastAsia;
    x.children([&] {
      if (x.ns() != Ns::A) return;
      const QByteArrayView bytes = x.attribute(Ns::None, "typeface");
      const QString typeface = bytes.size() <= kMaxFontName ? QString::fromUtf8(bytes) : QString();
      if (same(x.name(), "latin"))
        latin = typeface;
      else if ((same(x.name(), "ea") ||
                (same(x.name(), "font") && same(x.attribute(Ns::None, "script"), "Hans"))) &&
               !typeface.isEmpty())
        eastAsia = typeface;
    });
  });
}

// Only the properties present are written into props, so a layer read here holds just what it sets
// and the rest keeps inheriting.
void StylesReader::readRunProps(XmlReader& x, RunProps& props, QString* charStyle) {
  x.children([&] {
    if (x.ns() != Ns::W) return;
    const QByteArrayView name = x.name();
    if (same(name, "rFonts")) {
      // A theme attribute wins over a direct name; for example asciiTheme="minorHAnsi" takes the
      // theme's minor Latin font. An empty or over-long direct name leaves the slot as it was.
      const auto set = [&](int& slot, QByteArrayView direct, QByteArrayView themed) {
        const QString& fromTheme = themeFont(x.attribute(Ns::W, themed));
        const QByteArrayView own = x.attribute(Ns::W, direct);
        if (!fromTheme.isEmpty())
          slot = fontId(fromTheme);
        else if (!own.isEmpty() && own.size() <= kMaxFontName)
          slot = fontId(own);
      };
      set(props.ascii, "ascii", "asciiTheme");
      set(props.hAnsi, "hAnsi", "hAnsiTheme");
      set(props.eastAsia, "eastAsia", "eastAsiaTheme");
    } else if (same(name, "sz")) {
      if (auto s = halfPointsToPoints(x.attribute(Ns::W, "val"))) props.size = s;
    } else if (same(name, "b") || same(name, "i")) {
      const QByteArrayView v = x.attribute(Ns::W, "val");
      // Only 0, false and off switch the property off; any other value turns it on.
      const bool on = !(same(v, "0") || same(v, "false") || same(v, "off"));
      (same(name, "b") ? props.bold : props.italic) = on;
    } else if (same(name, "u")) {
      // Every underline kind other than none collapses to one flag.
      props.underline = !same(x.attribute(Ns::W, "val"), "none");
    } else if (same(name, "vertAlign")) {
      const QByteArrayView v = x.attribute(Ns::W, "val");
      // Any value besides superscript and subscript sets Baseline explicitly, which overrides an
      // inherited superscript.
      props.vertical = same(v, "superscript") ? VerticalAlign::Superscript
                       : same(v, "subscript") ? VerticalAlign::Subscript
                                              : VerticalAlign::Baseline;
    } else if (same(name, "rStyle") && charStyle) {
      *charStyle = x.attributeString(Ns::W, "val");
    }
  });
}

bool StylesReader::read(XmlReader& x) {
  if (!x.readRoot()) return false;
  x.children([&] {
    if (x.is(Ns::W, "docDefaults")) {
      x.children([&] {
        if (!x.is(Ns::W, "rPrDefault")) return;
        x.children([&] {
          if (x.is(Ns::W, "rPr")) readRunProps(x, defaults_, nullptr);
        });
      });
    } else if (x.is(Ns::W, "style")) {
      Style s;
      // Only character styles are told apart; every other type counts as a paragraph style.
      s.paragraph = !same(x.attribute(Ns::W, "type"), "character");
      const QString id = x.attributeString(Ns::W, "styleId");
      const QByteArrayView isDefault = x.attribute(Ns::W, "default");
      // The first default paragraph style wins; later ones marked default are ignored.
      if ((same(isDefault, "1") || same(isDefault, "true")) && s.paragraph &&
          defaultParagraphStyle_.isEmpty())
        defaultParagraphStyle_ = id;
      x.children([&] {
        if (x.is(Ns::W, "basedOn")) {
          s.basedOn = x.attributeString(Ns::W, "val");
        } else if (x.is(Ns::W, "pPr")) {
          x.children([&] {
            if (x.is(Ns::W, "jc")) s.alignment = alignmentFrom(x.attribute(Ns::W, "val"));
          });
        } else if (x.is(Ns::W, "rPr")) {
          readRunProps(x, s.run, nullptr);
        }
      });
      // A repeated styleId replaces the earlier definition.
      styles_.insert(id, s);
    }
  });
  return x.finish();
}

CharFormat StylesReader::format(const RunProps& p, QStringView text) const {
  CharFormat f;
  if (p.size) f.size = *p.size;
  f.bold = p.bold.value_or(false);
  f.italic = p.italic.value_or(false);
  f.underline = p.underline.value_or(false);
  f.vertical = p.vertical.value_or(VerticalAlign::Baseline);
  const bool cjk = hasEastAsian(text);
  // With East Asian text the order is eastAsia, ascii, hAnsi; otherwise ascii, hAnsi, eastAsia.
  // The first slot with an id and a non-empty name is used, and with none the format keeps its own
  // default font.
  for (int id : {cjk ? p.eastAsia : p.ascii, cjk ? p.ascii : p.hAnsi, cjk ? p.hAnsi : p.eastAsia}) {
    if (id >= 0 && !fontNames_[id].isEmpty()) {
      f.fontName = fontNames_[id];
      break;
    }
  }
  return f;
}

// Empty or unknown names fall back to the default paragraph style. The cache is keyed by the name
// asked for, so an empty and an unknown name that alternate are recomputed each time.
const StylesReader::Flat& StylesReader::paragraphStyle(const QString& pStyle) {
  // baseValid_ is needed because an empty pStyle is a real request and would otherwise match the
  // empty initial basePStyle_.
  if (!baseValid_ || pStyle != basePStyle_) {
    const QString& id =
        pStyle.isEmpty() || !styles_.contains(pStyle) ? defaultParagraphStyle_ : pStyle;
    const Flat& style = flat(id, 0);
    base_.run = defaults_;
    base_.run.overlay(style.run);
    base_.alignment = style.alignment;
    basePStyle_ = pStyle;
    baseValid_ = true;
  }
  return base_;
}

const StylesReader::Flat& StylesReader::flat(const QString& id, int depth) {
  static const Flat none;
  if (id.isEmpty()) return none;
  if (const auto it = flat_.constFind(id); it != flat_.constEnd()) return *it;
  const auto style = styles_.constFind(id);
  if (style == styles_.constEnd() || depth >= kMaxStyleChain) return none;
  // The empty placeholder ends a cycle: in A basedOn B basedOn A, B finds A already in flat_ and
  // stops there.
  flat_.insert(id, {});  // a chain that comes back here ends
  // Copied, not held by reference, because the inserts that follow may rehash flat_ and move the
  // entry.
  Flat f = flat(style->basedOn, depth + 1);
  // The nearer style overlays its base: a base with bold and size 12 under a style with size 14
  // gives bold at 14.
  f.run.overlay(style->run);
  if (style->alignment) f.alignment = style->alignment;
  return *flat_.insert(id, f);
}

// Up to 8 distinct byte strings are remembered and never evicted; names met after those go through
// decoding and the name hash every time.
int StylesReader::fontId(QByteArrayView bytes) {
  for (const auto& [recent, id] : recentFonts_)
    if (same(recent, bytes)) return id;
  const int id = fontId(QString::fromUtf8(bytes));
  if (recentFonts_.size() < 8) recentFonts_.emplace_back(bytes.toByteArray(), id);
  return id;
}

// Each new name takes the next index into fontNames_, so an id stays valid for the reader's life
// and indexes fontNames_ directly.
int StylesReader::fontId(const QString& name) {
  const auto it = fontIds_.constFind(name);
  if (it != fontIds_.constEnd()) return *it;
  fontNames_.push_back(name);
  return *fontIds_.insert(name, static_cast<int>(fontNames_.size() - 1));
}

// East Asian prefixes are tested first, since "minorEastAsia" also starts with "minor"; the other
// minor and major slots map to the Latin font. An unknown slot gives an empty name, so the caller
// falls back to the direct name.
const QString& StylesReader::themeFont(QByteArrayView slot) const {
  static const QString none;
  if (slot.isEmpty()) return none;
  if (slot.startsWith("minorEastAsia")) return theme_.minorEastAsia;
  if (slot.startsWith("majorEastAsia")) return theme_.majorEastAsia;
  if (slot.startsWith("minor")) return theme_.minorLatin;
  if (slot.startsWith("major")) return theme_.majorLatin;
  return none;
}

}  // namespace tess::docx
