/*
 * Checks how views are opened, closed and found through UIManager, ViewManager and
 * UIStatusChangeButton. The fixture builds views A, B and C of three related classes, which write
 * each call into one shared journal, so a test can compare the exact order of hides and shows as
 * well as the active state left behind. UIManager works on the list the fixture fills; tests of
 * ViewManager make their own manager and give it its own lists. Views that are not NotedViews
 * leave no journal entries and are checked by their active state.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/app/Engine.h"
#include "platform/log/Debug.h"
#include "ui/panels/GamePanelView.h"
#include "ui/views/IViewTransition.h"
#include "ui/views/UIManager.h"
#include "ui/views/UIStatusChangeButton.h"
#include "ui/views/ViewManager.h"
#include "ui/views/VisibilityOptions.h"

namespace ViewTests {

using Tessaly::UIViewManager::IViewTransition;
using Tessaly::UIViewManager::UIStatusChangeButton;
using Tessaly::UIViewManager::ViewBase;
using Tessaly::UIViewManager::ViewClassOf;
using Tessaly::UIViewManager::ViewManager;
using Tessaly::UIViewManager::VisibilityOptions;

using Journal = std::vector<std::string>;

// A view that notes its calls and then does what every view does.
class NotedView : public ViewBase {
 public:
  // Static because views are made by AddComponent, which gets no arguments here; the fixture
  // points it at its own journal. While it is null, calls go unrecorded but still run.
  static inline Journal* journal = nullptr;
  void Hide() override {
    // Noted before the base call, so the entry keeps its place ahead of anything the base call
    // might set off.
    Note("hide");
    ViewBase::Hide();
  }
  void Show() override {
    Note("show");
    ViewBase::Show();
  }
  // Kept apart from "hide": the expected journals have "hidden" right after "hide" when
  // ViewManager hides a view, and no such entry when UIManager does.
  void OnHidden() override { Note("hidden"); }

 private:
  void Note(const char* what) {
    if (journal) journal->push_back(name() + "." + what);
  }
};
// Three classes in one line of descent let a test tell exact class matching (B alone for MenuView)
// from matching that accepts subclasses (B and C).
class MenuView : public NotedView {};
class SpecialMenuView : public MenuView {};

// A transition that notes what it was asked to play.
class NotedTransition : public gw::Behaviour, public IViewTransition {
 public:
  void TurnOnTransition() override { calls.push_back("on"); }
  void TurnOffTransition() override { calls.push_back("off"); }
  std::vector<std::string> calls;
};

class ViewSwitchingTest : public ::testing::Test {
 protected:
  // The members are built before this body runs, so the views already exist when their addresses
  // go into the list. The list order A, B, C is the order the journals expect.
  ViewSwitchingTest() {
    NotedView::journal = &journal;
    ui.views = {&a, &b, &c};
  }
  // The static pointer outlives the fixture, so it must be cleared before the journal it points at
  // is destroyed.
  ~ViewSwitchingTest() override { NotedView::journal = nullptr; }

  template <typename T>
  static T& MakeView(const char* name) {
    return gw::GameObject::Create(name).AddComponent<T>();
  }

  Journal journal;
  // Declared ahead of the references below, whose initialisers create game objects: members are
  // built in declaration order, so the engine exists first.
  gw::Engine engine;
  UIManager& ui = MakeView<UIManager>("UI");
  NotedView& a = MakeView<NotedView>("A");
  MenuView& b = MakeView<MenuView>("B");
  SpecialMenuView& c = MakeView<SpecialMenuView>("C");
};

TEST_F(ViewSwitchingTest, OpeningHidesEveryListedViewThenShowsTheHoldViewThenTheOpenedOne) {
  ui.ChangeViewStatus(&a, true, &c);
  EXPECT_EQ(journal, (Journal{"A.hide", "B.hide", "C.hide", "C.show", "A.show"}));
  EXPECT_TRUE(a.gameObject().activeSelf());
  EXPECT_FALSE(b.gameObject().activeSelf());
  EXPECT_TRUE(c.gameObject().activeSelf());
  journal.clear();
  // No hold view this time, so C, shown by the call before, is hidden with the rest and stays
  // hidden.
  ui.ChangeViewStatus(&a, true);
  EXPECT_EQ(journal, (Journal{"A.hide", "B.hide", "C.hide", "A.show"}))
      << "an open view is hidden, then shown";
  EXPECT_FALSE(c.gameObject().activeSelf());
}

// Closing any view, the game panel included, ends with the first game panel of the list shown; only that
// exact class counts.
TEST_F(ViewSwitchingTest, ClosingBringsBackTheGamePanel) {
  GamePanelView& panel = MakeView<GamePanelView>("Panel");
  GamePanelView& secondPanel = MakeView<GamePanelView>("Panel2");
  // The list is now A, Panel, B, C, Panel2. The panel is not at the front, so it has to be found
  // by its class, and Panel2 shows that the search stops at the first match.
  ui.views.insert(ui.views.begin() + 1, &panel);
  ui.views.push_back(&secondPanel);
  // Both panels start inactive, so an active one afterwards can be put down to the close.
  panel.gameObject().SetActive(false);
  secondPanel.gameObject().SetActive(false);
  ui.ChangeViewStatus(&b, false, &c);
  EXPECT_EQ(journal, Journal{"B.hide"}) << "the hold view plays no part in closing";
  EXPECT_TRUE(panel.gameObject().activeSelf());
  EXPECT_FALSE(secondPanel.gameObject().activeSelf());
  // Panel is the view being closed and also the one brought back, so it must end up active.
  ui.ChangeViewStatus(&panel, false);
  EXPECT_TRUE(panel.gameObject().activeSelf());
}

TEST_F(ViewSwitchingTest, MissingViewsAreReportedOnceAndSkipped) {
  gw::LogCapture log;
  // The fixture's list holds no GamePanelView, so both closes look for one in vain, yet the
  // message is logged a single time.
  ui.ChangeViewStatus(&a, false);
  ui.ChangeViewStatus(&b, false);
  EXPECT_EQ(log.Count("There is no GamePanelView"), 1);
  EXPECT_EQ(ui.FindView<GamePanelView>(), nullptr);
  EXPECT_EQ(ui.FindView<MenuView>(), &b) << "exact class: the subclass C does not answer";
  // A and B were closed above, which leaves C as the listed view still active and so the one that
  // would reveal a stray hide.
  ui.ChangeViewStatus(nullptr, true);
  EXPECT_TRUE(log.Contains("no view", gw::LogType::Warning));
  EXPECT_TRUE(c.gameObject().activeSelf()) << "nothing is hidden for a view that is not there";
}

TEST_F(ViewSwitchingTest, AViewWithATransitionPlaysItInsteadOfSwitchingItsObject) {
  // The transition sits on the view's own object, and both Hide and Show go to it: "off" for the
  // hide, "on" for the show.
  NotedTransition& transition = a.gameObject().AddComponent<NotedTransition>();
  a.Hide();
  a.Show();
  EXPECT_EQ(transition.calls, (std::vector<std::string>{"off", "on"}));
  EXPECT_TRUE(a.gameObject().activeSelf());
}

TEST_F(ViewSwitchingTest, TheBulkSwitchMatchesExactClassesAndHidesLast) {
  ViewManager& manager = MakeView<ViewManager>("Views");
  manager.views = {&a, &b, &c};
  manager.SetVisibilityByOptions(VisibilityOptions::New());
  EXPECT_TRUE(journal.empty()) << "no lists, no change";

  manager.SetVisibilityByOptions(VisibilityOptions::New().Show({ViewClassOf<MenuView>()}));
  EXPECT_EQ(journal, Journal{"B.show"}) << "the subclass C is not a member";
  journal.clear();
  // A is in both lists and gets its show before its hide. C is hidden through its own class, and
  // B, whose exact class is in neither list, is left alone.
  manager.SetVisibilityByOptions(VisibilityOptions::New()
                                     .Show({ViewClassOf<NotedView>()})
                                     .Hide({ViewClassOf<NotedView>(), ViewClassOf<SpecialMenuView>()}));
  EXPECT_EQ(journal, (Journal{"A.show", "A.hide", "A.hidden", "C.hide", "C.hidden"}));
  EXPECT_FALSE(a.gameObject().activeSelf()) << "a class in both lists ends hidden";

  journal.clear();
  manager.Show<MenuView>();
  manager.Hide<MenuView>();
  EXPECT_EQ(journal, (Journal{"B.show", "C.show", "B.hide", "B.hidden", "C.hide", "C.hidden"}))
      << "class operations accept subclasses";
  // C is a MenuView too, but B comes first in the list and is the one returned.
  EXPECT_EQ(manager.GetView<MenuView>(), &b);
  EXPECT_EQ(manager.GetView<SpecialMenuView>(), &c);
}

TEST_F(ViewSwitchingTest, TheInitialViewsAreShownOnTheFirstFrameAndNothingIsHidden) {
  ViewManager& manager = MakeView<ViewManager>("Views");
  manager.views = {&a, &b, &c};
  engine.Run(1);
  EXPECT_TRUE(journal.empty()) << "an empty initial list shows nothing";

  ViewManager& second = MakeView<ViewManager>("MoreViews");
  // This manager's views list stays empty: initial views need not be listed there. They are shown
  // in the order of initialView, C before A.
  second.initialView = {&c, &a};
  engine.Run(1);
  EXPECT_EQ(journal, (Journal{"C.show", "A.show"}));
}

// The button's click runs its authored calls; ChangeStatus takes the authored bool, true opens its view
// (hiding the others) and false closes it.
TEST_F(ViewSwitchingTest, TheStatusButtonOpensOrClosesItsViewByTheAuthoredBool) {
  GamePanelView& panel = MakeView<GamePanelView>("Panel");
  ui.views.push_back(&panel);
  auto& button = MakeView<UIStatusChangeButton>("Button");
  button.uiManager = &ui;
  button.viewBase = &b;
  // Replaces the whole call list, so each click runs one call with the given bool.
  const auto call = [&](bool status) {
    button.eventList.calls = {
        {gw::Ref<gw::Behaviour>(button), "ChangeStatus", gw::MethodArgument::Bool(status)}};
  };
  call(true);
  button.ButtonClick();
  EXPECT_EQ(journal, (Journal{"A.hide", "B.hide", "C.hide", "B.show"}));
  EXPECT_TRUE(b.gameObject().activeSelf());
  // The panel is in the list and is hidden with the others, though it writes no journal entry.
  EXPECT_FALSE(panel.gameObject().activeSelf());

  journal.clear();
  call(false);
  button.ButtonClick();
  EXPECT_EQ(journal, Journal{"B.hide"});
  EXPECT_FALSE(b.gameObject().activeSelf());
  EXPECT_TRUE(panel.gameObject().activeSelf());
}

TEST_F(ViewSwitchingTest, TheStatusButtonWithoutItsSwitcherOrArgumentWarns) {
  auto& button = MakeView<UIStatusChangeButton>("Button");
  button.viewBase = &b;
  gw::LogCapture log;
  // Called directly, without a click, while uiManager is still unset; the warning names the
  // button's object.
  button.ChangeStatus(true);
  EXPECT_TRUE(log.Contains("The button 'Button' has no UIManager", gw::LogType::Warning));
  button.uiManager = &ui;
  // The same call as a click would run, but authored without its bool: the click warns and the
  // view is not touched, as the empty journal below confirms.
  button.eventList.calls = {{gw::Ref<gw::Behaviour>(button), "ChangeStatus"}};
  button.ButtonClick();
  EXPECT_TRUE(
      log.Contains("'Button' method 'ChangeStatus' expects an argument of type Bool", gw::LogType::Warning));
  EXPECT_TRUE(journal.empty());
}

}  // namespace ViewTests
