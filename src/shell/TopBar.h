#pragma once

#include <cstdint>
#include <string>

#include "shell/LayoutOwner.h"

namespace pennant {

class JSONNode;

/// The top bar of Live mode: the club, its points and its cash. Reach it by `liveSceneMgr().topBar()`.
class TopBar : public LayoutOwner {
public:
    static constexpr int kZOrder = 1;

    TopBar();

    /// Shows the answer's "team"; without one, zeroes and no name.
    void setMyTeam(const JSONNode& answer);
    void setMyLp(std::int64_t lp);
    void setMyCash(std::int64_t cash);
    void setTeamName(const std::string& name);
    void setTeamLogo(const std::string& teamCode);

    std::int64_t getMyLp() const { return lp_; }
    int getLevel() const { return level_; }

private:
    View teamNameLabel_;
    View lpLabel_;
    View cashLabel_;
    View logo_;
    std::int64_t lp_ = 0;
    int level_ = 0;
};

}  // namespace pennant
