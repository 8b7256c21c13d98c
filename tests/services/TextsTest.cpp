/*
 * Checks the game's texts: lookup by id, code or keyword in four languages, placeholders, numbers,
 * remaining times, dates and word wrap. Most tests call a formatting function and compare the
 * whole string. useLanguage() switches the language for the checks after it, so their order within
 * a test matters. Times are counted from the server time held in GameContext.
 */
#include "base/TimeUnits.h"
#include "model/ClubTable.h"
#include "services/GameContext.h"
#include "services/QorUtils.h"
#include "services/ServerTexts.h"
#include "services/SimpleDate.h"
#include "stage/Label.h"
#include "tests/support/ContentTest.h"

namespace pennant {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using TextsTest = ContentTest;

TEST_F(TextsTest, EveryErrorCodeAndKeywordHasItsTextInEveryLanguage) {
    for (const char* language : {"EN", "KO", "JA", "TW"}) {
        useLanguage(language);
        for (const auto table : {serverErrorTexts(), keywordTexts()}) {
            for (const auto& [name, id] : table) EXPECT_NE(text(id), "") << language << " " << name;
        }
    }
    GameContext::getInstance()->tradePeriodHours = 12;
    EXPECT_THAT(serverErrorText("TRADE_REGISTER_TIME_LIMIT"), HasSubstr("12"));
    // An unknown code comes back as it is, and the %s in it is not filled in.
    EXPECT_EQ(serverErrorText("NEW_%s_CODE"), "NEW_%s_CODE");
    // The loop above ended with TW, so that language holds here. WEST has a text in it, while
    // NORTH has none and is returned unchanged.
    EXPECT_EQ(keywordText("WEST") + keywordText("NORTH"), "西區NORTH");
}

TEST_F(TextsTest, TheClubNamesAreThoseOfTheClubTable) {
    for (const Club& club : allClubs()) {
        // The text's id follows from the club's number: 1 gives 2000, 2 gives 2010.
        EXPECT_EQ(text(TextId{1990 + 10 * TeamController::getTeamCodeToInt(club.code)}), club.name);
    }
}

TEST_F(TextsTest, APendingLanguageIsReadAndAMissingTextIsAFault) {
    LanguageController::setChangeLanguage("JA");
    useLanguage("KO");
    // The answer is the Japanese word, so the pending language wins over the one in use.
    EXPECT_EQ(keywordText("C"), "捕手");

    // findText allows for a missing text and reports nothing. text() also returns an empty string,
    // but records a fault that names the id.
    EXPECT_EQ(findText(TextId{99999}), "");
    EXPECT_THAT(takeFaults(), ElementsAre());
    EXPECT_EQ(text(liveText(100, 999)), "");
    EXPECT_THAT(takeFaults(), ElementsAre(HasSubstr("live:100.999")));
}

TEST_F(TextsTest, ADownloadedTextIsNeverAFormatString) {
    constexpr TextId kAny{850};
    // %d is turned into %s when the text is set, and other percent signs stay as they are.
    // Arguments then fill the %s from left to right, and the third, with no argument left, becomes
    // empty.
    TextManager::GetInstance()->getLabel(kAny)->setText("%d of %d, 5% %n %s");
    EXPECT_EQ(text(kAny), "%s of %s, 5% %n %s");
    EXPECT_EQ(text(kAny, 1, "two"), "1 of two, 5% %n ");
}

TEST_F(TextsTest, NumbersAreGroupedRankedAndGraded) {
    using namespace QorUtils;
    EXPECT_THAT((std::array{MakeComma(0), MakeComma(999), MakeComma(1000), MakeComma(-123456)}),
                ElementsAre("0", "999", "1,000", "-123,456"));
    // 13 and 111 take "th" despite their last digit, while 23 and 102 follow theirs.
    EXPECT_THAT((std::array{MakeNumUnit(0), MakeNumUnit(13), MakeNumUnit(23), MakeNumUnit(111), getLocalizeRank(102)}),
                ElementsAre("0th", "13th", "23rd", "111th", "102nd"));
    // A grade begins at its limit: 899 is still E and 900 is D. The lowest and highest grades are
    // open-ended, so -5 and 9000 have one too.
    for (const auto& [overall, grade] :
         {std::pair(-5, "E"), {899, "E"}, {900, "D"}, {1599, "SSS"}, {1699, "R"}, {1700, "XR"}, {9000, "XR"}}) {
        EXPECT_EQ(getOveralltoGrade(overall), grade);
    }
    // A half is rounded upwards, also below zero, where std::round would give -3.
    EXPECT_EQ(getRound(-2.5, 0), -2);
    // An empty part between two commas is kept, but the one after the last comma is dropped.
    EXPECT_THAT(QorUtils::split("a,,b,", ','), ElementsAre("a", "", "b"));
    useLanguage("KO");
    EXPECT_EQ(getLocalizeRank(2), "2위");
}

TEST_F(TextsTest, RemainingTimesFollowTheLanguageAndNeverGoBelowZero) {
    GameContext::getInstance()->time = 100 * kMsPerHour;
    // 90 minutes ahead give 01 : 30, and 90 minutes ago stay at zero. 50 hours ahead count as 2
    // days, the rest being dropped.
    EXPECT_EQ(QorUtils::getRemainDaysLeftStr(100 * kMsPerHour + 90 * kMsPerMinute), "01 : 30 left");
    EXPECT_EQ(QorUtils::getRemainDaysLeftStr(100 * kMsPerHour - 90 * kMsPerMinute), "00 : 00 left");
    EXPECT_EQ(QorUtils::getRemainDaysLeftStr(150 * kMsPerHour), "2 days left");
    // 3,723 seconds are one hour, two minutes and three seconds.
    EXPECT_EQ(SimpleTime::getRemainTimeStr(3'723'000), "01 : 02 : 03");
    EXPECT_EQ(SimpleTime::getRemainTimeStr(-5000), "00 : 00 : 00");
    // Less than a minute still shows as one minute, and no time left gives an empty string.
    EXPECT_EQ(SimpleTime::getRemainLongTimeStr(30'000), "1m left");
    EXPECT_EQ(SimpleTime::getRemainLongTimeStr(24 * kMsPerHour), "1d 0h 0m left");
    EXPECT_EQ(SimpleTime::getRemainLongTimeStr(0), "");
    useLanguage("JA");
    EXPECT_EQ(QorUtils::getRemainDaysLeftStr(150 * kMsPerHour), "残り 2日");
    EXPECT_EQ(SimpleTime::getRemainLongTimeStr(61 * kMsPerMinute), "残り 1時間 1分");
}

TEST_F(TextsTest, DatesFollowTheSeasonsCalendarAndTheLanguagesOrder) {
    using namespace SimpleDate;
    // The calendar is a ring within one year number: 31 December is followed by 1 March of the
    // same year. Each pair is checked both ways.
    for (const auto& [day, next] :
         {std::pair(20240331, 20240401), {20240430, 20240501}, {20240614, 20240615}, {20241231, 20240301}}) {
        EXPECT_EQ(getNextDateId(day), next);
        EXPECT_EQ(getPrevDateId(next), day);
    }
    // February lies outside the season, so the day before it is the season's last.
    EXPECT_EQ(getPrevDateId(20240201), 20241231);
    EXPECT_EQ(getDateFormatStr(20240407, SimpleDateType::YearMonthDayWeek), "Sun April 7 2024");
    // A format outside the enum gives an empty string, and dates that don't exist still give some
    // text.
    EXPECT_EQ(getDateFormatStr(20240407, static_cast<SimpleDateType>(10)), "");
    for (const int nonsense : {0, -1, 20249999, INT_MAX}) EXPECT_NE(getMonthDayWeekByDateId(nonsense), "");
    useLanguage("KO");
    EXPECT_EQ(getDateFormatStr(20240407, SimpleDateType::YearMonthDayWeek), "2024년 4월 7일 일요일");
}

TEST_F(TextsTest, WordWrapBreaksAtWordsOrCharactersOrCutsShort) {
    Label* label = make<Label>("0000 0", TextStyle{});
    // The width is measured from a real label, so it holds for whatever font is loaded. The half
    // added is slack for rounding.
    const float sixWide = label->width() + 0.5F;
    const auto wrapped = [&](const std::string& words, QorUtils::WrapMode mode) {
        QorUtils::wordWrap(label, words, sixWide, mode);
        return label->text();
    };
    // The first word is wider than the line and stays whole on a line of its own. The tab counts
    // as a space, and the spaces at a break are dropped.
    EXPECT_EQ(wrapped("00000000 00\t00  0000", QorUtils::WrapMode::Words), "00000000\n00 00\n0000");
    // Five zeros fit but not six, because the measured text has a narrower space among its six
    // characters.
    EXPECT_EQ(wrapped("0000000", QorUtils::WrapMode::Characters), "00000\n00");
    // The dots come after the five zeros that fit, so they go beyond the width.
    EXPECT_EQ(wrapped("0000000", QorUtils::WrapMode::Ellipsis), "00000...");
    // Text that fits is left alone, with its double space, and an unknown mode changes nothing
    // either.
    EXPECT_EQ(wrapped("0  0", QorUtils::WrapMode::Words), "0  0");
    EXPECT_EQ(wrapped("0000000", static_cast<QorUtils::WrapMode>(3)), "0000000");
}

}  // namespace
}  // namespace pennant
