#include "docx/document_model.h"

#include <algorithm>

#include "docx/package.h"

namespace tess::docx {

namespace {

constexpr char16_t kObjectChar = 0xFFFC;

}  // namespace

const QByteArray& Picture::bytes() const {
  static const QByteArray none;
  if (!part) return data;
  const auto& read = part->bytes();
  return read ? *read : none;
}

DocumentModel DocumentModel::blank() {
  DocumentModel d;
  d.appendParagraphEnd(Alignment::Left, CharFormat{});
  return d;
}

std::vector<ParagraphSpan> DocumentModel::paragraphs() const {
  std::vector<ParagraphSpan> out;
  qsizetype begin = 0;
  for (qsizetype i = 0; i < size(); ++i) {
    if (elements_[i].kind == Element::Kind::ParagraphEnd) {
      out.push_back({begin, i, true});
      begin = i + 1;
    }
  }
  if (begin < size()) out.push_back({begin, size(), false});
  return out;
}

QString DocumentModel::text(qsizetype start, qsizetype end) const {
  QString out;
  start = std::clamp<qsizetype>(start, 0, size());
  end = std::clamp<qsizetype>(end, start, size());
  out.reserve(end - start);
  for (qsizetype i = start; i < end; ++i) {
    const Element& e = elements_[i];
    switch (e.kind) {
      case Element::Kind::Char: out.append(QChar(e.ch)); break;
      case Element::Kind::Picture: out.append(QChar(kObjectChar)); break;
      case Element::Kind::ParagraphEnd: out.append(QLatin1Char('\r')); break;
    }
  }
  return out;
}

size_t qHash(const CharFormat& f, size_t seed) noexcept {
  return qHashMulti(seed, f.fontName, f.size, f.bold, f.italic, f.underline,
                    static_cast<int>(f.vertical));
}

std::int32_t DocumentModel::intern(const CharFormat& format) {
  // A story uses a handful of formats over and over: those are found by
  // comparing, since hashing a font name costs more than a few comparisons.
  for (const std::int32_t recent : recentFormats_)
    if (recent >= 0 && formats_[recent] == format) return recent;
  std::int32_t index;
  if (const auto it = formatIndex_.constFind(format); it != formatIndex_.constEnd()) {
    index = *it;
  } else {
    formats_.push_back(format);
    index = static_cast<std::int32_t>(formats_.size() - 1);
    formatIndex_.insert(format, index);
  }
  recentFormats_[nextRecent_] = index;
  nextRecent_ = (nextRecent_ + 1) % recentFormats_.size();
  return index;
}

void DocumentModel::appendText(QStringView text, const CharFormat& format) {
  const std::int32_t f = intern(format);
  for (QChar c : text)
    elements_.push_back({Element::Kind::Char, Alignment::Left, c.unicode(), f, -1});
}

void DocumentModel::appendPicture(std::shared_ptr<const Picture> picture,
                                  const CharFormat& format) {
  pictures_.push_back(std::move(picture));
  elements_.push_back({Element::Kind::Picture, Alignment::Left, kObjectChar, intern(format),
                       static_cast<std::int32_t>(pictures_.size() - 1)});
}

void DocumentModel::appendParagraphEnd(Alignment alignment, const CharFormat& format) {
  elements_.push_back({Element::Kind::ParagraphEnd, alignment, u'\r', intern(format), -1});
}

void DocumentModel::appendBookmark(const QString& name, qsizetype start, qsizetype end) {
  bookmarks_.push_back({name, start, end});
  if (bookmarksIndexed_)
    bookmarkIndex_.insert_or_assign(name.toCaseFolded(), bookmarks_.size() - 1);
}

qsizetype DocumentModel::paragraphEndFrom(qsizetype at) const {
  for (qsizetype i = std::max<qsizetype>(at, 0); i < size(); ++i)
    if (elements_[i].kind == Element::Kind::ParagraphEnd) return i;
  return size();
}

CharFormat DocumentModel::formatAt(qsizetype at) const {
  at = std::clamp<qsizetype>(at, 0, size());
  if (at > 0 && elements_[at - 1].kind != Element::Kind::ParagraphEnd)
    return formats_[elements_[at - 1].format];
  const qsizetype end = paragraphEndFrom(at);
  if (end < size()) return formats_[elements_[end].format];
  return CharFormat{};
}

void DocumentModel::shiftBookmarks(qsizetype at, qsizetype by) {
  for (Bookmark& b : bookmarks_) {
    if (b.start > at) b.start += by;
    if (b.end > at) b.end += by;
  }
}

qsizetype DocumentModel::insertText(qsizetype at, QStringView text, const CharFormat& format) {
  at = std::clamp<qsizetype>(at, 0, size());
  const std::int32_t f = intern(format);
  const qsizetype splitEnd = paragraphEndFrom(at);
  const Alignment alignment = splitEnd < size() ? elements_[splitEnd].alignment : Alignment::Left;
  std::vector<Element> added;
  added.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    const char16_t c = text[i].unicode();
    if (c == u'\r' || c == u'\n') {
      if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
      added.push_back({Element::Kind::ParagraphEnd, alignment, u'\r', f, -1});
    } else {
      added.push_back({Element::Kind::Char, Alignment::Left, c, f, -1});
    }
  }
  elements_.insert(elements_.begin() + at, added.begin(), added.end());
  const auto n = static_cast<qsizetype>(added.size());
  shiftBookmarks(at, n);
  return n;
}

qsizetype DocumentModel::insertContent(qsizetype at, const DocumentModel& piece) {
  at = std::clamp<qsizetype>(at, 0, size());
  std::vector<std::int32_t> formatMap;
  formatMap.reserve(piece.formats_.size());
  for (const CharFormat& f : piece.formats_) formatMap.push_back(intern(f));
  std::vector<std::int32_t> pictureMap;
  pictureMap.reserve(piece.pictures_.size());
  for (const auto& p : piece.pictures_) {
    pictures_.push_back(p);
    pictureMap.push_back(static_cast<std::int32_t>(pictures_.size() - 1));
  }
  std::vector<Element> added = piece.elements_;
  for (Element& e : added) {
    e.format = formatMap[e.format];
    if (e.picture >= 0) e.picture = pictureMap[e.picture];
  }
  elements_.insert(elements_.begin() + at, added.begin(), added.end());
  shiftBookmarks(at, piece.size());
  for (const Bookmark& b : piece.bookmarks_) addBookmark(b.name, b.start + at, b.end + at);
  return piece.size();
}

DocumentModel DocumentModel::slice(qsizetype start, qsizetype end) const {
  start = std::clamp<qsizetype>(start, 0, size());
  end = std::clamp<qsizetype>(end, start, size());
  DocumentModel out;
  out.formats_ = formats_;
  out.formatIndex_ = formatIndex_;
  std::vector<std::int32_t> pictureMap(pictures_.size(), -1);
  out.elements_.assign(elements_.begin() + start, elements_.begin() + end);
  for (Element& e : out.elements_) {
    if (e.picture < 0) continue;
    if (pictureMap[e.picture] < 0) {
      out.pictures_.push_back(pictures_[e.picture]);
      pictureMap[e.picture] = static_cast<std::int32_t>(out.pictures_.size() - 1);
    }
    e.picture = pictureMap[e.picture];
  }
  for (const Bookmark& b : bookmarks_)
    if (b.start >= start && b.end <= end)
      out.bookmarks_.push_back({b.name, b.start - start, b.end - start});
  return out;
}

void DocumentModel::applyFormat(qsizetype start, qsizetype end,
                                const std::optional<QString>& fontName,
                                std::optional<double> points) {
  start = std::clamp<qsizetype>(start, 0, size());
  end = std::clamp<qsizetype>(end, start, size());
  std::vector<std::int32_t> mapped(formats_.size(), -1);
  for (qsizetype i = start; i < end; ++i) {
    const std::int32_t old = elements_[i].format;
    if (old >= static_cast<std::int32_t>(mapped.size())) mapped.resize(old + 1, -1);
    if (mapped[old] < 0) {
      CharFormat f = formats_[old];
      if (fontName) f.fontName = *fontName;
      if (points) f.size = *points;
      mapped[old] = intern(f);
    }
    elements_[i].format = mapped[old];
  }
}

void DocumentModel::remove(qsizetype start, qsizetype end) {
  start = std::clamp<qsizetype>(start, 0, size());
  end = std::clamp<qsizetype>(end, start, size());
  if (start == end) return;
  elements_.erase(elements_.begin() + start, elements_.begin() + end);
  const qsizetype n = end - start;
  const auto move = [&](qsizetype p) { return p >= end ? p - n : std::min(p, start); };
  for (Bookmark& b : bookmarks_) {
    b.start = move(b.start);
    b.end = move(b.end);
  }
}

void DocumentModel::setAlignment(qsizetype start, qsizetype end, Alignment alignment) {
  start = std::clamp<qsizetype>(start, 0, size());
  end = std::clamp<qsizetype>(end, start, size());
  // A selection that ends at the start of a paragraph does not reach into it.
  const qsizetype last = end > start ? end - 1 : end;
  for (qsizetype i = paragraphEndFrom(start); i < size(); i = paragraphEndFrom(i + 1)) {
    elements_[i].alignment = alignment;
    if (i >= last) break;
  }
}

const std::map<QString, size_t>& DocumentModel::bookmarkIndex() const {
  if (!bookmarksIndexed_) {
    bookmarkIndex_.clear();
    for (size_t i = 0; i < bookmarks_.size(); ++i)
      bookmarkIndex_.insert_or_assign(bookmarks_[i].name.toCaseFolded(), i);
    bookmarksIndexed_ = true;
    ++bookmarkIndexBuilds_;
  }
  return bookmarkIndex_;
}

const Bookmark* DocumentModel::findBookmark(const QString& name) const {
  const auto& index = bookmarkIndex();
  const auto it = index.find(name.toCaseFolded());
  return it == index.end() ? nullptr : &bookmarks_[it->second];
}

void DocumentModel::addBookmark(const QString& name, qsizetype start, qsizetype end) {
  const QString key = name.toCaseFolded();
  const auto& index = bookmarkIndex();
  if (const auto it = index.find(key); it != index.end()) {
    bookmarks_[it->second] = {name, start, end};
    return;
  }
  bookmarks_.push_back({name, start, end});
  bookmarkIndex_.emplace(key, bookmarks_.size() - 1);
}

bool DocumentModel::removeBookmark(const QString& name) {
  bookmarkIndex();
  const auto it = bookmarkIndex_.find(name.toCaseFolded());
  if (it == bookmarkIndex_.end()) return false;
  // The last bookmark takes the hole: the order of bookmarks means nothing.
  const size_t hole = it->second;
  bookmarkIndex_.erase(it);
  if (hole + 1 != bookmarks_.size()) {
    bookmarks_[hole] = std::move(bookmarks_.back());
    bookmarkIndex_[bookmarks_[hole].name.toCaseFolded()] = hole;
  }
  bookmarks_.pop_back();
  return true;
}

}  // namespace tess::docx
