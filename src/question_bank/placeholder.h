#pragma once

#include <QSize>
#include <QString>
#include <array>

namespace tess::question_bank {

// The picture shown in the preview box until the first preview: its pixel
// size, heading and hints.
inline constexpr QSize kPlaceholderSize{561, 260};
inline const QString kPlaceholderHeading = QStringLiteral("【操作提示】");
inline const std::array<QString, 3> kPlaceholderHints = {
    QStringLiteral("1、本模块可对系统自带题库进行查看，点击试题列表中相应题号即可在预览框中查看；"),
    QStringLiteral("2、双击题号可将当前试题导出到WORD文档中；"),
    QStringLiteral("3、您可以在设置好试题题头及相关题型试题量后点击自动出卷自动随机生成试卷，若要生"
                   "成多份试卷，"
                   "点击多次即可。")};

}  // namespace tess::question_bank
