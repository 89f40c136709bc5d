// Builds the question bank document from its sources:
//   make_bank <output .docx> <picture folder> <source>...
// The pictures are <picture folder>/<name>.png. A malformed source stops
// the build: every fault is printed with its question and nothing is written.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTextStream>

#include "bank_compiler/bank_document.h"
#include "bank_compiler/bank_source.h"
#include "docx/docx.h"

namespace {

int fail(const QStringList& errors) {
  QTextStream err(stderr);
  for (const QString& e : errors) err << e << '\n';
  err << "make_bank: the question bank was not written\n";
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QStringList args = app.arguments();
  if (args.size() < 4) {
    QTextStream(stderr) << "usage: make_bank OUTPUT PICTURE_FOLDER SOURCE...\n";
    return 2;
  }
  std::vector<tess::bank_compiler::SourceFile> files;
  for (const QString& path : args.mid(3)) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return fail({path + QStringLiteral(": cannot be read")});
    files.push_back({QFileInfo(path).fileName(), QString::fromUtf8(f.readAll())});
  }
  const auto parsed = tess::bank_compiler::ParseBank(files);
  if (!parsed.ok()) return fail(parsed.errors);

  const QDir pictureFolder(args[2]);
  const auto composed =
      tess::bank_compiler::ComposeBank(parsed.questions, [&](const QString& name) {
        QFile f(pictureFolder.filePath(name + QStringLiteral(".png")));
        return f.open(QIODevice::ReadOnly) ? tess::bank_compiler::PictureFromPng(f.readAll())
                                           : nullptr;
      });
  if (!composed.ok()) return fail(composed.errors);

  const auto bytes = tess::docx::writeDocx(composed.document);
  QSaveFile out(args[1]);
  if (!bytes || !out.open(QIODevice::WriteOnly) || out.write(*bytes) != bytes->size() ||
      !out.commit())
    return fail({args[1] + QStringLiteral(": cannot be written")});
  return 0;
}
