#pragma once
// Where the documents of visible sessions go: a private folder of the user
// and the desktop's word processor.

#include <QByteArray>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

namespace tess::office {

class DocumentViewer {
 public:
  virtual ~DocumentViewer() = default;
  // Whether some program on this desktop opens .docx files. Answers fast and
  // starts nothing that keeps running.
  virtual bool available() const = 0;
  // Hands the file to that program and returns at once. When no program
  // takes it, `notShown` runs once: before open returns, or later from the
  // event loop.
  virtual void open(const QString& path, std::function<void()> notShown) = 0;
};

// The desktop's default application for .docx (asked through xdg-mime,
// opened by xdg-open), then a LibreOffice with a user interface found on the
// PATH. A program that ends with a status other than 0 within its first
// kShownAfterMs has not shown the document, and the next one is started; one
// still running then, or ended with 0, has. The programs started go on when
// the viewer and the program end, and each is reaped when it ends.
class DesktopDocumentViewer final : public DocumentViewer {
 public:
  static constexpr int kShownAfterMs = 5000;

  bool available() const override;
  void open(const QString& path, std::function<void()> notShown) override;

 private:
  struct Attempt;
  // Through the opener, when the desktop named a default application, then
  // the word processor on the PATH.
  void startWays(const std::shared_ptr<Attempt>& attempt, const QString& opener);
  void startNext(const std::shared_ptr<Attempt>& attempt);

  // The parent of the desktop's queries and of the watchers of the
  // programs started.
  QObject started_;
};

// What the student is told when a document to be shown cannot be written.
inline const QString kDocumentNotWritten =
    QStringLiteral("抱歉，无法写入要显示的文档，请检查临时文件夹和磁盘空间！");

// The per-user folder for the documents shown: "<temp>/tessaline-<uid>", or
// the folder of ours beside it when that one is not ours (privateTempFolder).
QString defaultDocumentFolder();

// Writes `bytes` as a new file "文档<n>.docx" in `folder`, which is created
// with mode 0700 if missing and refused unless it is a directory of this user
// that nobody else may enter. Never replaces a file. Returns the new path.
std::optional<QString> writeNewDocument(const QString& folder, const QByteArray& bytes);

}  // namespace tess::office
