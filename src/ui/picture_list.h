#pragma once
// A numbered store of pictures drawn at build time, addressed from 1.

#include <QPixmap>
#include <QString>

namespace tess::ui {

class PictureList {
 public:
  // The pictures are the resources ":/art/<folder>/<n>.png", n = 1 .. count.
  PictureList(QString folder, int count);

  int count() const { return count_; }
  QString resource(int n) const;
  // The picture numbered n; a null pixmap outside 1 .. count.
  QPixmap picture(int n) const;

 private:
  QString folder_;
  int count_;
};

}  // namespace tess::ui
