/*
 * Builds each picture's resource path from the folder and number, and loads only numbers from 1 to
 * count.
 */
#include "ui/picture_list.h"

namespace tess::ui {

PictureList::PictureList(QString folder, int count) : folder_(std::move(folder)), count_(count) {}

QString PictureList::resource(int n) const {
  return QStringLiteral(":/art/%1/%2.png").arg(folder_).arg(n);
}

QPixmap PictureList::picture(int n) const {
  if (n < 1 || n > count_) return {};
  return QPixmap(resource(n));
}

}  // namespace tess::ui
