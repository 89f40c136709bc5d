#pragma once
// The word processor as the forms drive it: one WordSession stands for one
// running Word application, with Word's object model under Word's names
// (Application, Documents, Document, Selection, Font, ParagraphFormat,
// Bookmarks, Bookmark, Range). The documents live in this process.
//
// Objects reached from a session are light handles fetched per call; a
// handle whose target has gone (document closed, session quit or released)
// makes every call fail. A failing call returns false or an invalid handle to
// its caller and nothing else happens: no exception, no message.
//
// Visible sessions: a document added to a visible session is shown once, when
// it is complete. It is complete when control next returns to the event loop
// after it was added (the writing handler has ended; a modal box opened while
// writing would count too), or when the session is released before that. It is then written as
// "文档<n>.docx" into the user's private document folder and handed to the DocumentViewer. It is
// never saved anywhere else, printed or deleted; later changes are not shown. Opened files are only
// read, never written.

#include <QString>
#include <functional>
#include <memory>

#include "docx/document_model.h"

namespace tess::platform {
class Clipboard;
}

namespace tess::office {

class DocumentViewer;
class EngineWordFactory;
class WordSession;

namespace detail {
struct SessionState;
struct EngineContext;
}  // namespace detail

namespace word {

enum class Unit { Character = 1, Story = 6 };

class Range;
class Bookmark;
class Bookmarks;
class Font;
class ParagraphFormat;

class Range {
 public:
  // Puts a picture of the rendered range on the clipboard.
  bool Copy();

 private:
  friend class Bookmark;
  std::weak_ptr<detail::SessionState> s_;
  int doc_ = 0;
  QString bookmark_;
};

class Bookmark {
 public:
  bool valid() const;
  word::Range Range() const;
  // Removes the bookmark; the text and pictures of its range stay.
  bool Delete();

 private:
  friend class Bookmarks;
  std::weak_ptr<detail::SessionState> s_;
  int doc_ = 0;
  QString name_;
};

class Bookmarks {
 public:
  word::Bookmark Item(const QString& name) const;

 private:
  friend class Document;
  std::weak_ptr<detail::SessionState> s_;
  int doc_ = 0;
};

class Document {
 public:
  bool valid() const;
  QString Name() const;
  word::Bookmarks Bookmarks() const;
  bool setSaved(bool saved);
  // Closes the document; nothing is ever written, so only `false` is taken.
  bool Close(bool saveChanges = false);
  bool UndoClear();

 private:
  friend class Documents;
  friend class tess::office::WordSession;
  friend class tess::office::EngineWordFactory;
  std::weak_ptr<detail::SessionState> s_;
  int doc_ = 0;
};

class Documents {
 public:
  // A new empty document from the default format; it becomes the active one
  // with the insertion point at its start.
  word::Document Add();
  // Reads a .docx file; fails when it is missing or no readable document.
  word::Document Open(const QString& fileName, bool visible = true);
  // The open document of that file name ("musir.dll"), regardless of case.
  word::Document Item(const QString& name) const;

 private:
  friend class tess::office::WordSession;
  std::weak_ptr<detail::SessionState> s_;
};

class Font {
 public:
  bool setSize(float points);  // kept to the half point, as Word does
  bool setName(const QString& name);

 private:
  friend class Selection;
  std::weak_ptr<detail::SessionState> s_;
};

class ParagraphFormat {
 public:
  bool setAlignment(docx::Alignment alignment);

 private:
  friend class Selection;
  std::weak_ptr<detail::SessionState> s_;
};

// The selection of the session's active document.
class Selection {
 public:
  word::Font Font() const;
  word::ParagraphFormat ParagraphFormat() const;
  // Extends the selection over the text inserted after it.
  bool InsertAfter(const QString& text);
  // Replaces the selection by the text; the insertion point follows it.
  bool TypeText(const QString& text);
  // Ends the paragraph; the new one takes its font and alignment.
  bool TypeParagraph();
  // Inserts the range of the bookmark `range` of a .docx file read from disk
  // (the whole document when `range` is empty), with its bookmarks, and
  // leaves the insertion point after it. Conversions are never confirmed;
  // linking or attaching the file is not offered.
  bool InsertFile(const QString& fileName, const QString& range = QString(),
                  bool confirmConversions = false, bool link = false, bool attachment = false);
  bool MoveRight(word::Unit unit = word::Unit::Character, int count = 1);
  bool HomeKey(word::Unit unit);

 private:
  friend class tess::office::WordSession;
  std::weak_ptr<detail::SessionState> s_;
};

}  // namespace word

class WordSession {
 public:
  ~WordSession();
  WordSession(const WordSession&) = delete;
  WordSession& operator=(const WordSession&) = delete;

  bool setVisible(bool visible);  // Application.Visible
  word::Documents Documents() const;
  word::Document ActiveDocument() const;
  word::Selection Selection() const;
  // The Word version this stand-in answers to.
  QString Version() const;
  // Ends the session: every document closes unsaved and unshown.
  bool Quit();

 private:
  friend class EngineWordFactory;
  explicit WordSession(std::shared_ptr<detail::SessionState> state);
  std::shared_ptr<detail::SessionState> s_;
};

class WordFactory {
 public:
  virtual ~WordFactory() = default;
  // Starts a new session ("Word.application"); nullptr when none can start.
  virtual std::unique_ptr<WordSession> start() = 0;
  // The application-wide global object's active document: that of the most
  // recently started session still running.
  virtual word::Document GlobalActiveDocument() = 0;
};

// Sessions of the in-process engine. Pictures of copied ranges go to the
// clipboard, visible documents to `viewer` through the folder that
// `documentFolder` names, asked again for each document.
class EngineWordFactory final : public WordFactory {
 public:
  EngineWordFactory(platform::Clipboard& clipboard, DocumentViewer& viewer,
                    std::function<QString()> documentFolder);
  EngineWordFactory(platform::Clipboard& clipboard, DocumentViewer& viewer,
                    const QString& documentFolder);
  ~EngineWordFactory() override;
  std::unique_ptr<WordSession> start() override;
  word::Document GlobalActiveDocument() override;
  // Runs when a document to be shown cannot be written (a full disk, a
  // folder that is not private); by default nothing is said.
  void setWriteFailed(std::function<void()> handler);
  // Runs, once for the document, when no program showed a written document,
  // which stays; by default nothing is said.
  void setOpenFailed(std::function<void()> handler);

 private:
  std::shared_ptr<detail::EngineContext> context_;
};

}  // namespace tess::office
