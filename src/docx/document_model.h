#pragma once
// The document model of the word-processor stand-in. A document is one story:
// a sequence of positions, each a character, an inline picture or the end of
// a paragraph. Paragraph formatting lives on the paragraph end, as in Word,
// so an offset into the story is all a selection, range or bookmark needs.

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringView>
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace tess::docx {

enum class Alignment : std::uint8_t { Left = 0, Center = 1, Right = 2, Justify = 3 };

enum class VerticalAlign : std::uint8_t { Baseline, Superscript, Subscript };

// What a run of a question keeps of its look: font, size, emphasis and the
// raised or lowered letters of genotypes such as X^B X^b.
struct CharFormat {
  QString fontName = QStringLiteral("宋体");
  double size = 10.5;  // points
  bool bold = false;
  bool italic = false;
  bool underline = false;
  VerticalAlign vertical = VerticalAlign::Baseline;
  bool operator==(const CharFormat&) const = default;
};

size_t qHash(const CharFormat& format, size_t seed = 0) noexcept;

class LazyPart;

// An inline picture: the image file as stored in the package.
struct Picture {
  QByteArray data;  // of a picture made here
  // Of a picture read from a package: its part, read and checked when the
  // picture is first shown or written.
  std::shared_ptr<const LazyPart> part;
  QString contentType;  // "image/png", "image/jpeg", ...
  qint64 widthEmu = 0;
  qint64 heightEmu = 0;

  // The image file; empty for a part that turns out damaged when it is
  // read, and such a picture is left out where it would be shown or written.
  const QByteArray& bytes() const;
};

struct Element {
  enum class Kind : std::uint8_t { Char, Picture, ParagraphEnd };
  Kind kind = Kind::Char;
  Alignment alignment = Alignment::Left;  // of the paragraph a ParagraphEnd closes
  char16_t ch = 0;
  std::int32_t format = 0;    // index into the document's formats
  std::int32_t picture = -1;  // index into the document's pictures
};

// A named range [start, end) of the story.
struct Bookmark {
  QString name;
  qsizetype start = 0;
  qsizetype end = 0;
};

// A paragraph as [begin, end) of the story; `end` is the index of its
// paragraph end, or the story's size for a piece that ends inside a paragraph.
struct ParagraphSpan {
  qsizetype begin = 0;
  qsizetype end = 0;
  bool closed = true;
};

// A document's story, or a piece cut from one. A whole document always ends
// with a paragraph end; a piece need not.
class DocumentModel {
 public:
  // An empty document: one empty paragraph in the default format.
  static DocumentModel blank();

  const std::vector<Element>& elements() const { return elements_; }
  qsizetype size() const { return static_cast<qsizetype>(elements_.size()); }
  const CharFormat& format(const Element& e) const { return formats_[e.format]; }
  const Picture& picture(const Element& e) const { return *pictures_[e.picture]; }
  const std::vector<Bookmark>& bookmarks() const { return bookmarks_; }
  std::vector<ParagraphSpan> paragraphs() const;
  QString text(qsizetype start, qsizetype end) const;  // pictures as U+FFFC, paragraph ends as "\r"

  // Building at the end, as a reader does; reserving room for the story
  // spares growing it step by step.
  void reserve(qsizetype positions) { elements_.reserve(static_cast<size_t>(positions)); }
  void appendText(QStringView text, const CharFormat& format);
  void appendPicture(std::shared_ptr<const Picture> picture, const CharFormat& format);
  void appendParagraphEnd(Alignment alignment, const CharFormat& format);
  // A bookmark whose name the document does not hold yet.
  void appendBookmark(const QString& name, qsizetype start, qsizetype end);

  // Editing. Offsets run from 0 to size(). A bookmark grows with text typed
  // at its start and not with text typed at its end.
  // Text: CR LF, CR and LF each end a paragraph; the new paragraph end takes
  // the alignment of the paragraph it splits. Returns the length inserted.
  qsizetype insertText(qsizetype at, QStringView text, const CharFormat& format);
  // Inserts a piece of another document with its bookmarks; a bookmark of the
  // same name already here is moved to the inserted one.
  qsizetype insertContent(qsizetype at, const DocumentModel& piece);
  DocumentModel slice(qsizetype start, qsizetype end) const;  // with the bookmarks wholly inside
  // Sets the font name, the size or both on [start, end).
  void applyFormat(qsizetype start, qsizetype end, const std::optional<QString>& fontName,
                   std::optional<double> points);
  // Removes [start, end); bookmarks shrink with it.
  void remove(qsizetype start, qsizetype end);
  // Every paragraph that [start, end) touches; an empty range, its paragraph.
  void setAlignment(qsizetype start, qsizetype end, Alignment alignment);

  // The format text typed at `at` takes: that of the character before it in
  // the same paragraph, else that of the paragraph's end.
  CharFormat formatAt(qsizetype at) const;
  // Where the paragraph holding `at` ends (its paragraph end), or size().
  qsizetype paragraphEndFrom(qsizetype at) const;

  // Bookmarks are found by name regardless of case, as Word does. A bookmark
  // added under a name the document holds replaces that one.
  const Bookmark* findBookmark(const QString& name) const;
  void addBookmark(const QString& name, qsizetype start, qsizetype end);
  bool removeBookmark(const QString& name);
  // How often the name index was built from the whole list: once per
  // document at most, since every change keeps it up to date. Only tests ask:
  // a rebuilt index finds the same bookmarks, so nothing else tells it apart.
  int bookmarkIndexBuilds() const { return bookmarkIndexBuilds_; }

 private:
  std::int32_t intern(const CharFormat& format);
  void shiftBookmarks(qsizetype at, qsizetype by);
  const std::map<QString, size_t>& bookmarkIndex() const;

  std::vector<Element> elements_;
  std::vector<CharFormat> formats_;
  QHash<CharFormat, std::int32_t> formatIndex_;  // a file may hold one format per run
  std::array<std::int32_t, 8> recentFormats_{-1, -1, -1, -1, -1, -1, -1, -1};
  size_t nextRecent_ = 0;
  std::vector<std::shared_ptr<const Picture>> pictures_;
  std::vector<Bookmark> bookmarks_;
  // Case-folded name -> index into bookmarks_, made when a name is first
  // looked for (a bank is searched 150 times, a piece cut from it seldom)
  // and kept up to date from then on: a paper inserts thousands. Ordered:
  // a few comparisons of short names cost less than hashing one.
  mutable std::map<QString, size_t> bookmarkIndex_;
  mutable bool bookmarksIndexed_ = false;
  mutable int bookmarkIndexBuilds_ = 0;
};

}  // namespace tess::docx
