/*
 * Checks how grid cells keep track of their neighbours and of which of them are taken. Each cell
 * holds a list with one entry per adjacent cell, and the entry's isFull flag is a stored copy of
 * that neighbour's state. A cell passes its own changes on to its neighbours when SetItem is
 * called, while SetNeighborStatus makes a cell look at its neighbours afresh and takes their lots
 * into account.
 */
#include <gmock/gmock.h>

#include "parking/support/ParkingFixture.h"
#include "platform/physics/Collider.h"

namespace ParkingTests {
namespace {

class NeighborTest : public ParkingFixture {
 protected:
  void BuildGrid() {
    BuildLevel([&] { MakeGrid(3, 3); });
  }
  static std::vector<int> NeighbourIndices(const CellManager& cell) {
    std::vector<int> indices;
    for (const Neighbor& neighbour : cell.neighborList) indices.push_back(neighbour.cellManager->cellIndex);
    return indices;
  }
  // Returns the entry about the first cell that is kept in the neighbour list of the second, so
  // the order of the arguments matters. Call it for adjacent cells only, as the result is
  // dereferenced at once.
  static const Neighbor& EntryFor(CellManager& cell, CellManager& in) { return *cell.EntryFor(in); }
};

TEST_F(NeighborTest, CellsOneApartAreNeighboursAndDiagonalsAreNot) {
  BuildGrid();
  EXPECT_THAT(NeighbourIndices(CellAtIndex(4)), testing::UnorderedElementsAre(1, 3, 5, 7));
  EXPECT_THAT(NeighbourIndices(CellAtIndex(0)), testing::UnorderedElementsAre(1, 3));
  // Cell 5 ends the middle row. Cell 6 is next in number but starts the following row, so it is no
  // neighbour.
  EXPECT_THAT(NeighbourIndices(CellAtIndex(5)), testing::UnorderedElementsAre(2, 4, 8));
  EXPECT_EQ(CellAtIndex(4).neighborList[0].transform.get(),
            &CellAtIndex(4).neighborList[0].cellManager->transform());
}

TEST_F(NeighborTest, PuttingSomethingOnACellTellsItsNeighboursAndShutsItsTapCollider) {
  BuildGrid();
  CellManager& centre = CellAtIndex(4);
  gw::GameObject& box = Make("Box", centre.transform().position());
  centre.SetItem(&box);

  EXPECT_EQ(centre.status, Status::Full);
  EXPECT_EQ(centre.currentObject.get(), &box);
  EXPECT_FALSE(centre.collider->enabled()) << "a taken cell takes no taps";
  // Reads the four neighbours' entries about the centre, not the centre's own list.
  for (int index : {1, 3, 5, 7}) EXPECT_TRUE(EntryFor(centre, CellAtIndex(index)).isFull) << index;

  centre.SetItem(nullptr);
  EXPECT_EQ(centre.status, Status::Empty);
  EXPECT_TRUE(centre.collider->enabled());
  for (int index : {1, 3, 5, 7}) EXPECT_FALSE(EntryFor(centre, CellAtIndex(index)).isFull) << index;
}

TEST_F(NeighborTest, ACellSeesANeighbourTakenWhenItsLotIsTaken) {
  EmptyParkingLot* lot = nullptr;
  BuildLevel([&] {
    MakeGrid(3, 3);
    lot = &MakeLot(5, 5);
  });
  ASSERT_EQ(CellAtIndex(5).parkingLotController.get(), lot) << "a lot becomes its cell's lot";
  gw::GameObject& box = Make("Box", lot->transform().position());
  // The item goes to the lot and not to cell 5 itself, so the centre can learn of it only by
  // looking at the lot.
  lot->SetItem(&box);
  EXPECT_EQ(lot->status, Status::Full);
  EXPECT_FALSE(lot->collider->enabled());

  CellManager& centre = CellAtIndex(4);
  // Refreshes the centre's own list, which is why the entries below are looked up in the centre.
  centre.SetNeighborStatus();
  EXPECT_TRUE(EntryFor(CellAtIndex(5), centre).isFull) << "the lot's vehicle, not the bare cell, counts";
  EXPECT_FALSE(EntryFor(CellAtIndex(1), centre).isFull);
}

}  // namespace
}  // namespace ParkingTests
