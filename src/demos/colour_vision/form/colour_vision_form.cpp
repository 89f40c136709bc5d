#include "demos/colour_vision/form/colour_vision_form.h"

#include <QMimeData>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <algorithm>
#include <memory>

#include "demos/colour_vision/notes.h"
#include "demos/colour_vision/word_steps.h"
#include "office/office_probe.h"
#include "office/word_session.h"
#include "ui/colours.h"

namespace tess::colour_vision {
namespace {

const QString kBreak = QStringLiteral("\r\n");

ui::JCButton* addButton(QWidget* w, const char* name, const QString& caption, int x) {
  return ui::addButton(w, name, caption, x, 8160, 1260, 495, ui::kBrightGreen, Qt::white);
}

// The notes box takes a paste or a drop only while it stays within the
// bounds of the notes: past them, one paste could freeze the form for a
// minute or take gigabytes.
class NotesBox final : public QPlainTextEdit {
 public:
  using QPlainTextEdit::QPlainTextEdit;

 protected:
  void insertFromMimeData(const QMimeData* source) override {
    if (source->hasText() && !fits(source->text())) return;
    QPlainTextEdit::insertFromMimeData(source);
  }

 private:
  // Whether the box stays within the bounds with `text` in place of the
  // selection; line ends as the box takes them: CR LF, CR, LF, U+2029.
  bool fits(const QString& text) const {
    const QTextCursor cursor = textCursor();
    const int start = cursor.selectionStart();
    const int end = cursor.selectionEnd();
    if (document()->characterCount() - 1 - (end - start) + text.size() > kMaxNotesLength) {
      return false;
    }
    // The first and the last pasted line join what stands before and after.
    const QTextBlock first = document()->findBlock(start);
    const QTextBlock last = document()->findBlock(end);
    qsizetype breaks = 0;
    qsizetype line = start - first.position();
    qsizetype longest = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
      const QChar ch = text[i];
      if (ch != u'\r' && ch != u'\n' && ch != QChar::ParagraphSeparator) {
        ++line;
        continue;
      }
      if (ch == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
      longest = std::max(longest, line);
      line = 0;
      ++breaks;
    }
    longest = std::max(longest, line + last.position() + last.length() - 1 - end);
    const qsizetype lines =
        document()->blockCount() - (last.blockNumber() - first.blockNumber()) + breaks;
    return longest <= kMaxNotesLineLength && lines <= kMaxNotesLines;
  }
};

// A text box of several lines: white, without a border, its vertical scroll
// bar always there, its lines wrapped at the box's width.
QPlainTextEdit* addNotesBox(QWidget* w) {
  auto* box = new NotesBox(w);
  ui::place(box, "Text1", 880, 3240, 5895, 4695);
  box->setFrameShape(QFrame::NoFrame);
  box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  box->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  QPalette palette = box->palette();
  palette.setColor(QPalette::Base, Qt::white);
  box->setPalette(palette);
  return box;
}

}  // namespace

ColourVisionForm::ColourVisionForm(ui::FormHost& host, const platform::Services& services,
                                   const office::OfficeServices& office,
                                   shell::Navigator& navigator)
    : FormWith(host, services, QStringLiteral("色觉实验室"), QStringLiteral("色觉实验室"),
               QSize(12108, 8832)),
      office_(office),
      navigator_(navigator) {}

void ColourVisionForm::layOutControls(QWidget* w) {
  c->Image45 = ui::addBackground(w, "Image45", QStringLiteral(":/art/colour_vision/background.jpg"),
                                 12108, 8832);
  c->Text1 = addNotesBox(w);

  c->Image1 = new ui::Picture(w);
  ui::place(c->Image1, "Image1", 7250, 3120, 3920, 3610);
  c->Image1->setPicture(c->ImageList1.picture(1));

  c->Label2 = ui::addLabel(w, "Label2", QStringLiteral("图14-1"), 10215, 6270, 930, 270);
  c->Label2->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  c->Label1 = ui::addLabel(w, "Label1", QStringLiteral("Label1"), 7440, 6840, 3615, 855);

  c->Image2 = addButton(w, "Image2", QStringLiteral("更换新图"), 7320);
  c->Image4 = addButton(w, "Image4", QStringLiteral("导出资料"), 8880);
  c->Image3 = addButton(w, "Image3", QStringLiteral("返回主选"), 10440);

  QObject::connect(c->Image2, &ui::JCButton::clicked, c->Image2, [this] { onImage2Click(); });
  QObject::connect(c->Image4, &ui::JCButton::clicked, c->Image4, [this] { onImage4Click(); });
  QObject::connect(c->Image3, &ui::JCButton::clicked, c->Image3, [this] { onImage3Click(); });
}

void ColourVisionForm::onUnload() { navigator_.ReturnToMainMenu(*this, /*stopMusic=*/false); }

void ColourVisionForm::onImage3Click() { navigator_.ReturnToMainMenu(*this, /*stopMusic=*/false); }

QString ColourVisionForm::notesText() const {
  if (!c) return {};
  return c->Text1->toPlainText().replace(QLatin1Char('\n'), kBreak);
}

void ColourVisionForm::LoadPlatesAndNotes() {
  for (const QString& description : PlateDescriptions()) c->List1 << description;
  plateNumber = 1;
  c->Label1->setCaption(c->List1[0]);

  const NotesReading notes =
      ReadNotes(services().programFolder + QLatin1Char('/') + kNotesFileName);
  // The box keeps each line break as one new line.
  c->Text1->setPlainText(QString(notes.text).replace(kBreak, QStringLiteral("\n")));
  if (!notes.complete) services().messages->show(kUnreadableNotes);
}

void ColourVisionForm::NextPlate() {
  plateNumber = plateNumber < kPlateCount ? plateNumber + 1 : 1;
  c->Image1->setPicture(c->ImageList1.picture(plateNumber));
  c->Label1->setCaption(c->List1[plateNumber - 1]);
  c->Label2->setCaption(QStringLiteral("图14-") + QString::number(plateNumber));
}

void ColourVisionForm::ExportNotes() {
  if (office::GetInstalledOfficeVersion(office_) == office::kOfficeMissing) {
    office::OfficeMissingBox(services());
    return;
  }
  // A session that cannot start writes nothing; the notes stay in the box.
  std::unique_ptr<office::WordSession> word = office_.word->start();
  if (!word) return;
  word->setVisible(true);
  word->Documents().Add();
  TypeNotes(*word, notesText());
  // Dropped without quitting: the document stays open for the student.
}

}  // namespace tess::colour_vision
