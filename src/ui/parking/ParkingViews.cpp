/*
 * Implements both parking views and registers them for scene files. Each setter turns the numbers
 * it is given into text and does nothing when its label is unassigned; no level or count is kept
 * here.
 */
#include "ui/parking/ParkingViews.h"

#include <string>

#include "platform/data/ComponentRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextLabel.h"
#include "ui/parking/ParkingPanelView.h"
#include "ui/parking/ParkingWinPanelView.h"

void ParkingPanelView::Fields(gw::FieldList<ParkingPanelView>& f) {
  f.field("titleText", &ParkingPanelView::titleText);
  f.field("progressText", &ParkingPanelView::progressText);
  // The button is only exposed as a reference; no click handler is attached in this class.
  f.field("menuButton", &ParkingPanelView::menuButton);
}

void ParkingPanelView::SetTitle(int levelNumber) {
  if (titleText) titleText->SetText(TitleFor(levelNumber));
}

void ParkingPanelView::SetProgress(int placed, int vehicles) {
  // The counts are printed as given, without a range check, so 0 of 0 reads "Parked 0/0".
  if (progressText)
    progressText->SetText("Parked " + std::to_string(placed) + "/" + std::to_string(vehicles));
}

void ParkingWinPanelView::Fields(gw::FieldList<ParkingWinPanelView>& f) {
  f.field("captionText", &ParkingWinPanelView::captionText);
  f.field("nextButton", &ParkingWinPanelView::nextButton);
  f.field("menuButton", &ParkingWinPanelView::menuButton);
}

void ParkingWinPanelView::SetCleared(int levelNumber) {
  // Builds on the game panel's own title so both screens name a level alike: level 3 gives
  // "Parking 3 cleared!".
  if (captionText) captionText->SetText(ParkingPanelView::TitleFor(levelNumber) + " cleared!");
}

namespace ui {

void RegisterParkingViewTypes() {
  gw::RegisterComponent<ParkingPanelView>("ParkingPanelView");
  gw::RegisterComponent<ParkingWinPanelView>("ParkingWinPanelView");
}

}  // namespace ui
