/*
 * Turns the reason for a loss into a sentence and writes it to the caption label, if there is one.
 */
#include "ui/panels/LostPanelView.h"

#include "platform/ui/TextLabel.h"

void LostPanelView::Fields(gw::FieldList<LostPanelView>& f) {
  f.field("caption", &LostPanelView::caption);
}

std::string LostPanelView::CaptionFor(LoseReason reason) {
  switch (reason) {
    case LoseReason::PedestrianHit:
      return "You hit a pedestrian!";
    case LoseReason::PatrolHit:
      return "You hit the patrol!";
    case LoseReason::CarCrash:
      return "The cars crashed!";
    case LoseReason::OutOfMoves:
      return "Out of moves!";
    // With no default label, compilers can warn about a reason added without a case; unmatched
    // values get the default caption.
    case LoseReason::Unknown:
      break;
  }
  return kDefaultCaption;
}

void LostPanelView::ShowReason(LoseReason reason) {
  if (caption) caption->SetText(CaptionFor(reason));
}
