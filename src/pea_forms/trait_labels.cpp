#include "pea_forms/trait_labels.h"

#include "ui/colours.h"

namespace tess::pea_forms {

TraitLabels addTraitLabels(QWidget* form, TraitTooltips tooltips) {
  struct Place {
    int left;
    int captionWidth;
  };
  static constexpr std::array<Place, genetics::kMaxPairs> places{
      {{720, 1575}, {3000, 1455}, {5160, 1575}}};

  TraitLabels labels;
  for (int k = 0; k < genetics::kMaxPairs; ++k) {
    const genetics::TraitPair& row = genetics::TraitTable()[k];
    auto* header = new ui::Label(form, row.header);
    ui::place(header, row.headerName, places[k].left, 2280, 2295, 255);
    header->setTransparent();

    auto* caption = new ui::Label(form, row.caption);
    ui::place(caption, row.captionName, places[k].left, 2640, places[k].captionWidth, 375);
    caption->setFont(ui::designFont(QStringLiteral("黑体"), 12));
    caption->setTextColor(ui::kGreen);
    caption->setTransparent();
    caption->setToolTip(tooltips == TraitTooltips::Cross ? row.crossTooltip : row.labTooltip);

    labels.headers[k] = header;
    labels.captions[k] = caption;
  }
  return labels;
}

}  // namespace tess::pea_forms
