#pragma once

#include <optional>

#include "screens/profile/CommonPlayerProfile.h"
#include "screens/profile/SubButtons.h"
#include "screens/profile/Substitution.h"
#include "shell/NotTouchLayer.h"

namespace pennant {

struct SkillInfo;

/// What a tap on a player opens: his card, and a panel that slides out with his details, his possible substitutes
/// or the club's skills. `openPopup<PlayerProfilePopup>(player, PROFILE_FA_MARKET, clubCode)`.
class PlayerProfilePopup : public CommonPlayerProfile {
public:
    /// `clubCode` is the club whose screen opens it. Only PROFILE_MY_ROSTER needs the rest; `fillDh` is for the
    /// pitcher who stands in an empty DH slot.
    PlayerProfilePopup(std::shared_ptr<TeamPlayer> player, PlayerProfileType type, std::string clubCode,
                       std::shared_ptr<SkillInfo> skills = {}, std::shared_ptr<TeamRoster> roster = {},
                       bool fillDh = false);

    /// With a substitute shown, the line-up is saved first.
    void closePopup() override;

    // The tutorial's overlay presses these too.
    void onClickedChange();
    void onClickedSkillTab();
    /// Puts the club's player of this id in the shown player's place, unless he is in the line-up already.
    void checkSubstitution(int id);
    /// The button's tag is the skill's id.
    void onClickedSkill(Node* button);
    /// Whether the skill of this id may be chosen: the club has a copy, with a code, that suits the player.
    bool canChooseSkill(int id) const;
    bool hasChosenSkill() const { return !chosenSkillCode_.empty(); }
    void onClickedMountSkill();

private:
    /// A tab goes by its button.
    using Tab = SubButton;

    void declareBindings(Bindings& bind) override;
    void setUp() override;
    void onRetired() override { substitution_.firstPlayerId = 0; }
    void applyPlayerInfo(std::shared_ptr<TeamPlayer> player) override;
    std::vector<SubButton> subButtonsToOffer() const;
    void replayFranchiseEffect();
    void replayRetireButton();
    static void closeProfileTutorial();

    void ccbPopOpenCallback();
    void ccbPopExtendCallback();
    void ccbPopCloseCallback();
    void extendTab(Tab tab);
    void openPanel(Tab tab);
    void closePanel();
    void changePopup(Tab tab);
    void lightCurrentTab();
    void applyDetailInfo();

    // The change tab, in PlayerProfileChangeTab.cpp
    bool showsSubstitute() const;
    void applyChangeInfo();
    void applyPlayerCards();
    void onClickedPlayerCard(const std::shared_ptr<TeamPlayer>& candidate);
    void requestRegistPlayer(const TeamPlayer& candidate);
    void processRegist(const JSONNode& answer);
    /// Saves the working line-up; `then` follows the answer. With `reload`, the profile takes the answer's roster.
    void requestModifyRoster(bool reload, Callback<> then);
    void processModifyRoster(const JSONNode& answer);
    void closeAfterSave();

    // The skill tab, in PlayerProfileSkillTab.cpp
    void applySkillInfo();
    void buildSkillGrid(bool rewind);
    void onClickedPlayerSkill(Node* box);
    void showSelectedSlot();
    void selectSkillBox(std::optional<int> slot);
    std::shared_ptr<Skill>& skillInSelectedSlot();
    void unMountSkill();
    void startMountSkill();
    void processMountSkill(const JSONNode& answer);

    std::optional<Tab> tab_;
    TouchBlock sliding_;
    View pages_, pitcherDhMark_;

    Substitution substitution_;
    /// Of the save that is on its way.
    bool reloadAfterSave_ = false;
    Callback<> afterSave_;
    View candidateGrid_, noCandidates_;

    std::shared_ptr<SkillInfo> skills_;
    /// 0 or 1.
    int selectedSlot_ = 0;
    /// Of the skill in the preview; empty for none.
    std::string chosenSkillCode_;
    View skillGrid_, noSkills_, skillPreview_, mountButton_;
};

}  // namespace pennant
