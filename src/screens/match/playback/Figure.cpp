/*
 * Draws one player of the park as a cell of a sprite sheet. Each frame `animate` compares the new
 * position with the last one, picks a running frame or the given stance, and passes it to
 * `showCell`; `vanish` takes its place while the player fades out. `presence_` carries the fade
 * from frame to frame, so exactly one of the two should be called per frame.
 */
#include "screens/match/playback/Figure.h"

#include <algorithm>
#include <cmath>

#include "layouts/match/playback/park.h"
#include "playengine/BEngineUtil.h"
#include "screens/match/playback/MatchProgress.h"
#include "stage/Opacity.h"
#include "stage/Sprite.h"

namespace pennant {

namespace {

namespace Body = layouts::gp_figure;
/// Every player of the park holds his figure as the first does.
namespace Park = layouts::GamePlayScene;

constexpr float kNamePadding = 16;
constexpr Size kCellSize{72, 88};
constexpr int kCellsPerRow = 6;
constexpr int kRunFrames = 6;
constexpr float kMetresPerRunFrame = 0.8f;
/// Nobody runs this far in a frame: he has been put somewhere else, and fades in there.
constexpr float kLeap = 1.2f;
/// A batter appears with the pitch, which takes only ten frames at double speed.
constexpr float kFadeInPerFrame = 1.0f / 5;
constexpr float kFadeOutPerFrame = 1.0f / 24;

}  // namespace

Figure::Figure(View node, Pose run) : node_(node), run_(run) {}

View Figure::body() const {
    return node_.child(Park::kFigure);
}

View Figure::mark() const {
    return body().child(Body::kMark);
}

void Figure::wearKit(TeamType club, Color color) {
    club_ = club;
    body().child(Body::kSideSwitch).select(sideName(club)).child(Body::kClubColours).setColor(color);
}

void Figure::setChristMasEvent(bool wearsCostume) {
    // Takes the side from the club that `wearKit` stored, so the kit has to be put on first.
    body().child(Body::kCostumeSwitch).select(wearsCostume ? sideName(club_) : "");
}

void Figure::setName(const std::string& name) {
    const View label = body().label(Body::kName).show().setText(name);
    const View plate = body().child(Body::kNamePlate).setVisible(!name.empty());
    // The plate is measured after the text is set, because its width follows the label: a label 50
    // wide gives a plate of 66. The height is kept.
    plate.setSize({label.size().width + kNamePadding, plate.size().height});
}

void Figure::animate(FieldPoint position, Stance stance) {
    const FieldPoint from = std::exchange(position_, position);
    const float metres = BEngineUtil::getDistanceXZ(from, position);
    setPresence(metres > kLeap ? 0 : presence_ + kFadeInPerFrame);
    if (metres == 0 || metres > kLeap || stance.pose == Pose::Swinging || stance.pose == Pose::Cheering) {
        return showCell(static_cast<int>(stance.pose), stance.facesLeft);
    }
    // The running frame depends on the distance covered, not on time, so the legs keep up at
    // double speed. Six frames of 0.8 m make a cycle of 4.8 m; the remainder is kept, and a runner
    // who stops goes on from the same frame.
    metresRun_ = std::fmod(metresRun_ + metres, kMetresPerRunFrame * kRunFrames);
    // He shows his back once more than half of the way leads up the field. A fielder who has run
    // 1.7 m in his cycle is in frame 2, and running away gives cell 0 + 6 + 2 = 8.
    const bool runsAway = position.z - from.z > metres / 2;
    const int frame = static_cast<int>(metresRun_ / kMetresPerRunFrame) % kRunFrames;
    // Straight up or down the field, rounding must not turn him to and fro.
    const float across = position.x - from.x;
    showCell(static_cast<int>(run_) + (runsAway ? kRunFrames : 0) + frame,
             std::abs(across) < metres / 20 ? facesLeft_ : across < 0);
}

void Figure::vanish() {
    setPresence(presence_ - kFadeOutPerFrame);
}

void Figure::setPresence(float presence) {
    // The clamp lets `vanish` go on being called after the fade has ended; the node is hidden at
    // zero.
    presence_ = std::clamp(presence, 0.0f, 1.0f);
    node_.setVisible(presence_ > 0).setOpacity(static_cast<int>(presence_ * kOpaque));
}

void Figure::showCell(int cell, bool facesLeft) {
    // `cell_` starts at -1, which no stance or run produces, so the first call always sets the
    // sheets.
    if (cell == cell_ && facesLeft == facesLeft_) return;
    cell_ = cell;
    facesLeft_ = facesLeft;
    // With six cells to a row, cell 8 lies in column 2 of row 1, at the corner (144, 88).
    const Vec2 corner{kCellSize.width * static_cast<float>(cell % kCellsPerRow),
                      kCellSize.height * static_cast<float>(cell / kCellsPerRow)};
    // Kit and costume sheets of both sides are moved, not just the one on show. A later switch of
    // kit or costume then reveals the right cell, although the early return above may skip the
    // next calls.
    for (const Body::Tags wardrobe : {Body::kSideSwitch, Body::kCostumeSwitch}) {
        for (const View& side : body().child(wardrobe).children()) {
            for (Sprite* sheet : side.node()->childrenOfType<Sprite>()) {
                sheet->setTextureRect(Rect::of(corner, kCellSize));
                sheet->setFlipped(facesLeft, false);
            }
        }
    }
}

}  // namespace pennant
