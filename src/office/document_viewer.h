#pragma once
// Where the documents of visible sessions go: a private folder of the user
// and the desktop's word processor.

#include <QByteArray>
#include <QString>
#include <optional>

namespace tess::office {

class DocumentViewer {
 public:
  virtual ~DocumentViewer() = default;
  // Whether some program on this desktop opens .docx files. Answers fast and
  // starts nothing that keeps running.
  virtual bool available() const = 0;
  // Hands the file to that program and returns at once.
  virtual bool open(const QString& path) = 0;
};

// The desktop's default application for .docx (asked through xdg-mime), else
// a LibreOffice with a user interface found on the PATH.
class DesktopDocumentViewer final : public DocumentViewer {
 public:
  bool available() const override;
  bool open(const QString& path) override;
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
