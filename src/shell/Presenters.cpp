/*
 * Writes plain values into the views of small layout components: sprites, texts, colours,
 * visibility and badges. Nothing is remembered between calls, so a changed value shows only after
 * another call.
 */
#include "shell/Presenters.h"

#include "layouts/common/readouts.h"
#include "layouts/shell/components.h"
#include "services/QorUtils.h"
#include "shell/LayoutOwner.h"
#include "widget/TeamController.h"

namespace pennant {
namespace {

namespace ClubName = layouts::ClubName;
namespace Overall = layouts::Overall;
namespace Badge = layouts::Badge;

constexpr Color kChalk = Color::hex(0xF4F1E8);
constexpr Color kGold = Color::hex(0xF2C14E);

}  // namespace

void showClubName(View clubName, const std::string& teamCode, const std::string& name, bool isOwnClub) {
    TeamController::setTeamCodeSprite(clubName.child(ClubName::kLogo), teamCode, TeamLogoType::XS);
    clubName.label(ClubName::kName).setText(name).setColor(isOwnClub ? kGold : kChalk);
}

void showOverall(View overall, int rating) {
    overall.label(Overall::kGrade).setText(QorUtils::getOveralltoGrade(rating));
    overall.label(Overall::kRating).setText(QorUtils::MakeComma(rating));
}

void showBadge(View badge, int count) {
    badge.setVisible(count > 0).find(Badge::kCount).setNumber(count);
}

void showShopBadges(View line, std::span<const bool> badges, LayoutOwner& owner) {
    // Emptying the line first lets a repeated call replace the badges instead of adding to them.
    line.removeAllChildren();
    for (size_t kind = 0; kind < badges.size(); ++kind) {
        // A flag's position is also the picture to select: the flags false, true, true load the
        // file twice and select 1, then 2.
        if (badges[kind]) owner.loadInto(line, "server/ccbi/shop/shop_event.ccbi").child(0).select(kind);
    }
}

}  // namespace pennant
