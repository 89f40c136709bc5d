#pragma once
// Text boxes that take only the characters their rule lets through: the
// genotype boxes of the pea laboratories, the strand boxes and the draw-count box.

#include <cstdint>
#include <optional>

#include "platform/services.h"
#include "ui/text_box.h"

class QKeyEvent;

namespace tess::ui {

// The key-press rule: the code itself for Backspace (8), "A" to "Z" and "a"
// to "z"; 0, which discards the character, for every other code.
std::int16_t LetterKeyFilter(std::int16_t code);

// The key-press rule of the draw-count box: the code itself for Backspace (8)
// and "0" to "9"; 0 for every other code.
std::int16_t DigitKeyFilter(std::int16_t code);

// The character code a key press types, or none for keys that type no
// character (Delete, arrows, Home, End, Shift+Insert...), which keep their
// ordinary effect. Ctrl with a letter types its control character (Ctrl+V is
// 22), Ctrl+Backspace types 127.
std::optional<int> TypedCharacter(const QKeyEvent& event);

// The letters of `text` that LetterKeyFilter would take as typed, in order.
QString FilteredLetters(const QString& text);

// A key-press rule: the code to type, or 0 to discard the character.
using KeyRule = std::int16_t (*)(std::int16_t code);

// A box that takes only the typed characters its rule lets through; keys
// that type no character keep their effect. Input-method text and drops
// never reach it. A paste (Shift+Insert, the middle button, the menu) is a
// TextBox's paste.
class FilteredBox : public TextBox {
  Q_OBJECT
 public:
  FilteredBox(QWidget* parent, KeyRule rule);

 protected:
  // Whether the typed character `code` goes into the box.
  virtual bool takes(int code) const;

  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;

 private:
  KeyRule rule_;
};

// A box whose typed characters pass LetterKeyFilter.
class LetterBox : public FilteredBox {
  Q_OBJECT
 public:
  explicit LetterBox(QWidget* parent);
};

// A box whose typed characters pass DigitKeyFilter, `maxTyped` of them at
// most; the program itself may write a longer number. Pasting is not typing:
// no pasted text gets in, whatever its length.
class DigitBox : public FilteredBox {
  Q_OBJECT
 public:
  DigitBox(QWidget* parent, int maxTyped);

 protected:
  bool takes(int code) const override;
  void keyPressEvent(QKeyEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  int maxTyped_;
};

// A genotype box: at most six letters, and a right-button press empties the
// clipboard instead of opening a context menu (RightClickClipboardGuard). A
// paste (Shift+Insert, the middle button) or a drop brings only its
// FilteredLetters, so no way in passes what typing would not; a drag is
// taken on its offering text, which is read only at the drop.
class GenotypeBox : public LetterBox {
  Q_OBJECT
 public:
  static constexpr int kMaxLength = 6;
  GenotypeBox(QWidget* parent, platform::Clipboard* clipboard);

  // The look the pea forms give their genotype boxes: blue "黑体" letters,
  // centred on pale yellow.
  void setGenotypeLook(qreal pointSize);

 protected:
  QString pastable(const QString& text) const override { return FilteredLetters(text); }
  void mousePressEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  void RightClickClipboardGuard();

  platform::Clipboard* clipboard_;
};

}  // namespace tess::ui
