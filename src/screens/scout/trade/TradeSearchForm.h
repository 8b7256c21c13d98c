#pragma once

#include <array>
#include <string>

#include "widget/View.h"

namespace pennant {

class Bindings;
struct TradeRangePlayerTpye;

/// The two pages on which a trade's search is chosen: the club, then position and grade.
class TradeSearchForm {
public:
    void declareBindings(Bindings& bind);

    /// Each puts its page, which has been loaded, back to the defaults.
    void resetClub();
    void resetPosition(const TradeRangePlayerTpye& range);

    std::string teamCode() const;
    std::string gradeLetter() const;
    std::string position() const;

private:
    /// Two tabs, each with a page of radio buttons that remembers its own choice.
    struct PagedChoice {
        explicit PagedChoice(std::array<int, 2> firstTags) : defaults(firstTags), chosen(firstTags) {}

        void bind(Bindings& bind, const char* tabButton, const char* itemButton);
        void reset();
        int value() const { return chosen[page]; }

        const std::array<int, 2> defaults;
        std::array<int, 2> chosen;
        int page = 0;
        View tabs, pages;
    };

    void checkRangePlayerGrade(const TradeRangePlayerTpye& range);

    PagedChoice club_{{1, 18}};
    PagedChoice position_{{0, 6}};
    int grade_ = 1;
    View gradeMenu_;
};

}  // namespace pennant
