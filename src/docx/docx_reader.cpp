#include <QBuffer>
#include <QImageReader>
#include <QUrl>

#include "docx/docx.h"
#include "docx/docx_names.h"
#include "docx/docx_reader_parts.h"
#include "docx/xml_reader.h"

namespace tess::docx {

namespace {

QString normalizePart(const QString& base, const QString& target) {
  QString t = QUrl::fromPercentEncoding(target.toUtf8());
  QStringList parts;
  if (!t.startsWith(QLatin1Char('/'))) parts = base.split(QLatin1Char('/'), Qt::SkipEmptyParts);
  for (const QString& seg : t.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
    if (seg == QLatin1String(".")) continue;
    if (seg == QLatin1String("..")) {
      if (parts.isEmpty()) return {};
      parts.removeLast();
      continue;
    }
    parts << seg;
  }
  return parts.join(QLatin1Char('/'));
}

QString folderOf(const QString& part) { return part.section(QLatin1Char('/'), 0, -2); }

QString relsPartFor(const QString& part) {
  const QString folder = folderOf(part);
  const QString file = part.section(QLatin1Char('/'), -1);
  return (folder.isEmpty() ? QString() : folder + QLatin1Char('/')) + QStringLiteral("_rels/") +
         file + QStringLiteral(".rels");
}

std::optional<Relations> readRelations(XmlReader& x, const QString& sourceFolder) {
  Relations out;
  if (!x.readRoot()) return std::nullopt;
  x.children([&] {
    if (!same(x.name(), "Relationship")) return;
    Relation r;
    r.type = x.attributeString(Ns::None, "Type");
    r.external = x.attribute(Ns::None, "TargetMode").compare("External", Qt::CaseInsensitive) == 0;
    if (!r.external) r.target = normalizePart(sourceFolder, x.attributeString(Ns::None, "Target"));
    out.insert(x.attributeString(Ns::None, "Id"), r);
  });
  if (!x.finish()) return std::nullopt;
  return out;
}

struct ContentTypes {
  QHash<QString, QString> defaults;   // extension -> type
  QHash<QString, QString> overrides;  // lower-case part name -> type
  QString of(const QString& part) const {
    if (const auto it = overrides.constFind(part.toLower()); it != overrides.constEnd()) return *it;
    return defaults.value(part.section(QLatin1Char('.'), -1).toLower());
  }
};

std::optional<ContentTypes> readContentTypes(XmlReader& x) {
  ContentTypes out;
  if (!x.readRoot()) return std::nullopt;
  x.children([&] {
    if (same(x.name(), "Default"))
      out.defaults.insert(x.attributeString(Ns::None, "Extension").toLower(),
                          x.attributeString(Ns::None, "ContentType"));
    else if (same(x.name(), "Override"))
      out.overrides.insert(normalizePart({}, x.attributeString(Ns::None, "PartName")).toLower(),
                           x.attributeString(Ns::None, "ContentType"));
  });
  if (!x.finish()) return std::nullopt;
  return out;
}

// What the steps of a reading share: the package, shared with the pictures,
// which read their parts when first needed; the limits; and what is left of
// the markup cap. A step that fails says why in `error`.
struct Reading {
  std::shared_ptr<PackageReader> package;
  const PackageLimits& limits;
  qint64 markup;
  ReadError error = ReadError::None;

  std::nullopt_t refuse(ReadError why) {
    error = why;
    return std::nullopt;
  }
};

// The main part, by the package's own parts, with what it relates to.
struct MainPart {
  QString name;
  ContentTypes types;
  Relations rels;
};

std::optional<MainPart> readPackage(Reading& r) {
  PackageReader& package = *r.package;
  const auto typesPart = package.part(QStringLiteral("[Content_Types].xml"));
  const auto rootRelsPart = package.part(QStringLiteral("_rels/.rels"));
  if (!typesPart || !rootRelsPart) return r.refuse(package.error());
  MainPart main;
  XmlReader typesXml(*typesPart, r.limits, r.markup);
  auto types = readContentTypes(typesXml);
  if (!types) return r.refuse(typesXml.error());
  main.types = std::move(*types);
  XmlReader rootRelsXml(*rootRelsPart, r.limits, r.markup);
  const auto rootRels = readRelations(rootRelsXml, {});
  if (!rootRels) return r.refuse(rootRelsXml.error());
  for (const Relation& relation : *rootRels)
    if (relation.type == QLatin1StringView(rel::officeDocument) && !relation.external)
      main.name = relation.target;
  if (main.name.isEmpty() || !package.has(main.name)) return r.refuse(ReadError::MissingPart);
  if (package.has(relsPartFor(main.name))) {
    const auto relsPart = package.part(relsPartFor(main.name));
    if (!relsPart) return r.refuse(package.error());
    XmlReader relsXml(*relsPart, r.limits, r.markup);
    auto rels = readRelations(relsXml, folderOf(main.name));
    if (!rels) return r.refuse(relsXml.error());
    main.rels = std::move(*rels);
  }
  return main;
}

// The theme and the styles the main part relates to.
std::optional<StylesReader> readStyles(Reading& r, const Relations& rels) {
  PackageReader& package = *r.package;
  ThemeFonts theme;
  QString stylesPart;
  for (const Relation& relation : rels) {
    if (relation.external) continue;
    if (relation.type == QLatin1StringView(rel::theme)) {
      // A theme that cannot be read leaves the fonts it would name unknown.
      if (const auto t = package.part(relation.target)) {
        XmlReader themeXml(*t, r.limits, r.markup);
        if (themeXml.readRoot()) readThemeFonts(themeXml, theme);
      }
    } else if (relation.type == QLatin1StringView(rel::styles)) {
      stylesPart = relation.target;
    }
  }
  StylesReader styles(std::move(theme));
  if (!stylesPart.isEmpty() && package.has(stylesPart)) {
    const auto s = package.part(stylesPart);
    if (!s) return r.refuse(package.error());
    XmlReader stylesXml(*s, r.limits, r.markup);
    if (!styles.read(stylesXml)) return r.refuse(stylesXml.error());
  }
  return styles;
}

// Pictures are bound to their parts here and read when first shown or
// written, which checks them then; a damaged one is left out there. Only a
// picture whose drawing gives no usable size is read now, for its own
// size, and left out now when it cannot be read. The rest of the story stays.
class Pictures {
 public:
  Pictures(std::shared_ptr<PackageReader> package, const ContentTypes& types)
      : package_(std::move(package)), types_(types) {}

  std::shared_ptr<const Picture> get(const QString& target, bool ownSize) {
    auto& made = ownSize ? ownSized_ : pictures_;
    if (const auto it = made.constFind(target); it != made.constEnd()) return *it;
    std::shared_ptr<const Picture> result;
    if (package_->has(target)) {
      auto& part = parts_[target];
      if (!part) part = std::make_shared<LazyPart>(package_, target);
      auto p = std::make_shared<Picture>();
      p->part = part;
      p->contentType = types_.of(target);
      if (!ownSize) {
        result = std::move(p);
      } else if (const auto& data = part->bytes()) {
        QBuffer buffer;
        buffer.setData(*data);  // shared, not copied
        QImageReader reader(&buffer);
        const QSize px = reader.size();
        const bool sized = px.isValid() && px.width() * kEmuPerPixel <= kMaxExtentEmu &&
                           px.height() * kEmuPerPixel <= kMaxExtentEmu;
        p->widthEmu = sized ? px.width() * kEmuPerPixel : kEmuPerInch;
        p->heightEmu = sized ? px.height() * kEmuPerPixel : kEmuPerInch;
        result = std::move(p);
      }
    }
    made.insert(target, result);
    return result;
  }

 private:
  std::shared_ptr<PackageReader> package_;
  const ContentTypes& types_;
  QHash<QString, std::shared_ptr<const LazyPart>> parts_;
  QHash<QString, std::shared_ptr<const Picture>> pictures_, ownSized_;
};

// The document: the main part's story, with its pictures bound to their parts.
std::optional<DocumentModel> assemble(Reading& r, const MainPart& main, StylesReader& styles) {
  const auto body = r.package->part(main.name);
  if (!body) return r.refuse(r.package->error());
  Pictures pictures(r.package, main.types);
  const PictureSource picture = [&](const QString& target, bool ownSize) {
    return pictures.get(target, ownSize);
  };
  XmlReader bodyXml(*body, r.limits, r.markup);
  auto document =
      readBody(bodyXml, body->size(), styles, main.rels, picture, r.limits.maxStoryLength);
  if (!document) return r.refuse(bodyXml.error());
  return document;
}

}  // namespace

DocxReading readDocx(QByteArray bytes, const PackageLimits& limits) {
  Reading r{std::make_shared<PackageReader>(std::move(bytes), limits), limits, limits.maxMarkup};
  DocxReading reading;
  auto main = readPackage(r);
  auto styles = main ? readStyles(r, main->rels) : std::nullopt;
  auto document = styles ? assemble(r, *main, *styles) : std::nullopt;
  if (document)
    reading.emplace(std::move(*document));
  else
    reading.error = r.error;
  return reading;
}

}  // namespace tess::docx
