#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "stage/DrawList.h"

namespace pennant {
namespace {

/// Adds a quad whose corners carry the number in `u`.
void addQuad(DrawList::Vertices& vertices, float number) {
    for (DrawList::Vertex& corner : vertices.nextQuad()) corner = {0, 0, 1, number, 0, {}};
    vertices.addNextQuad();
}

std::vector<float> numbers(const DrawList::Vertices& vertices) {
    std::vector<float> found;
    for (const DrawList::Vertex& corner : vertices) found.push_back(corner.u);
    return found;
}

TEST(DrawListTest, CornersKeepTheirOrderAsTheListGrowsAndAQuadLeftOutLeavesNoTrace) {
    DrawList::Vertices vertices;
    std::vector<float> expected;
    // Far past the first room, so that the corners move more than once.
    for (int quad = 0; quad < 3000; ++quad) {
        // One in three is built and then left out, as a quad that turns out to be clipped away is.
        if (quad % 3 == 2) {
            for (DrawList::Vertex& corner : vertices.nextQuad()) corner.u = -1;
            continue;
        }
        addQuad(vertices, static_cast<float>(quad));
        expected.insert(expected.end(), 4, static_cast<float>(quad));
    }
    EXPECT_EQ(numbers(vertices), expected);

    // A copy holds the same; a move leaves nothing behind, and what it left grows afresh.
    const DrawList::Vertices copy = vertices;
    EXPECT_EQ(numbers(copy), expected);
    DrawList::Vertices moved = std::move(vertices);
    EXPECT_EQ(numbers(moved), expected);
    EXPECT_TRUE(vertices.empty());
    addQuad(vertices, 7);
    EXPECT_EQ(numbers(vertices), std::vector<float>(4, 7));

    // Handed a vector, the list holds its corners and the vector the list's, and it grows on from there, into the
    // room that the vector had, without moving its corners again.
    DrawList::Corners other(4, {0, 0, 1, 9, 0, {}});
    other.reserve(64);
    moved.swap(other);
    EXPECT_EQ(other.size(), expected.size());
    EXPECT_EQ(other[4].u, expected[4]);
    const DrawList::Vertex* const room = moved.data();
    addQuad(moved, 10);
    EXPECT_EQ(numbers(moved), (std::vector<float>{9, 9, 9, 9, 10, 10, 10, 10}));
    EXPECT_EQ(moved.data(), room);
    moved.clear();
    EXPECT_TRUE(moved.empty());
    addQuad(moved, 11);
    EXPECT_EQ(numbers(moved), std::vector<float>(4, 11));
}

}  // namespace
}  // namespace pennant
