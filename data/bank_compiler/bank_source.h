#pragma once
// The question bank's source: plain UTF-8 text, one block per question.
//
//   【单选题第1题】          the question key, alone on its line
//   下列……的是（　　）       stem paragraphs, one per line
//   图：pedigree_recessive  a picture of the artwork program, in the stem
//   A．……                   options (choice questions only), in letter order
//   答案：B                  the answer; the letters of every correct option
//   解析：……                 a one-line explanation
//
// Blank lines and lines starting with "#" are skipped. In any text, ^{…}
// raises and _{…} lowers its letters (X^{B}X^{b}, F_{1}, ^{32}P); a lone
// "_" is the blank of a genotype (A_B_).

#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

#include "question_bank/marks.h"

namespace tess::bank_compiler {

enum class QuestionKind { Single, Multiple, Short, Experiment };

struct KindInfo {
  QuestionKind kind;
  QString name;  // 单选题 …
  int bankSize;
};

// The four kinds in bank order, with the number of questions of each.
const std::array<KindInfo, 4>& Kinds();
const KindInfo& InfoOf(QuestionKind kind);

// 单选题第5题
QString QuestionKeyOf(QuestionKind kind, int number);

// One paragraph of a question as a paper shows it: marked text, or the name
// of a picture.
struct Block {
  enum class Type { Text, Picture };
  Type type = Type::Text;
  QString text;
};

struct Question {
  QString key;
  QuestionKind kind = QuestionKind::Single;
  int number = 0;
  QString file;
  int line = 0;             // of the key
  std::vector<Block> stem;  // begins with text
  QStringList options;      // the texts after "A．", "B．", …
  QString answer;
  QString explanation;
};

struct SourceFile {
  QString name;
  QString text;
};

struct ParseResult {
  std::vector<Question> questions;  // in key order when there are no errors
  QStringList errors;               // each naming its file and line, or its key
  bool ok() const { return errors.isEmpty(); }
};

// Reads the files in turn and checks the whole bank: every key of every
// kind once, in key order, each question complete, and no more than three
// 单选题 in a row with the same answer letter.
ParseResult ParseBank(const std::vector<SourceFile>& files);

}  // namespace tess::bank_compiler
