// Layout rectangles: anchors, pivots, local and anchored positions, world rectangles, and re-parenting
// that keeps the world position.
#include "engine/core/Scenes.h"
#include "engine/ui/LayoutRect.h"
#include "support/EngineTest.h"

#include <string>

using namespace engine;

namespace {
// Filled by position, so the order of the members matters in the tables below. Anchors and pivot
// are fractions with y growing downwards; size is added to the span between the anchors, so it may
// be negative when they are apart.
struct RectSpec {
  Vec2 anchorMin, anchorMax, pivot, pos, size;
};

// The object owns the rect; the pointer returned is for the test to look through while the scene
// is loaded.
LayoutRect* AddRect(SceneObject& o, const RectSpec& r) {
  auto* rect = o.Add<LayoutRect>();
  rect->SetAnchors(r.anchorMin, r.anchorMax);
  rect->SetPivot(r.pivot);
  rect->SetAnchoredPosition(r.pos);
  rect->SetSizeDelta(r.size);
  return rect;
}

// Compared with a tolerance because fractions such as 0.3 are not exact in a float and the results
// pass through several sums.
void ExpectNear(Vec2 a, Vec2 b, const std::string& what) {
  EXPECT_NEAR(a.x, b.x, 1e-3) << what;
  EXPECT_NEAR(a.y, b.y, 1e-3) << what;
}
void ExpectNear(const RectF& a, const RectF& b, const std::string& what) {
  EXPECT_NEAR(a.x, b.x, 1e-3) << what;
  EXPECT_NEAR(a.y, b.y, 1e-3) << what;
  EXPECT_NEAR(a.w, b.w, 1e-3) << what;
  EXPECT_NEAR(a.h, b.h, 1e-3) << what;
}

class LayoutRectTest : public testing_support::EngineTest {};

// --- hand-computed geometry ------------------------------------------------------------------------

// Parent P: top-left anchored, pivot at its centre, at (100, 200), 400 x 300: it spans (-100, 50) to
// (300, 350) on the canvas.
constexpr RectSpec kParent{{0, 0}, {0, 0}, {0.5f, 0.5f}, {100, 200}, {400, 300}};

TEST_F(LayoutRectTest, AnchoredPositionIsMeasuredFromTheAnchorPointInTheParent) {
  LayoutRect *parent = nullptr, *corner = nullptr;
  // Locals are captured by reference and filled when the builder runs, so they are read only after
  // Load.
  AddScene("S", [&](Scene& s) {
    auto& p = s.CreateObject("P");
    parent = AddRect(p, kParent);
    // Anchored to the parent's bottom-right corner, 20 left and 10 up of it.
    corner = AddRect(s.CreateObject("C", &p), {{1, 1}, {1, 1}, {0.5f, 0.5f}, {-20, -10}, {40, 20}});
  });
  Load("S");
  // The pivot is the centre, so the left edge is 100 - 200 and the top 200 - 150.
  ExpectNear(parent->WorldRect(), {-100, 50, 400, 300}, "parent");
  // The parent's bottom-right corner is (300, 350); 20 left and 10 up of it is (280, 340).
  ExpectNear(corner->WorldPosition(), {280, 340}, "corner pivot");
  ExpectNear(corner->WorldRect(), {260, 330, 40, 20}, "corner rect");
  // Local: from the parent's pivot (its centre) to the own pivot.
  Vec3 local = corner->LocalPosition();
  // (280, 340) less the parent's pivot at (100, 200).
  ExpectNear(Vec2{local.x, local.y}, Vec2{180, 140}, "local");
  ExpectNear(corner->LocalRect(), {-20, -10, 40, 20}, "local rect, around the pivot");

  // Setting the local position moves the anchored one by the anchor reference: on the parent's pivot.
  corner->SetLocalPosition({0, 0, 5});
  // The anchor corner lies (200, 150) from the parent's pivot, so coming to rest on the pivot
  // takes the negative of that.
  ExpectNear(corner->AnchoredPosition(), {-200, -150}, "anchored after SetLocalPosition");
  ExpectNear(corner->WorldPosition(), {100, 200}, "world after SetLocalPosition");
  // The anchored position has only x and y; the depth has to survive beside it.
  EXPECT_FLOAT_EQ(corner->LocalPosition().z, 5);

  corner->SetWorldPosition({540, 960});
  ExpectNear(corner->WorldPosition(), {540, 960}, "world after SetWorldPosition");
  // The wanted point less the anchor corner: 540 - 300 = 240 and 960 - 350 = 610.
  ExpectNear(corner->AnchoredPosition(), {540 - 100 - 200, 960 - 200 - 150}, "anchored after SetWorldPosition");
}

TEST_F(LayoutRectTest, StretchedAnchorsTakeTheirSizeFromTheParent) {
  LayoutRect *parent = nullptr, *inset = nullptr, *bottomLeft = nullptr;
  AddScene("S", [&](Scene& s) {
    auto& p = s.CreateObject("P");
    parent = AddRect(p, kParent);
    // Fills the parent less 10 on each side and 20 top and bottom.
    inset = AddRect(s.CreateObject("Inset", &p), {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}});
    // The same size with the pivot at its bottom-left, nudged 5 right and 5 up.
    bottomLeft = AddRect(s.CreateObject("BottomLeft", &p), {{0, 0}, {1, 1}, {0, 1}, {5, -5}, {-20, -40}});
  });
  Load("S");
  // The anchors span the whole parent, so the size is 400 - 20 by 300 - 40.
  ExpectNear(inset->Size(), {380, 260}, "inset size");
  // With centred pivots the middle stays at (100, 200): 100 - 190 = -90 and 200 - 130 = 70.
  ExpectNear(inset->WorldRect(), {-90, 70, 380, 260}, "inset rect");
  // Between stretched anchors the position counts from the point the pivot's fractions pick in the
  // span, here the parent's bottom-left (-100, 350). The nudge gives (-95, 345), and the top is
  // 260 above that.
  ExpectNear(bottomLeft->WorldRect(), {-95, 85, 380, 260}, "bottom-left rect");

  // The parent grows: a stretched child follows, keeping its insets.
  parent->SetSizeDelta({600, 300});
  ExpectNear(inset->Size(), {580, 260}, "inset size after the parent grew");
  // The parent widens around its pivot to start at -200, and the inset of 10 gives -190. No call
  // was made on the child, so sizes have to be worked out from the parent's current state.
  ExpectNear(inset->WorldRect(), {-190, 70, 580, 260}, "inset rect after the parent grew");
}

TEST_F(LayoutRectTest, RootIsPlacedOnTheCanvasByItsAnchors) {
  LayoutRect* root = nullptr;
  AddScene("S", [&](Scene& s) {
    // Bottom-centre of the 1080 x 1920 canvas, 100 above the edge.
    root = AddRect(s.CreateObject("R"), {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -100}, {200, 80}});
  });
  Load("S");
  // The anchor is (540, 1920) and the pivot 100 above it at (540, 1820); the rect reaches 100 left
  // of that and 80 up.
  ExpectNear(root->WorldRect(), {440, 1740, 200, 80}, "root rect");
}

// --- re-parenting keeps the world position ----------------------------------------------------------

enum class Target { OtherParent, OtherParentNested, Root, GroupWithoutRectInOtherParent };

// The child starts under oldParent and is moved to the place target names, then back.
struct ReparentCase {
  const char* name;
  RectSpec oldParent, newParent, child;
  Target target;
  // Failure messages name the case instead of dumping its bytes.
  friend void PrintTo(const ReparentCase& c, std::ostream* os) { *os << c.name; }
};

class LayoutReparentTest : public LayoutRectTest, public ::testing::WithParamInterface<ReparentCase> {};

TEST_P(LayoutReparentTest, KeepsTheWorldPosition) {
  const ReparentCase& c = GetParam();
  LayoutRect* child = nullptr;
  SceneObject* target = nullptr;
  AddScene("S", [&](Scene& s) {
    // Built for each case but a parent only in the nested one; its uneven fractions make a mistake
    // in adding up offsets show.
    auto& grand = s.CreateObject("Grand");
    AddRect(grand, {{0.25f, 0.25f}, {0.25f, 0.25f}, {0.3f, 0.7f}, {33, -44}, {500, 700}});
    auto& oldParent = s.CreateObject("Old");
    AddRect(oldParent, c.oldParent);
    auto& newParent = s.CreateObject("New", c.target == Target::OtherParentNested ? &grand : nullptr);
    AddRect(newParent, c.newParent);
    // Has no LayoutRect of its own, so a child moved into it finds no rect on its direct parent.
    auto& group = s.CreateObject("Group", &newParent);
    child = AddRect(s.CreateObject("Child", &oldParent), c.child);
    switch (c.target) {
      case Target::OtherParent:
      case Target::OtherParentNested:
        target = &newParent;
        break;
      case Target::Root:
        // No parent means the top level, where the canvas takes the parent's place.
        target = nullptr;
        break;
      case Target::GroupWithoutRectInOtherParent:
        target = &group;
        break;
    }
  });
  Load("S");
  // Taken before the move, as values, because the child's own answers change with its parent.
  const Vec2 world = child->WorldPosition();
  const RectF rect = child->WorldRect();
  // With the anchors apart the size follows the parent, so only the pivot can keep its place. In
  // kTopLeft the stretched child is 380 x 290, in kCentred 280 x 190.
  const bool stretched = !(c.child.anchorMin == c.child.anchorMax);

  child->SetParentKeepWorld(target);
  EXPECT_EQ(child->Object().Parent(), target);
  ExpectNear(child->WorldPosition(), world, "world position");
  if (!stretched) ExpectNear(child->WorldRect(), rect, "world rect");

  // And back again.
  child->SetParentKeepWorld(Scenes::Active()->FindPath("Old"));
  ExpectNear(child->WorldPosition(), world, "world position after moving back");
  // Compared with the rect from before the first move, so an error made on either way would show.
  if (!stretched) ExpectNear(child->WorldRect(), rect, "world rect after moving back");
}

constexpr RectSpec kTopLeft{{0, 0}, {0, 0}, {0, 0}, {100, 200}, {400, 300}};
constexpr RectSpec kBottomRight{{1, 1}, {1, 1}, {1, 1}, {-50, -80}, {600, 500}};
constexpr RectSpec kCentred{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {12, -34}, {300, 200}};
// Apart on both axes: on the 1080 x 1920 canvas 0.4 * 1080 + 40 = 472 wide and 0.3 * 1920 - 60 =
// 516 high.
constexpr RectSpec kStretchedOdd{{0.3f, 0.6f}, {0.7f, 0.9f}, {0.2f, 0.8f}, {-15, 25}, {40, -60}};
constexpr RectSpec kChildCentred{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 20}, {100, 50}};
// Hangs outside the parent: its top-right pivot is 7 left of and 9 below the parent's bottom-left
// corner.
constexpr RectSpec kChildCorner{{0, 1}, {0, 1}, {1, 0}, {-7, 9}, {80, 60}};
constexpr RectSpec kChildStretched{{0, 0}, {1, 1}, {0.25f, 0.75f}, {3, 4}, {-20, -10}};

// Parents of different sizes, anchors and pivots are paired so that an offset left out on one side
// is not cancelled on the other.
INSTANTIATE_TEST_SUITE_P(
    Layout, LayoutReparentTest,
    ::testing::Values(
        ReparentCase{"TopLeftToBottomRight", kTopLeft, kBottomRight, kChildCentred, Target::OtherParent},
        ReparentCase{"CornerChildBetweenCentredAndStretched", kCentred, kStretchedOdd, kChildCorner,
                     Target::OtherParent},
        ReparentCase{"StretchedChildChangesSizeNotPivot", kTopLeft, kCentred, kChildStretched, Target::OtherParent},
        ReparentCase{"IntoANestedParent", kBottomRight, kStretchedOdd, kChildCorner, Target::OtherParentNested},
        ReparentCase{"ToTheRoot", kStretchedOdd, kTopLeft, kChildCentred, Target::Root},
        ReparentCase{"IntoAGroupWithoutARect", kCentred, kBottomRight, kChildCorner,
                     Target::GroupWithoutRectInOtherParent}),
    [](const auto& p) { return std::string(p.param.name); });
}  // namespace
