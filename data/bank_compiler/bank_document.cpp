/*
 * Turns the checked questions into one docx model: a title and the kind counts, then a numbered
 * heading before each run of one kind with its questions under it, then a reference-answer
 * section. Composer appends text and paragraph ends in document order to its DocumentModel and
 * gathers missing-picture errors alongside. Since run moves both out, each Composer serves a
 * single run. PictureFromPng gives each image its size on the page from the resolution it states.
 */
#include "bank_compiler/bank_document.h"

#include <QImage>

namespace tess::bank_compiler {

namespace {

using docx::Alignment;
using docx::CharFormat;

// 914,400 EMU per inch divided by 0.0254 metres per inch gives 36,000,000 EMU per metre.
constexpr double kEmuPerMetre = 36'000'000;
// About 3779.5 dots per metre, used when an image states no resolution.
constexpr double kDotsPerMetreAt96Dpi = 96 / 0.0254;

const CharFormat kText{QStringLiteral("宋体"), 10.5};
const CharFormat kHeading{QStringLiteral("黑体"), 12};
const CharFormat kTitle{QStringLiteral("黑体"), 16};
const QString kOptionMark = QStringLiteral("．");

const char* const kSectionNumerals[] = {"一、", "二、", "三、", "四、"};

class Composer {
 public:
  explicit Composer(const PictureLookup& pictures) : pictures_(pictures) {}

  ComposeResult run(const std::vector<Question>& questions) {
    paragraph(QStringLiteral("遗传学自学测试题库"), kTitle, Alignment::Center);
    QStringList sizes;
    for (const KindInfo& k : Kinds()) sizes << QStringLiteral("%1%2题").arg(k.name).arg(k.bankSize);
    paragraph(sizes.join(QStringLiteral("　")), kText, Alignment::Center);
    std::optional<QuestionKind> section;
    for (const Question& q : questions) {
      // section starts empty, so the first question always opens a section, and a heading is
      // written at every change of kind; the layout follows the input order.
      if (q.kind != section) {
        section = q.kind;
        paragraph(QString(), kText, Alignment::Left);
        // The numeral is indexed by the kind's enum value, and there are four numerals, so kinds
        // must be 0 to 3.
        paragraph(
            QString::fromUtf8(kSectionNumerals[static_cast<int>(q.kind)]) + InfoOf(q.kind).name,
            kHeading, Alignment::Left);
      }
      question(q);
    }
    paragraph(QString(), kText, Alignment::Left);
    paragraph(QStringLiteral("参考答案"), kHeading, Alignment::Center);
    for (const Question& q : questions) {
      marked(QStringLiteral("【%1】答案：%2").arg(q.key, q.answer));
      d_.appendParagraphEnd(Alignment::Justify, kText);
      marked(QStringLiteral("解析：") + q.explanation);
      d_.appendParagraphEnd(Alignment::Justify, kText);
    }
    // Moving the model and errors out leaves this Composer empty, so it is not run twice.
    return {std::move(d_), std::move(errors_)};
  }

 private:
  void question(const Question& q) {
    // The key stands above its question, outside the bookmark, for a reader
    // of the bank itself.
    CharFormat label = kText;
    label.bold = true;
    paragraph(q.key, label, Alignment::Left);
    // start is taken after the bold key paragraph, so the key stays outside the bookmark.
    const qsizetype start = d_.size();
    for (const Block& b : q.stem) {
      if (b.type == Block::Type::Text) {
        marked(b.text);
        d_.appendParagraphEnd(Alignment::Justify, kText);
        continue;
      }
      const auto picture = pictures_(b.text);
      if (!picture) {
        errors_ << QStringLiteral("%1:%2: %3: no picture \"%4\"")
                       .arg(q.file)
                       .arg(q.line)
                       .arg(q.key, b.text);
        // A missing picture is left out and reported, and composing goes on with the next block.
        continue;
      }
      d_.appendPicture(picture, kText);
      d_.appendParagraphEnd(Alignment::Center, kText);
    }
    for (qsizetype i = 0; i < q.options.size(); ++i) {
      marked(QChar(char16_t(u'A' + i)) + kOptionMark + q.options[i]);
      d_.appendParagraphEnd(Alignment::Justify, kText);
    }
    // Ending at d_.size() - 1 leaves out the paragraph end just appended, as the header's contract
    // requires.
    d_.appendBookmark(q.key, start, d_.size() - 1);
    paragraph(QString(), kText, Alignment::Left);
  }

  void marked(const QString& text) {
    // If the marks do not parse, the whole text goes in as a single run.
    for (const question_bank::Run& r :
         question_bank::SplitMarks(text).value_or(std::vector<question_bank::Run>{{text}})) {
      CharFormat f = kText;
      f.vertical = r.vertical;
      d_.appendText(r.text, f);
    }
  }

  void paragraph(const QString& text, const CharFormat& format, Alignment alignment) {
    d_.appendText(text, format);
    d_.appendParagraphEnd(alignment, format);
  }

  const PictureLookup& pictures_;
  docx::DocumentModel d_;
  QStringList errors_;
};

}  // namespace

std::shared_ptr<const docx::Picture> PictureFromPng(const QByteArray& png) {
  QImage image;
  if (!image.loadFromData(png, "PNG")) return nullptr;
  // For example, 100 pixels at 3780 dots per metre gives 100 × 36,000,000 / 3780 ≈ 952,380 EMU,
  // truncated by the cast.
  const auto emu = [](int pixels, int dotsPerMetre) {
    return static_cast<qint64>(pixels * kEmuPerMetre /
                               (dotsPerMetre > 0 ? dotsPerMetre : kDotsPerMetreAt96Dpi));
  };
  auto picture = std::make_shared<docx::Picture>();
  picture->data = png;
  picture->contentType = QStringLiteral("image/png");
  picture->widthEmu = emu(image.width(), image.dotsPerMeterX());
  picture->heightEmu = emu(image.height(), image.dotsPerMeterY());
  return picture;
}

ComposeResult ComposeBank(const std::vector<Question>& questions, const PictureLookup& pictures) {
  return Composer(pictures).run(questions);
}

}  // namespace tess::bank_compiler
