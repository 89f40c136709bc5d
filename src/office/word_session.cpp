#include "office/word_session.h"

#include <sys/stat.h>

#include <QFile>
#include <QFileInfo>
#include <QObject>
#include <QTimer>
#include <cmath>

#include "docx/docx.h"
#include "docx/render.h"
#include "office/document_viewer.h"
#include "platform/services.h"

namespace tess::office {

namespace detail {

// A .docx file as read from disk, with what identifies that reading; no
// document when it was refused.
struct FileReading {
  QString path;
  qint64 size = -1;
  qint64 mtimeNs = 0;
  quint64 inode = 0;
  std::shared_ptr<const docx::DocumentModel> document;
};

struct EngineContext {
  EngineContext(platform::Clipboard& c, DocumentViewer& v, std::function<QString()> f)
      : clipboard(c), viewer(v), findFolder(std::move(f)) {}

  // Reads a file afresh, or reuses the last reading while the file is
  // unchanged: a refusal too, so that a paper reads a bad bank once and not
  // once per question.
  std::shared_ptr<const docx::DocumentModel> readFile(const QString& path, bool reuse) {
    struct stat st {};
    const QByteArray native = QFile::encodeName(path);
    if (::stat(native.constData(), &st) != 0 || !S_ISREG(st.st_mode)) return nullptr;
    const qint64 mtime = static_cast<qint64>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    if (reuse && last.path == path && last.size == st.st_size && last.mtimeNs == mtime &&
        last.inode == st.st_ino)
      return last.document;
    // A reading that is to be replaced goes first, so that its memory,
    // still warm, takes the new one.
    last = {};
    const docx::PackageLimits limits;
    if (st.st_size > limits.maxFileSize) return nullptr;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return nullptr;
    // As much as the file held a moment ago, and a byte to see it grown:
    // reading up to the cap would take the cap's memory for every file.
    QByteArray bytes = file.read(st.st_size + 1);
    auto doc = docx::readDocx(std::move(bytes), limits);
    std::shared_ptr<const docx::DocumentModel> shared;
    if (doc) shared = std::make_shared<const docx::DocumentModel>(std::move(*doc));
    last = {path, st.st_size, mtime, st.st_ino, shared};
    return shared;
  }

  platform::Clipboard& clipboard;
  DocumentViewer& viewer;
  // Asked again for every document: the folder found for the last one may
  // since have been removed, opened to others or replaced, or, when none was
  // found, the temporary folder may have room now.
  std::function<QString()> findFolder;
  std::function<void()> writeFailed;
  std::function<void()> openFailed;
  std::weak_ptr<SessionState> lastStarted;
  FileReading last;
  int nextBlankNumber = 1;
};

struct OpenDocument {
  int id = 0;
  QString name;
  // An opened file shares its reading until it is first changed: the bank
  // is only searched and copied from, and copying its story costs more
  // than searching it.
  std::shared_ptr<const docx::DocumentModel> read;
  std::optional<docx::DocumentModel> own;
  const docx::DocumentModel& doc() const { return own ? *own : *read; }
  docx::DocumentModel& edit() {
    if (!own) {
      own = *read;
      read.reset();
    }
    return *own;
  }
  bool added = false;
  bool shown = false;
  bool saved = true;
  qsizetype selStart = 0;
  qsizetype selEnd = 0;
  docx::CharFormat typing;

  // The insertion point cannot pass the document's last paragraph end.
  qsizetype lastPosition() const { return doc().size() - 1; }
  void collapseAt(qsizetype at) {
    selStart = selEnd = std::clamp<qsizetype>(at, 0, lastPosition());
    typing = doc().formatAt(selEnd);
  }
  void replaceSelection() {
    if (selStart == selEnd) return;
    edit().remove(selStart, std::min(selEnd, lastPosition()));
    selEnd = selStart;
  }
};

struct SessionState {
  std::shared_ptr<EngineContext> ctx;
  bool running = true;
  bool visible = false;
  bool showPending = false;
  std::vector<std::unique_ptr<OpenDocument>> docs;
  int active = 0;
  int nextId = 1;
  QObject guard;

  OpenDocument* find(int id) {
    for (auto& d : docs)
      if (d->id == id) return d.get();
    return nullptr;
  }
  OpenDocument* activeDocument() { return find(active); }

  void scheduleShow() {
    if (!visible || showPending) return;
    showPending = true;
    QTimer::singleShot(0, &guard, [this] { show(); });
  }

  void show() {
    showPending = false;
    if (!running || !visible) return;
    for (auto& d : docs) {
      if (!d->added || d->shown) continue;
      d->shown = true;
      const auto bytes = writeDocx(d->doc());
      if (!bytes) continue;
      if (const auto path = writeNewDocument(ctx->findFolder(), *bytes)) {
        // The document stays where it was written, shown or not. Its fate
        // may be known only after this session and its factory are gone.
        ctx->viewer.open(*path, [weak = std::weak_ptr<EngineContext>(ctx)] {
          if (const auto c = weak.lock(); c && c->openFailed) c->openFailed();
        });
      } else if (ctx->writeFailed) {
        ctx->writeFailed();
      }
    }
  }
};

namespace {

SessionState* live(const std::weak_ptr<SessionState>& w) {
  auto s = w.lock();
  return s && s->running ? s.get() : nullptr;
}

OpenDocument* document(const std::weak_ptr<SessionState>& w, int id) {
  SessionState* s = live(w);
  return s ? s->find(id) : nullptr;
}

OpenDocument* selected(const std::weak_ptr<SessionState>& w) {
  SessionState* s = live(w);
  return s ? s->activeDocument() : nullptr;
}

}  // namespace
}  // namespace detail

using detail::OpenDocument;

namespace word {

bool Range::Copy() {
  OpenDocument* d = detail::document(s_, doc_);
  if (!d) return false;
  const docx::Bookmark* b = d->doc().findBookmark(bookmark_);
  if (!b) return false;
  const QImage picture = renderContent(d->doc().slice(b->start, b->end));
  if (picture.isNull()) return false;
  s_.lock()->ctx->clipboard.setImage(picture);
  return true;
}

bool Bookmark::valid() const {
  OpenDocument* d = detail::document(s_, doc_);
  return d && d->doc().findBookmark(name_);
}

word::Range Bookmark::Range() const {
  word::Range r;
  if (!valid()) return r;
  r.s_ = s_;
  r.doc_ = doc_;
  r.bookmark_ = name_;
  return r;
}

bool Bookmark::Delete() {
  OpenDocument* d = detail::document(s_, doc_);
  if (!d || !d->edit().removeBookmark(name_)) return false;
  d->saved = false;
  return true;
}

word::Bookmark Bookmarks::Item(const QString& name) const {
  word::Bookmark b;
  OpenDocument* d = detail::document(s_, doc_);
  if (!d) return b;
  const docx::Bookmark* found = d->doc().findBookmark(name);
  if (!found) return b;
  b.s_ = s_;
  b.doc_ = doc_;
  b.name_ = found->name;
  return b;
}

bool Document::valid() const { return detail::document(s_, doc_) != nullptr; }

QString Document::Name() const {
  OpenDocument* d = detail::document(s_, doc_);
  return d ? d->name : QString();
}

word::Bookmarks Document::Bookmarks() const {
  word::Bookmarks b;
  if (!valid()) return b;
  b.s_ = s_;
  b.doc_ = doc_;
  return b;
}

bool Document::setSaved(bool saved) {
  OpenDocument* d = detail::document(s_, doc_);
  if (!d) return false;
  d->saved = saved;
  return true;
}

bool Document::Close(bool saveChanges) {
  detail::SessionState* s = detail::live(s_);
  if (!s || saveChanges || !s->find(doc_)) return false;
  std::erase_if(s->docs, [&](const auto& d) { return d->id == doc_; });
  if (s->active == doc_) s->active = s->docs.empty() ? 0 : s->docs.back()->id;
  return true;
}

bool Document::UndoClear() { return valid(); }  // nothing here keeps an undo history

word::Document Documents::Add() {
  word::Document out;
  detail::SessionState* s = detail::live(s_);
  if (!s) return out;
  auto d = std::make_unique<OpenDocument>();
  d->id = s->nextId++;
  d->name = QStringLiteral("文档%1").arg(s->ctx->nextBlankNumber++);
  d->own = docx::DocumentModel::blank();
  d->added = true;
  d->collapseAt(0);
  s->active = d->id;
  s->docs.push_back(std::move(d));
  s->scheduleShow();
  out.s_ = s_;
  out.doc_ = s->active;
  return out;
}

word::Document Documents::Open(const QString& fileName,
                               bool /*visible: opened files are never shown*/) {
  word::Document out;
  detail::SessionState* s = detail::live(s_);
  if (!s) return out;
  const auto read = s->ctx->readFile(fileName, false);
  if (!read) return out;
  auto d = std::make_unique<OpenDocument>();
  d->id = s->nextId++;
  d->name = QFileInfo(fileName).fileName();
  d->read = read;
  d->collapseAt(0);
  s->active = d->id;
  s->docs.push_back(std::move(d));
  out.s_ = s_;
  out.doc_ = s->active;
  return out;
}

word::Document Documents::Item(const QString& name) const {
  word::Document out;
  detail::SessionState* s = detail::live(s_);
  if (!s) return out;
  for (const auto& d : s->docs) {
    if (d->name.compare(name, Qt::CaseInsensitive) == 0) {
      out.s_ = s_;
      out.doc_ = d->id;
      break;
    }
  }
  return out;
}

bool Font::setSize(float points) {
  OpenDocument* d = detail::selected(s_);
  if (!d || !std::isfinite(points) || points < 1 || points > 1638) return false;
  const double kept = std::round(points * 2.0) / 2.0;
  d->typing.size = kept;
  d->edit().applyFormat(d->selStart, d->selEnd, std::nullopt, kept);
  return true;
}

bool Font::setName(const QString& name) {
  OpenDocument* d = detail::selected(s_);
  if (!d || name.trimmed().isEmpty()) return false;
  d->typing.fontName = name;
  d->edit().applyFormat(d->selStart, d->selEnd, name, std::nullopt);
  return true;
}

bool ParagraphFormat::setAlignment(docx::Alignment alignment) {
  OpenDocument* d = detail::selected(s_);
  if (!d) return false;
  d->edit().setAlignment(d->selStart, d->selEnd, alignment);
  return true;
}

word::Font Selection::Font() const {
  word::Font f;
  f.s_ = s_;
  return f;
}

word::ParagraphFormat Selection::ParagraphFormat() const {
  word::ParagraphFormat p;
  p.s_ = s_;
  return p;
}

bool Selection::InsertAfter(const QString& text) {
  OpenDocument* d = detail::selected(s_);
  if (!d) return false;
  d->selEnd += d->edit().insertText(d->selEnd, text, d->typing);
  d->saved = false;
  return true;
}

bool Selection::TypeText(const QString& text) {
  OpenDocument* d = detail::selected(s_);
  if (!d) return false;
  d->replaceSelection();
  d->selEnd += d->edit().insertText(d->selEnd, text, d->typing);
  d->selStart = d->selEnd;
  d->saved = false;
  return true;
}

bool Selection::TypeParagraph() { return TypeText(QStringLiteral("\r")); }

bool Selection::InsertFile(const QString& fileName, const QString& range,
                           bool /*confirmConversions*/, bool link, bool attachment) {
  OpenDocument* d = detail::selected(s_);
  if (!d || link || attachment) return false;
  const auto source = s_.lock()->ctx->readFile(fileName, true);
  if (!source) return false;
  docx::DocumentModel piece;
  if (range.isEmpty()) {
    piece = source->slice(0, source->size() - 1);
  } else {
    const docx::Bookmark* b = source->findBookmark(range);
    if (!b) return false;
    piece = source->slice(b->start, b->end);
  }
  piece.removeBookmark(QStringLiteral("_GoBack"));  // Word's own last-edit mark
  d->replaceSelection();
  const qsizetype n = d->edit().insertContent(d->selEnd, piece);
  d->collapseAt(d->selEnd + n);
  d->saved = false;
  return true;
}

bool Selection::MoveRight(word::Unit unit, int count) {
  OpenDocument* d = detail::selected(s_);
  if (!d || unit != word::Unit::Character || count < 0) return false;
  if (count == 0) return true;
  // A selection collapses to its end, which counts as the first step.
  if (d->selStart != d->selEnd) {
    d->collapseAt(d->selEnd + count - 1);
    return true;
  }
  d->collapseAt(d->selEnd + count);
  return true;
}

bool Selection::HomeKey(word::Unit unit) {
  OpenDocument* d = detail::selected(s_);
  if (!d || unit != word::Unit::Story) return false;
  d->collapseAt(0);
  return true;
}

}  // namespace word

WordSession::WordSession(std::shared_ptr<detail::SessionState> state) : s_(std::move(state)) {}

WordSession::~WordSession() {
  if (s_->running && s_->showPending) s_->show();
}

bool WordSession::setVisible(bool visible) {
  if (!s_->running) return false;
  s_->visible = visible;
  s_->scheduleShow();
  return true;
}

word::Documents WordSession::Documents() const {
  word::Documents d;
  if (s_->running) d.s_ = s_;
  return d;
}

word::Document WordSession::ActiveDocument() const {
  word::Document d;
  if (s_->running && s_->activeDocument()) {
    d.s_ = s_;
    d.doc_ = s_->active;
  }
  return d;
}

word::Selection WordSession::Selection() const {
  word::Selection sel;
  if (s_->running) sel.s_ = s_;
  return sel;
}

QString WordSession::Version() const { return s_->running ? QStringLiteral("16.0") : QString(); }

bool WordSession::Quit() {
  if (!s_->running) return false;
  s_->running = false;
  s_->showPending = false;
  s_->docs.clear();
  return true;
}

EngineWordFactory::EngineWordFactory(platform::Clipboard& clipboard, DocumentViewer& viewer,
                                     std::function<QString()> documentFolder)
    : context_(
          std::make_shared<detail::EngineContext>(clipboard, viewer, std::move(documentFolder))) {}

EngineWordFactory::EngineWordFactory(platform::Clipboard& clipboard, DocumentViewer& viewer,
                                     const QString& documentFolder)
    : EngineWordFactory(clipboard, viewer, [documentFolder] { return documentFolder; }) {}

EngineWordFactory::~EngineWordFactory() = default;

std::unique_ptr<WordSession> EngineWordFactory::start() {
  auto state = std::make_shared<detail::SessionState>();
  state->ctx = context_;
  context_->lastStarted = state;
  return std::unique_ptr<WordSession>(new WordSession(std::move(state)));
}

void EngineWordFactory::setWriteFailed(std::function<void()> handler) {
  context_->writeFailed = std::move(handler);
}

void EngineWordFactory::setOpenFailed(std::function<void()> handler) {
  context_->openFailed = std::move(handler);
}

word::Document EngineWordFactory::GlobalActiveDocument() {
  word::Document d;
  auto s = context_->lastStarted.lock();
  if (s && s->running && s->activeDocument()) {
    d.s_ = s;
    d.doc_ = s->active;
  }
  return d;
}

}  // namespace tess::office
