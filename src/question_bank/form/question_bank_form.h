#pragma once
// The question bank 遗传题库: the 152 questions of the bank document listed
// by kind, one previewed as a picture, one exported into a new document, and
// exam papers of random picks written into new documents.

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

#include "office/office_services.h"
#include "question_bank/bank.h"
#include "question_bank/papers.h"
#include "shell/navigation.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/letter_box.h"
#include "ui/list_box.h"

class QCheckBox;
class QFrame;
class QLineEdit;
class QRadioButton;
class QScrollBar;

namespace tess::office {
class WordSession;
}

namespace tess::question_bank {

// The controls of QuestionBankForm, made at each load.
struct QuestionBankFormControls {
  ui::Picture* Image45 = nullptr;
  ui::Label* Label1 = nullptr;
  QWidget* Line1 = nullptr;
  ui::ListBox* List1 = nullptr;
  QFrame* Frame1 = nullptr;
  QRadioButton* Option1 = nullptr;
  QRadioButton* Option2 = nullptr;
  QRadioButton* Option3 = nullptr;
  QRadioButton* Option4 = nullptr;
  QRadioButton* Option5 = nullptr;
  ui::Label* Label9 = nullptr;
  ui::Label* Label10 = nullptr;
  ui::Label* Label11 = nullptr;
  ui::Label* Label12 = nullptr;
  ui::Label* Label5 = nullptr;
  ui::Label* Label3 = nullptr;
  ui::Label* Label2 = nullptr;
  ui::Label* Label6 = nullptr;
  QWidget* Picture1 = nullptr;
  ui::Picture* Image4 = nullptr;
  ui::Picture* Image3 = nullptr;
  QScrollBar* VScroll1 = nullptr;
  QFrame* Frame2 = nullptr;
  ui::Label* Label4 = nullptr;
  QLineEdit* Text6 = nullptr;
  QCheckBox* Check1 = nullptr;
  ui::FilteredBox* Text1 = nullptr;
  QCheckBox* Check2 = nullptr;
  ui::FilteredBox* Text3 = nullptr;
  QCheckBox* Check3 = nullptr;
  ui::FilteredBox* Text5 = nullptr;
  QCheckBox* Check4 = nullptr;
  ui::FilteredBox* Text4 = nullptr;
  ui::JCButton* Image1 = nullptr;
  ui::JCButton* Image2 = nullptr;
  ui::Label* Label7 = nullptr;

  // The working store: the keys chosen for the last paper, one list per kind
  // in draw order, and the key being previewed.
  QStringList 单选题;
  QStringList 多选题;
  QStringList 简答题;
  QStringList 实验题;
  QString Text2 = QStringLiteral("7");
};

class QuestionBankForm final : public ui::FormWith<QuestionBankFormControls> {
 public:
  // Said when the bank cannot be read, and in place of a document that would
  // hold no question.
  static inline const QString kUnreadableBank =
      QStringLiteral("数据库已损坏，请重新安装本系统进行修复！");

  QuestionBankForm(ui::FormHost& host, const platform::Services& services,
                   const office::OfficeServices& office, shell::Navigator& navigator);
  ~QuestionBankForm() override;

 protected:
  void layOutControls(QWidget* window) override;
  void onLoad() override;
  void onUnload() override;

 private:
  // The kind filters; none stands for all kinds.
  void ShowQuestionList(std::optional<QuestionType> type);
  void onList1Click() { PreviewQuestion(); }
  void onList1DblClick() { ExportQuestion(); }
  void onVScroll1Change() { ScrollPreview(); }
  void onImage1Click() { CheckPaperSettings(); }
  void onImage2Click();
  void PreviewQuestion();
  void ScrollPreview();
  void ExportQuestion();
  // The four checks of the paper settings; when they pass, the picks of every
  // kind and the paper.
  void CheckPaperSettings();
  void 单选题初始化() { pick(QuestionType::SingleChoice); }
  void 多选题初始化() { pick(QuestionType::MultipleChoice); }
  void 简答题初始化() { pick(QuestionType::ShortAnswer); }
  void 实验题初始化() { pick(QuestionType::Experiment); }
  void 出题();

  // The controls and the hidden list of one kind.
  struct KindControls {
    QCheckBox* check;
    ui::FilteredBox* count;
    ui::Label* size;
    QStringList* picks;
  };
  KindControls kind(QuestionType type) const;
  PaperSettings paperSettings() const;
  void pick(QuestionType type);
  // A new visible session with a new document, in place of the last one;
  // false when none starts.
  bool startPaperWord();
  // Ends the new session unshown and tells the student.
  void withdrawPaper();
  QString bankPath() const;

  const office::OfficeServices& office_;
  shell::Navigator& navigator_;
  // The hidden session holding the bank document while the form is loaded.
  std::unique_ptr<office::WordSession> bankWord;
  // The session of the last export or paper, left running for the student.
  std::unique_ptr<office::WordSession> paperWord;
};

}  // namespace tess::question_bank
