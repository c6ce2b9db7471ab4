// One cell of the parking grid. It knows what stands on it (`currentObject`: a vehicle or an obstacle),
// the parking lot built on it, if any, and its neighbours within one unit. Putting something on the cell or
// taking it off updates the neighbours in three passes: their view of this cell, the switchable obstacles
// next to a lot that a placed vehicle now stands on (and obstacle lots next to it, which open), and this
// cell's view of them. The cell's own collider, which takes the taps that choose it as a target, is on only
// while the cell is empty.
//
// Layout: the cell's object carries this behaviour and its tap collider (not on a layer the path-finding
// graph treats as an obstacle).
#pragma once

#include <string>
#include <vector>

#include "parking/grid/Neighbor.h"
#include "parking/items/ItemBase.h"
#include "platform/scene/Ref.h"

namespace gw {
class Collider;
class GameObject;
}  // namespace gw
class ParkingLotBase;

class CellManager : public ItemBase {
 public:
  static void Fields(gw::FieldList<CellManager>& f);

  void SetItem(gw::GameObject* go) override;
  // Lists every other cell of `cellList` within kNeighborDistance of this one.
  void FindNeighbors();
  void SetNeighborStatus();

  // This cell's entry in `other`'s neighbour list; null when `other` does not list it.
  Neighbor* EntryFor(CellManager& other);
  // Whether something stands on the cell: on its lot when it has one, else on the cell itself.
  bool IsTaken() const;

  static constexpr float kNeighborDistance = 1.f;

  int cellIndex = 0;
  float initialScale = 1.f;
  gw::Ref<gw::GameObject> currentObject;
  gw::Ref<ParkingLotBase> parkingLotController;
  gw::Ref<gw::Collider> collider;
  std::string cellName;
  int cellLabelNumber = 0;
  int xCoordinate = 0;
  int yCoordinate = 0;
  std::vector<gw::Ref<gw::GameObject>> cellList;
  std::vector<Neighbor> neighborList;
  bool isInitial = false;

 protected:
  void Start() override;

 private:
  void ShareLotStatus();
  void ShareOwnStatusAndReact();
  void ReadNeighbours();
  void ReactNextTo(CellManager& neighbour);
  bool HoldsPlacedVehicle() const;
};
