/*
 * Checks Matrix4x4 against independent descriptions of the same transforms: products of simpler
 * matrices, quaternion arithmetic on points and projection matrices written out by hand. The
 * shared pose and point tables feed the composition, inversion and decomposition tests, so a new
 * pose has to suit all of them. ExpectMatrixNear serves the checks that need a stated tolerance
 * for each element; the others rely on the equality operators of the math types.
 */
#include "platform/math/Matrix4x4.h"

#include <gtest/gtest.h>

#include "platform/math/Mathf.h"

namespace gw {
namespace {

// Elements are read through (row, col), so the storage order does not matter here. EXPECT lets the
// loop go on, and a failure shows every element that is off.
void ExpectMatrixNear(const Matrix4x4& actual, const Matrix4x4& expected, float tolerance) {
  for (int row = 0; row < 4; ++row) {
    for (int col = 0; col < 4; ++col) {
      EXPECT_NEAR(actual(row, col), expected(row, col), tolerance) << "row " << row << " col " << col;
    }
  }
}

// Lets expected matrices be written row by row as on paper, while SetRow deals with the
// column-major storage. The reference to an array makes the compiler reject a table that is not 4
// by 4.
Matrix4x4 FromRows(const float (&rows)[4][4]) {
  Matrix4x4 r;
  for (int row = 0; row < 4; ++row) r.SetRow(row, {rows[row][0], rows[row][1], rows[row][2], rows[row][3]});
  return r;
}

// The inputs of TRS, with euler in degrees. The scale acts first, along the unrotated axes.
struct Pose {
  Vector3 position;
  Vector3 euler;
  Vector3 scale;
};

// Keep the scale factors positive. A zero would leave no inverse, and two negative ones look the
// same as a half turn, so the decomposition test could not recover the authored rotation and
// scale.
const Pose kPoses[] = {
    {{0.f, 0.f, 0.f}, {0.f, 0.f, 0.f}, {1.f, 1.f, 1.f}},
    {{3.f, -2.f, 7.f}, {0.f, 90.f, 0.f}, {1.f, 1.f, 1.f}},
    {{-4.f, 1.5f, 0.25f}, {30.f, -45.f, 60.f}, {2.f, 0.5f, 3.f}},
    {{10.f, 20.f, -30.f}, {90.f, 10.f, 0.f}, {0.25f, 4.f, 1.f}},
    {{0.5f, 0.f, 2.f}, {-120.f, 200.f, 15.f}, {1.f, 1.f, 1.5f}},
    // Near half turns about each axis, where the trace of the rotation is negative.
    {{1.f, 1.f, 1.f}, {160.f, 10.f, 5.f}, {1.f, 2.f, 1.f}},
    {{1.f, 1.f, 1.f}, {10.f, 160.f, 5.f}, {1.f, 1.f, 1.f}},
    {{1.f, 1.f, 1.f}, {5.f, 10.f, 160.f}, {3.f, 1.f, 1.f}},
};
// The origin shows the translation alone, the unit vectors show one matrix column each, and the
// last point mixes all three axes.
const Vector3 kPoints[] = {{0.f, 0.f, 0.f}, {1.f, 0.f, 0.f}, {0.f, 1.f, 0.f}, {1.f, -2.f, 3.f}};

TEST(Matrix4x4Layout, IsColumnMajorWithTranslationInTheLastColumn) {
  const Matrix4x4 t = Matrix4x4::Translate({1.f, 2.f, 3.f});
  // Element (row, col) is stored at row + 4 * col, so the x offset at (0, 3) lands at index 12.
  EXPECT_EQ(t.m[12], 1.f);
  EXPECT_EQ(t.m[13], 2.f);
  EXPECT_EQ(t.m[14], 3.f);
  EXPECT_EQ(t(0, 3), 1.f);
  EXPECT_EQ(t.GetColumn(3), (Vector4{1.f, 2.f, 3.f, 1.f}));
  EXPECT_EQ(t.GetRow(0), (Vector4{1.f, 0.f, 0.f, 1.f}));
  EXPECT_EQ(t.GetPosition(), (Vector3{1.f, 2.f, 3.f}));
  // Transposing moves the translation from the last column to the last row.
  EXPECT_EQ(t.transpose().GetRow(3), (Vector4{1.f, 2.f, 3.f, 1.f}));
  EXPECT_TRUE(Matrix4x4::identity().isIdentity());
}

TEST(Matrix4x4Transform, TRSMatchesScaleThenRotateThenTranslate) {
  for (const Pose& pose : kPoses) {
    const Quaternion rotation = Quaternion::Euler(pose.euler);
    const Matrix4x4 trs = Matrix4x4::TRS(pose.position, rotation, pose.scale);
    // With column vectors the rightmost factor acts first, so this product scales, then rotates,
    // then translates.
    EXPECT_EQ(trs, Matrix4x4::Translate(pose.position) * Matrix4x4::Rotate(rotation) *
                       Matrix4x4::Scale(pose.scale));
    for (const Vector3& p : kPoints) {
      const Vector3 expected = pose.position + rotation * Vector3::Scale(pose.scale, p);
      EXPECT_EQ(trs.MultiplyPoint3x4(p), expected) << "Euler" << pose.euler << " point " << p;
      // MultiplyPoint also divides by w. The bottom row of a TRS matrix is 0, 0, 0, 1, so w is 1
      // and both methods must agree.
      EXPECT_EQ(trs.MultiplyPoint(p), expected);
      EXPECT_EQ(Matrix4x4::Rotate(rotation).MultiplyVector(p), rotation * p);
      // Directions take the rotation and scale but not the position.
      EXPECT_EQ(trs.MultiplyVector(p), rotation * Vector3::Scale(pose.scale, p));
    }
  }
}

TEST(Matrix4x4Transform, InverseUndoesTRS) {
  for (const Pose& pose : kPoses) {
    const Matrix4x4 trs = Matrix4x4::TRS(pose.position, Quaternion::Euler(pose.euler), pose.scale);
    const Matrix4x4 inverse = trs.inverse();
    ExpectMatrixNear(inverse * trs, Matrix4x4::identity(), 1e-5f);
    ExpectMatrixNear(trs * inverse, Matrix4x4::identity(), 1e-5f);
    for (const Vector3& p : kPoints) EXPECT_EQ(inverse.MultiplyPoint3x4(trs.MultiplyPoint3x4(p)), p);
    // Rotation and translation leave volumes unchanged, so the determinant is the product of the
    // scale factors; the third pose gives 2 * 0.5 * 3 = 3.
    EXPECT_NEAR(trs.determinant(), pose.scale.x * pose.scale.y * pose.scale.z, 1e-4f);
  }
}

TEST(Matrix4x4Transform, InverseOfADenseMatrix) {
  // The bottom row differs from 0, 0, 0, 1, so an inverse that assumes an affine matrix would fail
  // here.
  const float rows[4][4] = {
      {2.f, -1.f, 0.5f, 3.f},
      {1.f, 4.f, -2.f, 0.f},
      {0.f, 1.5f, 3.f, -1.f},
      {0.5f, -0.25f, 1.f, 2.f},
  };
  const Matrix4x4 dense = FromRows(rows);
  ExpectMatrixNear(dense * dense.inverse(), Matrix4x4::identity(), 1e-5f);
  // Transposing and inverting can be swapped, which checks the inverse against itself with rows
  // and columns exchanged.
  ExpectMatrixNear(dense.transpose().inverse(), dense.inverse().transpose(), 1e-5f);
  EXPECT_NEAR(dense.determinant() * dense.inverse().determinant(), 1.f, 1e-5f);
}

TEST(Matrix4x4Transform, SingularMatrixInvertsToZero) {
  // A zero factor flattens space onto a plane, which cannot be undone. The zero matrix is the
  // expected answer instead of infinities from dividing by the determinant.
  EXPECT_EQ(Matrix4x4::Scale({1.f, 0.f, 1.f}).inverse(), Matrix4x4::zero());
  EXPECT_EQ(Matrix4x4::zero().determinant(), 0.f);
}

TEST(Matrix4x4Transform, GeneralInverseHandlesProjections) {
  const Matrix4x4 projection = Matrix4x4::Perspective(60.f, 1.5f, 0.3f, 100.f);
  ExpectMatrixNear(projection.inverse() * projection, Matrix4x4::identity(), 1e-5f);
  // The view looks along -z, so this point lies 10 units in front of the eye, between the near and
  // far planes.
  const Vector3 p{0.5f, -1.f, -10.f};
  // The way back needs the division by w as well; without it the unprojected point would come out
  // at the wrong scale.
  const Vector3 back = projection.inverse().MultiplyPoint(projection.MultiplyPoint(p));
  EXPECT_NEAR(Vector3::Distance(back, p), 0.f, 1e-4f);
}

TEST(Matrix4x4Transform, ExtractsRotationAndScale) {
  for (const Pose& pose : kPoses) {
    const Quaternion rotation = Quaternion::Euler(pose.euler);
    const Matrix4x4 trs = Matrix4x4::TRS(pose.position, rotation, pose.scale);
    // Extraction may yield the negated quaternion, which equality accepts as the same rotation.
    EXPECT_EQ(trs.rotation(), rotation) << "Euler" << pose.euler;
    EXPECT_EQ(trs.lossyScale(), pose.scale);
  }
  // One negative factor mirrors space. The same matrix could also be explained by a flip of y or z
  // with another rotation, so this case fixes that the flip is reported on x.
  const Matrix4x4 mirrored =
      Matrix4x4::TRS(Vector3::zero(), Quaternion::Euler(0.f, 30.f, 0.f), {-2.f, 1.f, 1.f});
  EXPECT_EQ(mirrored.lossyScale(), (Vector3{-2.f, 1.f, 1.f}));
  EXPECT_EQ(mirrored.rotation(), Quaternion::Euler(0.f, 30.f, 0.f));
}

TEST(Matrix4x4Transform, LookAtPlacesForwardTowardsTheTarget) {
  const Vector3 from{1.f, 2.f, 3.f};
  // The target lies straight along +z, which is already the forward direction, so only the
  // translation remains.
  const Matrix4x4 look = Matrix4x4::LookAt(from, {1.f, 2.f, 13.f}, Vector3::up());
  EXPECT_EQ(look, Matrix4x4::Translate(from));
  const Matrix4x4 side = Matrix4x4::LookAt(from, {5.f, 2.f, 3.f}, Vector3::up());
  // The target lies along +x, so one unit forward in local space becomes one unit to the right of
  // the eye.
  EXPECT_EQ(side.MultiplyPoint3x4(Vector3::forward()), from + Vector3::right());
  EXPECT_EQ(side.MultiplyVector(Vector3::up()), Vector3::up());
}

TEST(Matrix4x4Projection, OrthoMatchesTheOpenGLMatrix) {
  const Matrix4x4 ortho = Matrix4x4::Ortho(0.f, 540.f, 0.f, 960.f, -1.f, 1.f);
  // Each axis scales by 2 over its span and shifts the middle to 0. For x that is 2 / 540 and
  // -(540 + 0) / 540 = -1; for depth from -1 to 1 it is -2 / 2 = -1 with no shift.
  const float expected[4][4] = {
      {2.f / 540.f, 0.f, 0.f, -1.f},
      {0.f, 2.f / 960.f, 0.f, -1.f},
      {0.f, 0.f, -1.f, 0.f},
      {0.f, 0.f, 0.f, 1.f},
  };
  ExpectMatrixNear(ortho, FromRows(expected), 1e-7f);
  EXPECT_EQ(ortho.MultiplyPoint({540.f, 960.f, 0.f}), (Vector3{1.f, 1.f, 0.f}));
  // The middle of the screen maps to 0, 0, and the negated z turns 1 into -1.
  EXPECT_EQ(ortho.MultiplyPoint({270.f, 480.f, 1.f}), (Vector3{0.f, 0.f, -1.f}));

  const Matrix4x4 box = Matrix4x4::Ortho(-2.f, 2.f, -1.f, 3.f, 0.5f, 10.5f);
  // Near and far are distances along -z, so the near corner of the box has z = -0.5 and the far
  // one z = -10.5.
  EXPECT_EQ(box.MultiplyPoint({-2.f, -1.f, -0.5f}), (Vector3{-1.f, -1.f, -1.f}));
  EXPECT_EQ(box.MultiplyPoint({2.f, 3.f, -10.5f}), (Vector3{1.f, 1.f, 1.f}));
}

TEST(Matrix4x4Projection, PerspectiveMatchesTheOpenGLMatrix) {
  const Matrix4x4 perspective = Matrix4x4::Perspective(60.f, 16.f / 9.f, 0.3f, 1000.f);
  // 1 / tan(30 degrees), from half of the vertical field of view of 60. Only x is divided by the
  // aspect ratio.
  const float focal = 1.7320508f;
  // With near 0.3 and far 1000, the depth row holds -(far + near) / (far - near) and -2 * far *
  // near / (far - near), whose numerator is 600.
  const float expected[4][4] = {
      {focal * 9.f / 16.f, 0.f, 0.f, 0.f},
      {0.f, focal, 0.f, 0.f},
      {0.f, 0.f, -1000.3f / 999.7f, -600.f / 999.7f},
      {0.f, 0.f, -1.f, 0.f},
  };
  ExpectMatrixNear(perspective, FromRows(expected), 1e-5f);

  // The near plane maps to depth -1, the far plane to +1, the top of the view to y = 1.
  EXPECT_NEAR(perspective.MultiplyPoint({0.f, 0.f, -0.3f}).z, -1.f, 1e-5f);
  EXPECT_NEAR(perspective.MultiplyPoint({0.f, 0.f, -1000.f}).z, 1.f, 1e-4f);
  // Half the height of the view at a distance of 5, about 2.89. The width follows from the aspect
  // ratio, so the point is the top right corner of the view.
  const float halfHeight = std::tan(30.f * Mathf::Deg2Rad) * 5.f;
  EXPECT_EQ(perspective.MultiplyPoint({halfHeight * 16.f / 9.f, halfHeight, -5.f}).ToVector2(),
            Vector2::one());
  // The plain product keeps w, here the distance 5, and does not divide. z is about 4.40, which
  // would become a depth of 0.88.
  EXPECT_EQ(perspective * Vector4(0.f, 0.f, -5.f, 1.f),
            (Vector4{0.f, 0.f, 5.f * 1000.3f / 999.7f - 600.f / 999.7f, 5.f}));
}

}  // namespace
}  // namespace gw
