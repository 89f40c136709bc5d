#pragma once
// The bank document "musir.dll" made from the checked questions: one
// bookmark per question key over the question exactly as a paper shows it,
// and the answers after the last question, outside every bookmark.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

#include "bank_compiler/bank_source.h"
#include "docx/document_model.h"

namespace tess::bank_compiler {

// A picture by its name in the source; nullptr when there is none.
using PictureLookup = std::function<std::shared_ptr<const docx::Picture>(const QString& name)>;

// A PNG at the size its resolution gives it on the page (96 dpi when it
// states none); nullptr when the bytes are no image.
std::shared_ptr<const docx::Picture> PictureFromPng(const QByteArray& png);

struct ComposeResult {
  docx::DocumentModel document;
  QStringList errors;  // pictures that could not be found, by question
  bool ok() const { return errors.isEmpty(); }
};

// Each question's range starts at its first stem letter, so that on a paper
// the stem's first paragraph joins "1、", and stops before its last paragraph
// end, so that the paper's own paragraph end closes it. Stem paragraphs are
// justified, pictures centred, options one per line; text is 宋体 10.5.
ComposeResult ComposeBank(const std::vector<Question>& questions, const PictureLookup& pictures);

}  // namespace tess::bank_compiler
